// What a picture box reports as changed on its screen: every pixel that
// changed lies inside it, and a small drawing reports no more than itself.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "runtime/forms/dirty_region.h"
#include "runtime/forms/form.h"
#include "runtime/forms/picture_box.h"

namespace rt {
namespace {

// Keeps the order of the rectangles, so a comparison of two such texts checks the order as well,
// and a failure prints readable numbers.
std::string Show(const std::vector<Rect>& rects) {
  std::string text;
  for (const Rect& r : rects)
    text += "{" + std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.width) + "," +
            std::to_string(r.height) + "}";
  return text.empty() ? "none" : text;
}

// The smallest rectangle around the pixels that differ; empty when none does.
Rect ChangedPixels(const Bitmap& before, const Bitmap& after) {
  // Starts with the edges crossed over, so that the first differing pixel sets all four. If none
  // differs, left is still not below right and the result is empty.
  int left = after.Width(), top = after.Height(), right = 0, bottom = 0;
  for (int y = 0; y < after.Height(); ++y)
    for (int x = 0; x < after.Width(); ++x)
      if (before.GetPixel(x, y) != after.GetPixel(x, y)) {
        left = std::min(left, x), top = std::min(top, y);
        // The right and bottom edges are exclusive, hence the + 1: a lone pixel at (5, 6) gives
        // {5,6,1,1}. Both images must have the same size.
        right = std::max(right, x + 1), bottom = std::max(bottom, y + 1);
      }
  return left < right ? Rect{left, top, right - left, bottom - top} : Rect{};
}

bool Inside(const std::vector<Rect>& rects, int x, int y) {
  for (const Rect& r : rects)
    if (r.Contains(x, y)) return true;
  return false;
}

class ScreenChangesTest : public ::testing::Test {
 protected:
  // The box sits at (10, 10) in the form, but its changes are counted from its own corner. The
  // tiles are plain green, so a blit from them changes each blue pixel it covers.
  ScreenChangesTest() {
    form.DeclareForm("frmTest", "Test", 300, 200);
    form.Declare(box, "pctBox", nullptr, {10, 10, 120, 80});
    form.Declare(tiles, "pctTiles", nullptr, {0, 0, 40, 30});
    box.SetBorderStyle(0);
    box.SetBackColor(Rgb(0, 0, 255));
    box.foreColor = Rgb(255, 255, 0);
    tiles.SetBorderStyle(0);
    tiles.SetAutoRedraw(true);
    tiles.SetPicture(Bitmap(40, 30, Rgb(0, 200, 0)));
  }
  Clock clock;
  Random random;
  ScriptedMessageBoxes messages;
  Environment env{clock, random, messages};
  Form form{env};
  PictureBox box, tiles;
};

// Runs each case twice, drawing into the persistent image and on the screen alone, and expects the
// same report from both.
TEST_F(ScreenChangesTest, EachDrawingReportsWhereItChangedTheScreen) {
  const Rect all{0, 0, 120, 80};
  // A marker for text, whose extent depends on the font. Its negative corner can't be mistaken for
  // an expected rectangle inside the box, and it is replaced once the pixels are known.
  const Rect ink{-1, -1, 0, 0};  // exactly the box around the changed pixels
  struct Case {
    const char* what;
    std::function<void(PictureBox&, PictureBox&)> draw;
    // In box pixels, clipped to the box: the 40 by 30 blit at (100, 70) stops at 120 and 80, which
    // leaves 20 by 10.
    std::vector<Rect> expected;
  } cases[] = {
      {"a pixel", [](PictureBox& b, PictureBox&) { b.PSet(5, 6, Rgb(1, 2, 3)); }, {{5, 6, 1, 1}}},
      {"a pixel outside", [](PictureBox& b, PictureBox&) { b.PSet(-1, 6, Rgb(1, 2, 3)); }, {}},
      {"two pixels apart",
       [](PictureBox& b, PictureBox&) {
         b.PSet(5, 6, Rgb(1, 2, 3));
         b.PSet(90, 60, Rgb(1, 2, 3));
       },
       {{5, 6, 1, 1}, {90, 60, 1, 1}}},
      {"a text",
       [](PictureBox& b, PictureBox&) {
         b.currentX = 30, b.currentY = 20;
         b.font.underline = true;
         b.PrintNumber(42);
       },
       {ink}},
      {"a blit clipped at the corner",
       [](PictureBox& b, PictureBox& t) { BitBlt(b, 100, 70, 40, 30, t, 0, 0, RasterOp::SrcCopy); },
       {{100, 70, 20, 10}}},
      {"a blit within the box",
       [](PictureBox& b, PictureBox&) { BitBlt(b, 0, 0, 10, 10, b, 50, 50, RasterOp::SrcPaint); },
       {{0, 0, 10, 10}}},
      {"a clear", [](PictureBox& b, PictureBox&) { b.Cls(); }, {all}},
      {"a new background", [](PictureBox& b, PictureBox&) { b.SetBackColor(Rgb(9, 9, 9)); }, {all}},
      {"drawing through the surface",
       [](PictureBox& b, PictureBox&) { b.Surface().SetPixel(1, 1, 7); },
       {all}},
      {"a refresh of nothing new", [](PictureBox& b, PictureBox&) { b.Refresh(); }, {}},
  };
  for (bool autoRedraw : {true, false})
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (autoRedraw ? ", persistent" : ", on the screen"));
      box.SetAutoRedraw(autoRedraw);
      // The box is shared by all cases, so the background and the font that earlier ones changed
      // are set back first.
      box.SetBackColor(Rgb(0, 0, 255));
      box.font = Font{};
      // A red patch for the blit within the box to copy. Plain blue painted over blue would change
      // no pixel.
      box.Surface().FillRect({50, 50, 10, 10}, Rgb(200, 0, 0));
      box.Refresh();
      // Throws away what the preparation changed, so the next report holds the case's drawing
      // alone.
      box.TakeScreenChanges();
      // A copy, because the drawing below changes the screen image itself.
      const Bitmap before = box.ScreenImage();

      c.draw(box, tiles);
      // Persistent drawing reaches the screen with the refresh. Drawing on the screen alone must
      // not be refreshed, as that would wipe it.
      if (autoRedraw) box.Refresh();
      const Bitmap& after = box.ScreenImage();
      const std::vector<Rect> changes = box.TakeScreenChanges();

      // This half demands that the report covers each changed pixel; the comparison with the
      // expected rectangles keeps it from simply naming the whole box.
      for (int y = 0; y < after.Height(); ++y)
        for (int x = 0; x < after.Width(); ++x) {
          if (before.GetPixel(x, y) == after.GetPixel(x, y)) continue;
          ASSERT_TRUE(Inside(changes, x, y)) << x << "," << y << " changed outside " << Show(changes);
        }
      std::vector<Rect> expected = c.expected;
      for (Rect& r : expected)
        if (r == ink) r = ChangedPixels(before, after);
      EXPECT_EQ(Show(changes), Show(expected));
      EXPECT_EQ(Show(box.TakeScreenChanges()), "none") << "taken once";
    }
}

// A refresh wipes what was drawn on the screen alone: that is what changes,
// together with what the persistent image got meanwhile.
TEST_F(ScreenChangesTest, ARefreshReportsTheWipedScreenDrawingAndTheNewPersistentDrawing) {
  box.SetAutoRedraw(true);
  // Brings the screen up to date, so that the next line takes all that was pending and the test
  // starts from an empty report.
  box.ScreenImage();
  box.TakeScreenChanges();
  box.SetAutoRedraw(false);
  box.PSet(3, 4, Rgb(1, 1, 1));
  EXPECT_EQ(Show(box.TakeScreenChanges()), "{3,4,1,1}");
  box.SetAutoRedraw(true);
  box.PSet(100, 70, Rgb(2, 2, 2));
  box.Refresh();
  // The new persistent pixel comes first, then the wiped one. They lie far apart and so stay two
  // rectangles.
  EXPECT_EQ(Show(box.TakeScreenChanges()), "{100,70,1,1}{3,4,1,1}");
  // The pixel drawn on the screen alone is gone and the background shows again.
  EXPECT_EQ(box.ScreenImage().GetPixel(3, 4), Rgb(0, 0, 255));
}

TEST_F(ScreenChangesTest, AResizeReportsTheWholeNewScreen) {
  box.SetAutoRedraw(true);
  box.ScreenImage();
  box.TakeScreenChanges();
  // The new size is wider but lower. The report covers all of it, not just the 30 columns gained.
  box.Move(10, 10, 150, 60);
  EXPECT_EQ(Show(box.TakeScreenChanges()), "{0,0,150,60}");
}

// Rectangles that overlap or share an edge become the one around both. The third case shows why
// one pass isn't enough: {1,0,4,1} reaches from the first to the second, so all three end as
// {0,0,6,2}. Nine separate pixels are too many and collapse to the rectangle around them, columns
// 0 to 80, so 81 wide.
TEST(DirtyRegionTest, MergesWhatTouchesAndKeepsAFewApart) {
  struct Case {
    const char* what;
    std::vector<Rect> added;
    std::string taken;
  } cases[] = {
      {"nothing", {}, "none"},
      {"an empty rectangle", {{5, 5, 0, 3}}, "none"},
      {"overlapping", {{0, 0, 10, 10}, {5, 5, 10, 10}}, "{0,0,15,15}"},
      {"edge to edge", {{0, 0, 10, 10}, {10, 0, 5, 10}}, "{0,0,15,10}"},
      {"apart", {{0, 0, 2, 2}, {20, 20, 2, 2}}, "{0,0,2,2}{20,20,2,2}"},
      {"a merge that reaches a third", {{0, 0, 2, 2}, {4, 0, 2, 2}, {1, 0, 4, 1}}, "{0,0,6,2}"},
      {"clipped to the image", {{-5, -5, 10, 10}, {95, 45, 10, 10}, {200, 0, 5, 5}}, "{0,0,5,5}{95,45,5,5}"},
      {"too many apart",
       {{0, 0, 1, 1},
        {10, 0, 1, 1},
        {20, 0, 1, 1},
        {30, 0, 1, 1},
        {40, 0, 1, 1},
        {50, 0, 1, 1},
        {60, 0, 1, 1},
        {70, 0, 1, 1},
        {80, 0, 1, 1}},
       "{0,0,81,1}"},
  };
  for (const Case& c : cases) {
    DirtyRegion region;
    for (const Rect& r : c.added) region.Add(r);
    // Take clips to the 100 by 50 image: {95,45,10,10} loses half of each side and {200,0,5,5}
    // disappears. It also empties the region, as the next line checks.
    EXPECT_EQ(Show(region.Take(100, 50)), c.taken) << c.what;
    EXPECT_TRUE(region.Empty()) << c.what;
  }
  DirtyRegion all;
  all.Add(Rect{1, 1, 1, 1});
  // Covers what was added before and what follows. It takes no size; the full rectangle comes from
  // the one given to Take.
  all.AddAll();
  all.Add(Rect{3, 3, 1, 1});
  EXPECT_EQ(Show(all.Take(100, 50)), "{0,0,100,50}");
}

}  // namespace
}  // namespace rt
