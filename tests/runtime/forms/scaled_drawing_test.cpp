// A picture box drawn at a device scale shows what it shows at scale 1, drawn
// again at that scale: the same drawing replayed, through every change of the
// persistent image and the screen, while every rule stays in design pixels.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "runtime/forms/form.h"
#include "runtime/forms/lists.h"
#include "runtime/forms/picture_box.h"
#include "runtime/raster/scaled.h"

namespace rt {
namespace {

// Neighbouring pixels differ, so a copy that lands one pixel off is noticed. The seed sets one
// picture's colours apart from another's.
Bitmap Numbered(int width, int height, int seed) {
  Bitmap bitmap(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) bitmap.SetPixel(x, y, Rgb(x * 5 + seed, y * 7 + seed, (x ^ y) + seed));
  return bitmap;
}

// Turns each pixel into a block of k by k, with no smoothing. The integer division finds the
// source: at k = 3, columns 6 to 8 all read column 2.
Bitmap Enlarged(const Bitmap& b, int k) {
  Bitmap out(b.Width() * k, b.Height() * k);
  for (int y = 0; y < out.Height(); ++y)
    for (int x = 0; x < out.Width(); ++x) out.SetPixel(x, y, b.GetPixel(x / k, y / k));
  return out;
}

class ScaledDrawingTest : public ::testing::Test {
 protected:
  // Without a border the whole 64 by 48 is drawing area. The picture is 50 by 40, so a strip of
  // background stays visible at the right and at the bottom.
  ScaledDrawingTest() {
    form.DeclareForm("frmTest", "Test", 300, 200);
    form.Declare(box, "pctBox", nullptr, {0, 0, 64, 48});
    form.Declare(sheet, "pctSheet", nullptr, {0, 0, 40, 30});
    box.SetBorderStyle(0);
    box.SetAutoRedraw(true);
    box.backColor = Rgb(0, 0, 255);
    box.SetPicture(Numbered(50, 40, 1));
    sheet.SetBorderStyle(0);
    sheet.SetAutoRedraw(true);
    // A sheet with its own drawing at step 2 (a pattern the enlargement cannot make).
    auto design = std::make_shared<const Bitmap>(Numbered(40, 30, 90));
    sheet.SetPicture(40, 30, [design] {
      return std::make_shared<const ScaledPicture>(design, [design](int step) {
        // Step 2 alone has a drawing of its own, twice 40 by 30; another step gets null. The
        // lambda holds the design by shared pointer, so it lives as long as the picture needs it.
        return step == 2 ? std::make_shared<const Bitmap>(Numbered(80, 60, 90)) : nullptr;
      });
    });
  }
  // env refers to the three objects before it, and the form is built from env.
  Clock clock;
  Random random;
  ScriptedMessageBoxes messages;
  Environment env{clock, random, messages};
  Form form{env};
  PictureBox box, sheet;
};

// The steps build on one another: each starts from the images the one before left, so their order
// is part of the test. The first does nothing and checks the picture set in the fixture.
TEST_F(ScaledDrawingTest, EveryChangeOfTheImagesIsReplayedAtEveryScale) {
  // Pictures without drawings of their own and no text: at whole scales the
  // replay must be exactly the enlarged design.
  PictureBox plain;
  form.Declare(plain, "pctPlain", nullptr, {0, 0, 30, 20});
  plain.SetBorderStyle(0);
  plain.SetAutoRedraw(true);
  plain.SetPicture(Numbered(30, 20, 50));
  plain.fillColor = Rgb(0, 255, 0);
  const std::vector<std::pair<std::string, std::function<void()>>> steps = {
      {"the picture", [] {}},
      {"a copy", [&] { BitBlt(box, 5, 6, 20, 12, plain, 3, 2, RasterOp::SrcCopy); }},
      {"a brush through a mask",
       [&] {
         box.fillColor = Rgb(200, 10, 10);
         BitBlt(box, 30, 20, 25, 25, plain, 0, 0, RasterOp::BrushThroughMask);
       }},
      {"pixels",
       [&] {
         box.PSet(1, 1, Rgb(9, 9, 9));
         box.PSet(63, 47, Rgb(9, 9, 9));
       }},
      {"a copy within the box", [&] { BitBlt(box, 10, 10, 20, 20, box, 0, 0, RasterOp::SrcPaint); }},
      {"a refresh", [&] { box.Refresh(); }},
      {"drawing on the screen alone",
       [&] {
         box.SetAutoRedraw(false);
         box.PSet(20, 20, Rgb(1, 250, 1));
         BitBlt(box, 40, 2, 10, 10, plain, 0, 0, RasterOp::SrcCopy);
         box.SetAutoRedraw(true);
       }},
      {"persistent drawing wipes it", [&] { box.PSet(2, 2, Rgb(3, 3, 3)); }},
      {"a clear of the screen alone",
       [&] {
         box.SetAutoRedraw(false);
         box.Cls();
         box.PSet(5, 5, Rgb(7, 7, 7));
         box.SetAutoRedraw(true);
       }},
      {"a refresh wipes that too", [&] { box.Refresh(); }},
      {"a clear", [&] { box.Cls(); }},
      {"a new size",
       [&] {
         BitBlt(box, 0, 0, 64, 48, plain, 0, 0, RasterOp::SrcCopy);
         box.Move(0, 0, 70, 40);
       }},
      {"a new background", [&] { box.SetBackColor(Rgb(40, 40, 40)); }},
  };
  for (const auto& [what, step] : steps) {
    SCOPED_TRACE(what);
    step();
    // Going 2, 3, 2 checks a change of scale as well as the return to an earlier one, with no
    // drawing in between. An image kept from before the step would differ from the enlarged
    // screen.
    for (int k : {2, 3, 2}) {
      const Bitmap expected = Enlarged(box.ScreenImage(), k);
      ASSERT_TRUE(box.ScreenImageAt(k) == expected) << "at scale " << k;
    }
    // At scale 1 the replay has to give the screen itself.
    ASSERT_TRUE(box.ScreenImageAt(1) == box.ScreenImage());
  }
}

TEST_F(ScaledDrawingTest, APictureIsDrawnFromItsOwnDenserDrawingAndTheRulesKeepTheDesign) {
  BitBlt(box, 4, 4, 20, 15, sheet, 2, 3, RasterOp::SrcCopy);
  const Bitmap& at2 = box.ScreenImageAt(2);
  const Bitmap fine = Numbered(80, 60, 90);
  // The blit took 20 by 15 pixels from (2, 3) to (4, 4). At scale 2 that is 40 by 30 from (4, 6)
  // to (8, 8), read from the sheet's own 80 by 60 drawing and not from enlarged design pixels.
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 40; ++x) ASSERT_EQ(at2.GetPixel(8 + x, 8 + y), fine.GetPixel(4 + x, 6 + y));
  // The design image and what is read from it are unchanged by a scaled look.
  const Bitmap design = box.Image();
  // Point still answers in design pixels: (4, 4) of the box is (2, 3) of the sheet.
  EXPECT_EQ(box.Point(4, 4), Numbered(40, 30, 90).GetPixel(2, 3));
  // The changes are in design pixels too. In device pixels at scale 2 the box would be 128 by 96.
  EXPECT_EQ(box.TakeScreenChanges(), std::vector<Rect>({{0, 0, 64, 48}}));
  EXPECT_TRUE(box.Image() == design);
}

TEST_F(ScaledDrawingTest, EveryScaleAZoomCanAskForIsDrawn) {
  box.Print("Kavlor");
  BitBlt(box, 4, 4, 20, 15, sheet, 2, 3, RasterOp::SrcCopy);
  // Covers shrinking, fractions and large factors. The fractions are where rounding could leave an
  // edge uncovered, hence the look at the far corner.
  for (double scale : {0.5, 0.75, 1.25, 1.5, 4.0, 12.0}) {
    SCOPED_TRACE(testing::Message() << "scale " << scale);
    const Bitmap& image = box.ScreenImageAt(scale);
    EXPECT_EQ(image.Width(), DeviceLength(64, scale));
    EXPECT_EQ(image.Height(), DeviceLength(48, scale));
    // The pixels at the corners show the design pixels under their centres.
    const auto under = [&](int device) { return static_cast<int>((device + 0.5) / scale); };
    EXPECT_EQ(image.GetPixel(0, 0), box.Image().GetPixel(under(0), under(0)));
    const int right = image.Width() - 1, bottom = image.Height() - 1;
    EXPECT_EQ(image.GetPixel(right, bottom), box.Image().GetPixel(under(right), under(bottom)));
  }
}

// A pixel set through Surface() is no drawing call that could be replayed at another scale. From
// then on the whole box is shown as its enlarged design, the text included, until Cls starts a new
// drawing.
TEST_F(ScaledDrawingTest, DrawingStraightIntoTheSurfaceIsEnlargedUntilTheNextClear) {
  box.Print("Kavlor");
  EXPECT_FALSE(box.ScreenImageAt(2) == Enlarged(box.ScreenImage(), 2)) << "text drawn at the device's size";
  box.Surface().SetPixel(3, 3, Rgb(1, 2, 3));
  // The same comparison that failed for the text before now holds.
  EXPECT_TRUE(box.ScreenImageAt(2) == Enlarged(box.ScreenImage(), 2));
  box.Cls();
  box.Print("Kavlor");
  EXPECT_FALSE(box.ScreenImageAt(2) == Enlarged(box.ScreenImage(), 2));
}

// The three lists are one with the standard row drawing, one whose handler takes a scale and one
// whose handler knows the design's size alone. ItemScale tells the caller which scale a row really
// comes at.
TEST_F(ScaledDrawingTest, ListRowsAreDrawnAtTheScaleTheirListCanDraw) {
  ListBox plain, drawn, old;
  for (ListBox* list : {&plain, &drawn, &old}) list->AddItem("Program Files");
  drawn.ownerDraw = old.ownerDraw = true;
  drawn.onDrawItemAtScale = [](int, Bitmap& row, bool, double scale) {
    DrawTextAtScale(row, scale, 20, 1, Font{}, "Program Files", Rgb(0, 0, 0));
  };
  old.onDrawItem = [](int, Bitmap& row, bool) {
    DrawText(row, 20, 1, Font{}, "Program Files", Rgb(0, 0, 0));
  };
  for (ListBox* list : {&plain, &drawn}) {
    // The width of 90 is in design pixels in both calls; the scale is applied to it, giving 180.
    const Bitmap design = list->DrawItem(0, 90, true), device = list->DrawItem(0, 90, true, 2);
    EXPECT_EQ(list->ItemScale(2), 2);
    EXPECT_EQ(device.Width(), 180);
    EXPECT_EQ(device.Height(), 2 * design.Height());
    EXPECT_FALSE(device == Enlarged(design, 2)) << "the text is drawn at the device's size";
  }
  // A list that draws its rows itself at the design's scale keeps them so.
  EXPECT_EQ(old.ItemScale(2), 1);
  // Asked for scale 2, this list still returns the row of scale 1. A caller must go by ItemScale,
  // which is 1 here, and not by the scale it asked for.
  EXPECT_TRUE(old.DrawItem(0, 90, false, 2) == old.DrawItem(0, 90, false));
}

}  // namespace
}  // namespace rt
