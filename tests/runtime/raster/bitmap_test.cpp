/*
 * Checks pixel access, filling, clipping and resizing of Bitmap, then the raster operations of
 * BitBlt. The blit tests fill bitmaps with Numbered patterns, work out the expected picture
 * separately, run BitBlt on the real one and compare whole bitmaps, so a stray write outside the
 * target block fails as surely as a wrong pixel inside it. For plain copies the expected picture
 * comes from ReferenceCopy, which goes pixel by pixel and leaves the bounds to Contains.
 */
#include "runtime/raster/bitmap.h"

#include <gtest/gtest.h>

namespace rt {
namespace {

// Every pixel a different colour, so a misplaced pixel cannot go unnoticed.
Bitmap Numbered(int width, int height, int seed) {
  // Different seeds give the source and the destination different patterns, so a pixel left
  // uncopied can be told from a copied one.
  Bitmap bitmap(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      bitmap.SetPixel(x, y, Rgb(x * 17 + seed, y * 29 + seed, seed * 7 + x + y));
  return bitmap;
}

// Plain per-pixel copy: the behaviour BitBlt must match.
Bitmap ReferenceCopy(Bitmap dst, int dx, int dy, int w, int h, const Bitmap& src, int sx, int sy) {
  // dst comes in by value, so the caller's bitmap stays as it was and pixels without a partner in
  // both bitmaps keep their old colour. A zero or negative w or h runs no loop and returns dst
  // unchanged.
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i)
      if (src.Contains(sx + i, sy + j) && dst.Contains(dx + i, dy + j))
        dst.SetPixel(dx + i, dy + j, src.GetPixel(sx + i, sy + j));
  return dst;
}

TEST(BitmapTest, PixelsOutsideReadInvalidAndIgnoreWrites) {
  Bitmap bitmap(3, 2, Rgb(1, 2, 3));
  const Bitmap before = bitmap;
  // For a 3x2 bitmap, (3,0) and (0,2) lie just one step past the edge, where an off-by-one in the
  // bounds check would show.
  for (auto [x, y] : {std::pair{-1, 0}, {3, 0}, {0, -1}, {0, 2}, {-5, -5}, {100, 100}}) {
    SCOPED_TRACE(testing::Message() << x << "," << y);
    EXPECT_EQ(bitmap.GetPixel(x, y), kInvalidColor);
    // 0 differs from the fill colour, so a write that landed anywhere inside would break the
    // comparison with `before`.
    bitmap.SetPixel(x, y, 0);
  }
  EXPECT_EQ(bitmap, before);
  EXPECT_EQ(bitmap.GetPixel(2, 1), Rgb(1, 2, 3));
}

TEST(BitmapTest, SetPixelDropsTheHighByte) {
  Bitmap bitmap(2, 2);
  bitmap.SetPixel(1, 1, 0xAB123456u);
  EXPECT_EQ(bitmap.GetPixel(1, 1), 0x00123456u);
  bitmap.Fill(0xFF010203u);
  EXPECT_EQ(bitmap.GetPixel(0, 0), 0x00010203u);
}

TEST(BitmapTest, NegativeSizesMakeAnEmptyBitmap) {
  Bitmap bitmap(-4, 3);
  EXPECT_TRUE(bitmap.Empty());
  EXPECT_EQ(bitmap.Width(), 0);
  EXPECT_TRUE(bitmap.Pixels().empty());
  EXPECT_EQ(bitmap.GetPixel(0, 0), kInvalidColor);
}

TEST(BitmapTest, FillRectIsClippedToTheBitmap) {
  Bitmap bitmap(4, 3, 0);
  // Columns -2 to 1 and rows 1 to 5 are asked for; columns 0 to 1 and rows 1 to 2 remain after
  // clipping.
  bitmap.FillRect({-2, 1, 4, 5}, 9);
  // Columns 3 to 12 and rows -1 to 0 shrink to the single pixel (3,0).
  bitmap.FillRect({3, -1, 10, 2}, 7);
  const Color expected[3][4] = {{0, 0, 0, 7}, {9, 9, 0, 0}, {9, 9, 0, 0}};
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 4; ++x) EXPECT_EQ(bitmap.GetPixel(x, y), expected[y][x]) << x << "," << y;
}

TEST(BitmapTest, ResizeKeepsTheCommonArea) {
  const Bitmap original = Numbered(4, 3, 1);
  Bitmap bitmap = original;
  // Narrower and taller at once: columns 0 and 1 of the three old rows survive, and rows 3 and 4
  // take the filler colour.
  bitmap.Resize(2, 5, Rgb(9, 9, 9));
  ASSERT_EQ(bitmap.Width(), 2);
  ASSERT_EQ(bitmap.Height(), 5);
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 2; ++x)
      EXPECT_EQ(bitmap.GetPixel(x, y), y < 3 ? original.GetPixel(x, y) : Rgb(9, 9, 9)) << x << "," << y;
}

struct OpCase {
  const char* name;
  RasterOp op;
  Color brush, dst, src, expected;
};

TEST(BitBltTest, RasterOperationsCombinePixelsExactly) {
  // MaskBrush works out as dst & (brush | ~src). Under white that is dst & brush: 0xAB & 0x11 =
  // 0x01, 0xCD & 0x22 = 0x00, 0xEF & 0x33 = 0x23, giving 0x010023. Under black the destination
  // stays.
  const OpCase cases[] = {
      {"copy", RasterOp::SrcCopy, 0, 0x123456, 0x654321, 0x654321},
      {"copy drops the source high byte", RasterOp::SrcCopy, 0, 0x123456, 0xFF654321, 0x654321},
      {"paint ors", RasterOp::SrcPaint, 0, 0x0F0F0F, 0x30F001, 0x3FFF0F},
      {"paint with black keeps", RasterOp::SrcPaint, 0, 0xABCDEF, 0x000000, 0xABCDEF},
      {"paint drops the high byte", RasterOp::SrcPaint, 0, 0x000001, 0xFF000010, 0x000011},
      {"mask under black keeps", RasterOp::MaskBrush, 0x112233, 0xABCDEF, 0x000000, 0xABCDEF},
      {"mask under white takes the brush bits", RasterOp::MaskBrush, 0x112233, 0xABCDEF, 0xFFFFFF, 0x010023},
      {"mask mixes per bit", RasterOp::MaskBrush, 0x112233, 0xABCDEF, 0x00FF00, 0xAB00EF},
  };
  for (const OpCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The operation covers the middle 2x2 block; the numbered ring around it reveals writes that
    // spill over.
    Bitmap dst = Numbered(4, 4, 3);
    for (int y = 1; y < 3; ++y)
      for (int x = 1; x < 3; ++x) dst.SetPixel(x, y, c.dst);
    Bitmap src(2, 2);
    for (int y = 0; y < 2; ++y)
      for (int x = 0; x < 2; ++x) src.Row(y)[x] = c.src;  // raw write keeps any high byte

    Bitmap expected = dst;
    for (int y = 1; y < 3; ++y)
      for (int x = 1; x < 3; ++x) expected.SetPixel(x, y, c.expected);
    BitBlt(dst, 1, 1, 2, 2, src, 0, 0, c.op, c.brush);
    EXPECT_EQ(dst, expected);
  }
}

struct BlitCase {
  const char* name;
  int dx, dy, w, h, sx, sy;
};

TEST(BitBltTest, ClipsToBothBitmapsOnEveryEdge) {
  // In "source left" the block starts two columns before the source, so its first two columns are
  // skipped and source columns 0 and 1 land in destination columns 3 and 4. Clipping one side has
  // to shift the other by the same amount.
  const BlitCase cases[] = {
      {"inside", 1, 1, 3, 2, 2, 1},
      {"destination left", -2, 1, 4, 2, 0, 0},
      {"destination top", 1, -2, 2, 4, 0, 0},
      {"destination right", 4, 1, 4, 2, 0, 0},
      {"destination bottom", 1, 3, 2, 4, 0, 0},
      {"source left", 1, 1, 4, 2, -2, 0},
      {"source top", 1, 1, 2, 4, 0, -3},
      {"source right", 0, 0, 5, 2, 4, 0},
      {"source bottom", 0, 0, 2, 5, 0, 3},
      {"all sides at once", -1, -1, 9, 9, -2, -2},
      {"entirely outside", 7, 0, 3, 3, 0, 0},
      {"source entirely outside", 0, 0, 3, 3, -3, 0},
      {"empty block", 1, 1, 0, 3, 0, 0},
      {"negative size", 1, 1, -2, -2, 0, 0},
  };
  const Bitmap src = Numbered(6, 5, 100);  // wider than dst, so each clip is on its own
  for (const BlitCase& c : cases) {
    SCOPED_TRACE(c.name);
    Bitmap dst = Numbered(5, 4, 1);
    const Bitmap expected = ReferenceCopy(dst, c.dx, c.dy, c.w, c.h, src, c.sx, c.sy);
    BitBlt(dst, c.dx, c.dy, c.w, c.h, src, c.sx, c.sy, RasterOp::SrcCopy);
    EXPECT_EQ(dst, expected);
  }
}

TEST(BitBltTest, OverlappingBlitWithinOneBitmapReadsTheSourceFirst) {
  // In "down", rows 1 to 3 go to rows 2 to 4. Copying from the top would overwrite row 2 before it
  // was read for row 3, while "up" has the same trouble from the bottom, so no single copying
  // order suits all the cases.
  const BlitCase cases[] = {
      {"right", 2, 1, 4, 3, 1, 1},     {"left", 0, 1, 4, 3, 1, 1},       {"down", 1, 2, 4, 3, 1, 1},
      {"up", 1, 0, 4, 3, 1, 1},        {"down right", 2, 2, 4, 3, 1, 1}, {"up left", 0, 0, 4, 3, 1, 1},
      {"down left", 0, 2, 4, 3, 1, 1}, {"up right", 2, 0, 4, 3, 1, 1},   {"onto itself", 1, 1, 4, 3, 1, 1},
      {"clipped", 3, 3, 9, 9, 0, 0},
  };
  for (const BlitCase& c : cases) {
    SCOPED_TRACE(c.name);
    Bitmap bitmap = Numbered(7, 6, 5);
    const Bitmap copy = bitmap;
    const Bitmap expected = ReferenceCopy(bitmap, c.dx, c.dy, c.w, c.h, copy, c.sx, c.sy);
    BitBlt(bitmap, c.dx, c.dy, c.w, c.h, bitmap, c.sx, c.sy, RasterOp::SrcCopy);
    EXPECT_EQ(bitmap, expected);

    // ReferenceCopy knows plain copying only, so the expected result for SrcPaint comes from
    // BitBlt itself, reading from a separate copy where nothing overlaps.
    Bitmap painted = Numbered(7, 6, 5);
    Bitmap paintedExpected = painted;
    BitBlt(paintedExpected, c.dx, c.dy, c.w, c.h, copy, c.sx, c.sy, RasterOp::SrcPaint);
    BitBlt(painted, c.dx, c.dy, c.w, c.h, painted, c.sx, c.sy, RasterOp::SrcPaint);
    EXPECT_EQ(painted, paintedExpected);
  }
}

TEST(BitBltTest, MaskPairPaintsTheBrushOnlyUnderWhiteMaskPixels) {
  const Color kWhite = Rgb(255, 255, 255), kBrush = Rgb(200, 30, 90);
  const char* shape[] = {
      "#..#.",
      ".##..",
      "#...#",
  };
  Bitmap mask(5, 3, 0);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x)
      if (shape[y][x] == '#') mask.SetPixel(x, y, kWhite);

  const Bitmap original = Numbered(8, 6, 11);
  Bitmap screen = original;
  const int dx = 2, dy = 1;
  // SrcPaint turns the pixels under white to white, and MaskBrush then cuts that white down to the
  // brush colour. Under black both steps keep the destination. In the reverse order the block
  // would end up white instead.
  BitBlt(screen, dx, dy, 5, 3, mask, 0, 0, RasterOp::SrcPaint);
  BitBlt(screen, dx, dy, 5, 3, mask, 0, 0, RasterOp::MaskBrush, kBrush);

  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 8; ++x) {
      // Screen pixels beyond the 5x3 mask read kInvalidColor here, which is not white, so they are
      // expected to be untouched.
      const bool underWhite = mask.GetPixel(x - dx, y - dy) == kWhite;
      EXPECT_EQ(screen.GetPixel(x, y), underWhite ? kBrush : original.GetPixel(x, y)) << x << "," << y;
    }
}

}  // namespace
}  // namespace rt
