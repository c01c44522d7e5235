// Drawing at a device scale: design areas tile the device, blits at matching
// scales are plain copies, pictures pick their nearest denser drawing, and
// text comes from the device-sized font where the design layout puts it.

#include "runtime/raster/scaled.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace rt {
namespace {

// The seed moves all three channels, so a source and a destination made with different seeds can
// be told apart after a blit.
Bitmap Numbered(int width, int height, int seed) {
  Bitmap bitmap(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      bitmap.SetPixel(x, y, Rgb(x * 17 + seed, y * 29 + seed, seed * 7 + x + y));
  return bitmap;
}

// Every design pixel as a `k` x `k` block: what a picture at step k must not be.
Bitmap Enlarged(const Bitmap& b, int k) {
  // Integer division repeats each pixel: at k = 2 the columns 0 and 1 both read column 0.
  Bitmap out(b.Width() * k, b.Height() * k);
  for (int y = 0; y < out.Height(); ++y)
    for (int x = 0; x < out.Width(); ++x) out.SetPixel(x, y, b.GetPixel(x / k, y / k));
  return out;
}

// Fractions are where rounding could open gaps, and below 1 some design pixels get no device pixel
// at all.
constexpr double kScales[] = {0.5, 1, 1.25, 1.5, 1.75, 2, 2.5, 3, 4.5, 12};

TEST(ScaledTest, DesignPixelsCoverTheDeviceWithoutGapOrOverlap) {
  for (double scale : kScales) {
    SCOPED_TRACE(testing::Message() << "scale " << scale);
    EXPECT_EQ(DeviceEdge(0, scale), 0);
    // Starts below zero because rounding toward zero, instead of always the same way, would make
    // the pixels around 0 uneven.
    for (long long v = -40; v < 400; ++v) {
      // The right edge of a pixel is the left edge of the next by the same function, so neighbours
      // can neither overlap nor leave a gap.
      const long long from = DeviceEdge(v, scale), to = DeviceEdge(v + 1, scale);
      ASSERT_GE(to, from) << "at " << v;
      // At 1.25 a design pixel is 1 or 2 device pixels wide, at 0.5 it is 0 or 1.
      ASSERT_LE(to - from, static_cast<long long>(scale) + 1) << "at " << v;
      // A rectangle's device pixels are exactly those of its design pixels.
      const Rect r = DeviceRect({static_cast<int>(v), 3, 5, 2}, scale);
      ASSERT_EQ(r.left, from);
      // The right side comes from the design edge v + 5. Scaling the width 5 by itself could end a
      // pixel off from the neighbouring rectangle.
      ASSERT_EQ(r.Right(), DeviceEdge(v + 5, scale));
    }
  }
  // At scale 1 an edge is unchanged, even at 2^40, which no 32-bit int could hold.
  for (long long v : {-7LL, 0LL, 5LL, 1LL << 40}) EXPECT_EQ(DeviceEdge(v, 1), v);
  EXPECT_EQ(ClampScale(0), kMinScale);
  EXPECT_EQ(ClampScale(1e9), kMaxScale);
}

TEST(ScaledTest, ABlitBetweenEqualScalesIsAPlainCopyWithEveryRasterOperation) {
  struct Case {
    const char* what;
    int dx, dy, w, h, sx, sy;
  };
  // The source is 10 x 9 and the destination 12 x 10, so "past the source" has just 2 x 2 design
  // pixels left to read from (8, 7).
  const Case cases[] = {
      {"inside", 3, 4, 6, 5, 2, 1},
      {"off the left and top", -3, -2, 8, 7, 0, 0},
      {"past the source", 1, 1, 9, 9, 8, 7},
      {"from outside the source", 0, 0, 5, 5, -2, -3},
      {"past the destination", 9, 8, 6, 6, 0, 0},
      {"empty", 2, 2, 0, 4, 0, 0},
  };
  const RasterOp ops[] = {RasterOp::SrcCopy, RasterOp::SrcPaint, RasterOp::MaskBrush,
                          RasterOp::BrushThroughMask};
  const Bitmap src = Numbered(10, 9, 3), dst = Numbered(12, 10, 40);
  for (const Case& c : cases)
    for (RasterOp op : ops)
      for (int k : {1, 2, 3}) {
        SCOPED_TRACE(testing::Message() << c.what << ", op " << static_cast<unsigned>(op) << ", scale " << k);
        Bitmap expected = Enlarged(dst, k), got = expected;
        const Bitmap source = Enlarged(src, k);
        // The plain blit is the reference, with every coordinate multiplied by k beforehand.
        // ScaledBlt gets design coordinates and has to reach the same pixels, clipping included.
        BitBlt(expected, c.dx * k, c.dy * k, c.w * k, c.h * k, source, c.sx * k, c.sy * k, op,
               Rgb(9, 200, 77));
        ScaledBlt(got, k, {0, 0, got.Width(), got.Height()}, c.dx, c.dy, c.w, c.h, source, k, c.sx, c.sy, op,
                  Rgb(9, 200, 77));
        ASSERT_TRUE(got == expected);
      }
}

TEST(ScaledTest, ABlitTakesTheSourcePixelUnderEachDevicePixelsDesignPoint) {
  // A design picture and its step-2 drawing, with every fine pixel different.
  const Bitmap fine = Numbered(20, 16, 5);
  for (double scale : {1.5, 2.5, 3.0, 0.75}) {
    SCOPED_TRACE(testing::Message() << "scale " << scale);
    Bitmap got(DeviceLength(12, scale), DeviceLength(10, scale), Rgb(1, 1, 1));
    const Rect clip{0, 0, got.Width(), got.Height()};
    // Five design rows are asked for from row 4 of a picture of 8, so the last one lies past the
    // source and must leave the background.
    ScaledBlt(got, scale, clip, 2, 1, 6, 5, fine, 2, 3, 4, RasterOp::SrcCopy);
    for (int y = 0; y < got.Height(); ++y)
      for (int x = 0; x < got.Width(); ++x) {
        // The centre of the device pixel, in design units. At 2.5, x = 5 gives u = 2.2, which is
        // 0.2 into the target; from source column 3 that is 3.2, or fine column 6.
        const double u = (x + 0.5) / scale, v = (y + 0.5) / scale;
        // The right and bottom edges are excluded, so two blits side by side do not both claim a
        // pixel.
        const bool inside = u >= 2 && u < 8 && v >= 1 && v < 6;
        const Color under =
            fine.GetPixel(static_cast<int>((u - 2 + 3) * 2), static_cast<int>((v - 1 + 4) * 2));
        // Where the source ends, nothing is written.
        const Color expected = inside && under != kInvalidColor ? under : Rgb(1, 1, 1);
        ASSERT_EQ(got.GetPixel(x, y), expected) << "at " << x << "," << y;
      }
  }
}

TEST(ScaledTest, APictureServesEachScaleFromItsNearestDenserDrawing) {
  auto base = std::make_shared<const Bitmap>(4, 3, Rgb(1, 0, 0));
  int asked = 0;
  const ScaledPicture picture(base, [&](int step) {
    ++asked;
    // Step 3 has no drawing, which is why the scales 2.5, 3 and 12 are served by step 2, while
    // 1.25 takes the denser step 2 and not the base.
    return step == 3 ? nullptr : std::make_shared<const Bitmap>(4 * step, 3 * step, Rgb(step, 0, 0));
  });
  const std::pair<double, double> cases[] = {{0.5, 1}, {1, 1}, {1.25, 2}, {2, 2}, {2.5, 2}, {3, 2}, {12, 2}};
  for (auto [scale, step] : cases) {
    SCOPED_TRACE(testing::Message() << "scale " << scale);
    const auto [drawing, drawnAt] = picture.For(scale);
    EXPECT_EQ(drawnAt, step);
    EXPECT_EQ(drawing->Width(), 4 * step);
  }
  // These are the requests for steps 2 and 3. The missing drawing is remembered as well, and step
  // 1 is the base itself.
  EXPECT_EQ(asked, 2) << "each step is drawn once";
  const ScaledPicture alone(base);
  // With nobody to ask for denser drawings, the base serves a scale of 3.
  EXPECT_EQ(alone.For(3).second, 1);
}

// The ink of a text: every pixel not on the paper.
Rect Ink(const Bitmap& b, Color paper) {
  // The bounds start inside out so that the first ink pixel sets all four; right is still -1 when
  // there was none, and the result is then an empty Rect.
  int left = b.Width(), top = b.Height(), right = -1, bottom = -1;
  for (int y = 0; y < b.Height(); ++y)
    for (int x = 0; x < b.Width(); ++x)
      if (b.GetPixel(x, y) != paper)
        left = std::min(left, x), right = std::max(right, x), top = std::min(top, y),
        bottom = std::max(bottom, y);
  return right < 0 ? Rect{} : Rect{left, top, right - left + 1, bottom - top + 1};
}

TEST(ScaledTest, TextIsDrawnAtTheDevicesSizeWithinItsDesignBoundsAndAMargin) {
  constexpr Color kPaper = Rgb(250, 245, 230), kInk = Rgb(10, 20, 120);
  const Font fonts[] = {Font{}, Font{"Arial", 8, true, false, true}, Font{"Times New Roman", 14, false, true},
                        Font{"MS Sans Serif", 9.75, true}};
  for (const Font& font : fonts) {
    const std::string text = "Kavlor 8, gjpqy W!";
    // Leaves 10 design pixels around the text on every side, so ink outside the allowed bounds
    // lands on the bitmap and is seen instead of being clipped.
    Bitmap design(TextWidth(font, text) + 20, TextHeight(font) + 20, kPaper);
    DrawText(design, 10, 10, font, text, kInk);
    Bitmap same = Bitmap(design.Width(), design.Height(), kPaper);
    DrawTextAtScale(same, 1, 10, 10, font, text, kInk);
    EXPECT_TRUE(same == design) << "scale 1 is the design";
    for (double scale : {1.25, 1.5, 2.0, 3.0}) {
      SCOPED_TRACE(testing::Message() << font.name << " " << font.size << ", scale " << scale);
      Bitmap device(DeviceLength(design.Width(), scale), DeviceLength(design.Height(), scale), kPaper);
      DrawTextAtScale(device, scale, 10, 10, font, text, kInk);
      // Slanted glyphs can reach past the advance width, so the measure is TextBounds and not the
      // TextWidth used for the bitmap.
      const Rect bounds = TextBounds(10, 10, font, text);
      // What a window repaints around a changed text.
      const Rect allowed =
          DeviceRect({bounds.left - 2, bounds.top - 2, bounds.width + 4, bounds.height + 4}, scale);
      const Rect ink = Ink(device, kPaper);
      EXPECT_GE(ink.left, allowed.left);
      EXPECT_GE(ink.top, allowed.top);
      EXPECT_LE(ink.Right(), allowed.Right());
      EXPECT_LE(ink.Bottom(), allowed.Bottom());
      // The glyphs fill most of the enlarged design's height: they are the device's size.
      const Rect designInk = Ink(design, kPaper);
      // Text left at its design size would fail this from 1.25 on, where even that smallest step
      // needs more than 1.25 * 0.8 = 1 times the design's ink height.
      EXPECT_GT(ink.height, designInk.height * scale * 0.8);
      if (scale == 2) {
        EXPECT_FALSE(device == Enlarged(design, 2)) << "enlarged, not drawn at the device's size";
      }
      // Drawn again in the colour underneath, it is gone.
      DrawTextAtScale(device, scale, 10, 10, font, text, kPaper);
      // This holds only if the second drawing fully covers the pixels of the first. Edges blended
      // with the background would keep a trace of the ink.
      EXPECT_EQ(Ink(device, kPaper), Rect{});
    }
  }
}

}  // namespace
}  // namespace rt
