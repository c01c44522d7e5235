/*
 * Exercises form controls by declaring them on a bare form, driving them through their methods and
 * comparing the state, the callbacks heard or the pixels of the bitmap RenderForm returns. The
 * fixture supplies the form, the services under it and a clock that the animation test moves by
 * hand. Controls are locals of each test, declared on the form before their events or drawing are
 * checked. The table of control kinds and the complete demo page are tested apart, without the
 * fixture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "runtime/forms/kinds.h"
#include "runtime/forms/render.h"
#include "runtime/raster/png.h"
#include "tests/runtime/forms/setup_demo.h"

namespace rt {
namespace {

// Services is a base, not a member, so the env it supplies is constructed before form takes it and
// destroyed after form is gone.
class SetupControlsTest : public demo::Services, public ::testing::Test {
 protected:
  SetupControlsTest() { form.DeclareForm("frmTest", "Test", 400, 300); }
  Form form{env};
  std::vector<std::string> events;
};

TEST(ControlKindsTest, EveryKindHasOneNameAPainterAndAConsoleEntry) {
  std::vector<std::string> names;
  for (std::size_t i = 0; i < kControlKindCount; ++i) {
    const ControlKindInfo& info = KindInfo(static_cast<ControlKind>(i));
    // The table is indexed by the enum's value, so an entry out of order would hand one kind's
    // painter to another.
    EXPECT_EQ(static_cast<std::size_t>(info.kind), i);
    EXPECT_NE(info.paint, nullptr);
    // The named console lists every control, so every kind shows something there.
    EXPECT_TRUE(std::any_of(info.console.begin(), info.console.end(), [](const ConsoleField& field) {
      return field.namedKey && field.read;
    })) << info.name;
    names.emplace_back(info.name);
  }
  std::sort(names.begin(), names.end());
  // Sorting puts equal names side by side, so adjacent_find reaches the end only when no name
  // occurs twice.
  EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end());
  EXPECT_THROW(KindInfo(static_cast<ControlKind>(kControlKindCount)), std::logic_error);
}

TEST_F(SetupControlsTest, ListKeepsItsOrderAndItsSelection) {
  struct Case {
    bool sorted;
    std::vector<std::string> added, expected;
  };
  const std::vector<Case> cases = {
      {false, {"b", "A", "c"}, {"b", "A", "c"}},
      {true, {"b", "A", "c", "a"}, {"A", "a", "b", "c"}},  // case-blind, equal ones in the order added
      {true, {}, {}},
  };
  for (const Case& c : cases) {
    ListBox list;  // the order needs no form
    list.SetSorted(c.sorted);
    for (const std::string& item : c.added) list.AddItem(item);
    EXPECT_EQ(list.Items(), c.expected);
  }

  ListBox list;
  form.Declare(list, "lstMain", nullptr, {0, 0, 100, 100});
  list.onChange = [&] { events.push_back("change " + list.Text()); };
  list.onClick = [&] { events.push_back("click"); };
  for (const char* item : {"one", "two", "three"}) list.AddItem(item);
  // Fires "change two"; the repeat below is silent. Pick(2) then acts as the user and gives
  // "change three" followed by "click".
  list.SetItemIndex(1);
  list.SetItemIndex(1);  // no change
  list.Pick(2);
  list.SetSorted(true);  // "one", "three", "two": the selection follows its item
  EXPECT_EQ(list.Text(), "three");
  // Removes "one", which stands before the selection, so "three" moves from index 1 to 0 and stays
  // selected without an event.
  list.RemoveItem(0);
  EXPECT_EQ(list.ItemIndex(), 0);
  list.RemoveItem(0);  // the selected item goes: nothing selected
  EXPECT_EQ(list.ItemIndex(), -1);
  // Only "two" is left, so index 1 is one past the end. -1 is what ItemIndex reports for no
  // selection, but Item does not accept it.
  EXPECT_THROW(list.SetItemIndex(1), std::out_of_range);
  EXPECT_THROW(list.Item(-1), std::out_of_range);
  list.enabled = false;
  list.Pick(0);  // the user cannot pick from a disabled list
  // The last entry has no text because the change fires after the selected item is gone. Sorting,
  // the shift to index 0 and the disabled pick add nothing.
  EXPECT_EQ(events, (std::vector<std::string>{"change two", "change three", "click", "change "}));
}

TEST_F(SetupControlsTest, OwnerDrawnRowsComeFromTheCallback) {
  ComboBox combo;
  form.Declare(combo, "cboDrives", nullptr, {0, 0, 120, 22});
  combo.ownerDraw = true;
  combo.itemHeight = 16;
  combo.AddItem("c:");
  std::vector<std::pair<int, bool>> calls;
  combo.onDrawItem = [&](int index, Bitmap& row, bool selected) {
    calls.emplace_back(index, selected);
    row.SetPixel(0, 0, Rgb(1, 2, 3));
  };
  combo.itemHeight = 1 << 30;  // a list box row is at most 255 pixels
  EXPECT_EQ(combo.DrawItem(0, 50, false).Height(), 255);
  combo.itemHeight = 16;
  const Bitmap row = combo.DrawItem(0, 50, true);
  EXPECT_EQ(row.Height(), 16);
  EXPECT_EQ(row.GetPixel(0, 0), Rgb(1, 2, 3));
  EXPECT_EQ(row.GetPixel(1, 1), kSelection);  // the selected background under the drawing
  // The closed box draws its selected item, so without a selection the render would have no row to
  // ask the callback for.
  combo.SetItemIndex(0);
  Bitmap image = RenderForm(form);
  EXPECT_EQ(image.GetPixel(2 + 1, 2 + 1), Rgb(1, 2, 3));  // inside the well, against its top-left
  // The direct call before this one recorded true, so false at the back also proves that
  // RenderForm itself reached the callback.
  EXPECT_EQ(calls.back(), std::make_pair(0, false));      // without the focus: not in selection colours
}

TEST_F(SetupControlsTest, MemoWrapsAndScrollsWithinItsLines) {
  Memo memo;
  // Tall enough for exactly three text lines once 4 pixels are set aside, whatever the font's
  // height.
  form.Declare(memo, "memText", nullptr, {0, 0, 120, 4 + 3 * TextHeight(memo.font)});
  memo.SetText("a fairly long first line that wraps\nsecond\r\nthird\nfourth\nfifth");
  const std::vector<std::string> lines = memo.Lines();
  // The text has five lines of its own, so a sixth can only come from wrapping the first.
  ASSERT_GT(lines.size(), 5u);
  // Counted from the end because the number of wrapped pieces depends on the font. The exact match
  // also shows that "\r\n" leaves no "\r" behind.
  EXPECT_EQ(lines[lines.size() - 4], "second");
  EXPECT_EQ(memo.VisibleLines(), 3);
  // Scrolling stops where the last three lines fill the view: with 7 lines the top line would be
  // 4.
  memo.Scroll(100);
  EXPECT_EQ(memo.TopLine(), static_cast<int>(lines.size()) - 3);
  memo.Scroll(-100);
  EXPECT_EQ(memo.TopLine(), 0);
  memo.Type("typed");  // read-only
  EXPECT_NE(memo.Text(), "typed");
  memo.readOnly = false;
  // Moves off the top first, so that the 0 checked below comes from the typing, which replaces the
  // whole text and leaves one line.
  memo.Scroll(2);
  memo.Type("typed");
  EXPECT_EQ(memo.Text(), "typed");
  EXPECT_EQ(memo.TopLine(), 0);
}

TEST_F(SetupControlsTest, NotebookShowsOnlyItsCurrentPage) {
  Notebook book;
  NotebookPage one, two;
  Label onTwo;
  form.Declare(book, "nbk", nullptr, {10, 10, 200, 100});
  // The pages are declared without bounds, as the book sizes them to itself in Layout.
  form.Declare(one, "pgOne", &book, {});
  form.Declare(two, "pgTwo", &book, {});
  form.Declare(onTwo, "lblOnTwo", &two, {0, 0, 50, 20}, "Two");
  int changes = 0;
  book.onChange = [&] { ++changes; };
  book.Layout();
  EXPECT_TRUE(one.Shown());
  EXPECT_FALSE(onTwo.Shown());
  // Relative to the book, hence 0,0 and not 10,10; the hidden page is laid out too.
  EXPECT_EQ(two.Bounds(), (Rect{0, 0, 200, 100}));
  book.SetPageIndex(1);
  book.SetPageIndex(1);
  EXPECT_FALSE(one.Shown());
  EXPECT_TRUE(onTwo.Shown());
  EXPECT_EQ(changes, 1);
  EXPECT_THROW(book.SetPageIndex(2), std::out_of_range);
  book.SetWidth(300);  // the pages follow the book
  // Page one is hidden by now and Layout is not called again, yet it still takes the new width.
  EXPECT_EQ(one.Width(), 300);
}

TEST_F(SetupControlsTest, AnimationStepsThroughItsFramesByTheClock) {
  Animation clip;
  form.Declare(clip, "aniCopy", nullptr, {0, 0, 10, 10});
  clip.strip = Bitmap(30, 10);
  // Frames lie side by side in the strip, and each one's red channel is its own number, so a pixel
  // tells which frame is showing.
  for (int frame = 0; frame < 3; ++frame) clip.strip.FillRect({frame * 10, 0, 10, 10}, Rgb(frame, 0, 0));
  clip.frameCount = 3;
  clip.frameInterval = 50;
  clip.SetActive(true);
  std::vector<Color> seen;
  for (int step = 0; step < 5; ++step) {
    // Rendered before the clock moves, so the samples fall at 0, 50, 100, 150 and 200: frames 0,
    // 1, 2, then round to 0 and 1.
    seen.push_back(RenderForm(form).GetPixel(5, 5));
    clock.Advance(50);
  }
  EXPECT_EQ(seen, (std::vector<Color>{Rgb(0, 0, 0), Rgb(1, 0, 0), Rgb(2, 0, 0), Rgb(0, 0, 0), Rgb(1, 0, 0)}));
  // The loop leaves the clock at 250, on frame 2. Ten more intervals would end on frame 0 if the
  // clip still ran, so staying at 2 proves it stopped.
  clip.SetActive(false);
  clock.Advance(500);
  EXPECT_EQ(clip.CurrentFrame(), 2);
  Animation loose;
  EXPECT_THROW(loose.SetActive(true), std::logic_error);  // no form, no clock
}

TEST_F(SetupControlsTest, ProgressBarFillsInProportionWithinItsRange) {
  ProgressBar bar;
  form.Declare(bar, "prg", nullptr, {0, 0, 104, 16});
  bar.min = 100;
  bar.max = 200;
  // Gives the last column in the selection colour along row 8, halfway down the bar, or -1 when
  // nothing is filled.
  auto filledTo = [&] {
    const Bitmap image = RenderForm(form);
    int last = -1;
    for (int x = 0; x < 104; ++x)
      if (image.GetPixel(x, 8) == kSelection) last = x;
    return last;
  };
  for (auto [position, shown, expected] :
       std::vector<std::tuple<int, int, int>>{{50, 100, -1}, {150, 150, 51}, {999, 200, 101}}) {
    bar.SetPosition(position);
    EXPECT_EQ(bar.Position(), shown);
    EXPECT_NEAR(filledTo(), expected, 3) << position;
  }
  // max - min is 4294967295 here, which an int cannot hold, so the proportion has to be worked out
  // in a wider type.
  bar.min = INT_MIN;  // the whole int range: half full, no overflow
  bar.max = INT_MAX;
  bar.SetPosition(0);
  EXPECT_NEAR(filledTo(), 51, 3);
}

TEST_F(SetupControlsTest, PaintBoxAndBevelDrawWhereTheyStand) {
  PaintBox box;
  Bevel bevel;
  form.Declare(box, "pbx", nullptr, {10, 10, 20, 20});
  form.Declare(bevel, "bvl", nullptr, {40, 10, 50, 2});
  // The callback draws in the box's own coordinates: its last column, 19, lands at 10 + 19 = 29 on
  // the form.
  box.onPaint = [](Bitmap& surface) { surface.SetPixel(surface.Width() - 1, 0, Rgb(9, 9, 9)); };
  bevel.shape = BevelShape::TopLine;
  const Bitmap image = RenderForm(form);
  EXPECT_EQ(image.GetPixel(29, 10), Rgb(9, 9, 9));
  EXPECT_EQ(image.GetPixel(60, 10), kColorButtonShadow);  // lowered: shadow above the highlight
  EXPECT_EQ(image.GetPixel(60, 11), kColorButtonHighlight);
  bevel.style = BevelStyle::Raised;
  EXPECT_EQ(RenderForm(form).GetPixel(60, 10), kColorButtonHighlight);
}

TEST(SetupDemoTest, DrawsEveryControlOfTheWizardPage) {
  demo::SetupDemo form;
  const Bitmap image = RenderForm(form);
  SavePng(image, KAVLOR_TEST_OUTPUT_DIR "/setup_demo.png");
  // The selected folder row, its folder drawn by the callback; the memo's
  // scroll bar with room to scroll; the hidden page's label nowhere.
  const int row = form.folders.ItemIndex() - form.folders.TopIndex();
  // Both probes sit at mid-height of the selected 16-pixel row. This one is 110 pixels in, on the
  // bare selection background; the next is 8 pixels in, on the folder.
  EXPECT_EQ(image.GetPixel(116 + 258 + 2 + 110, 8 + 24 + 2 + row * 16 + 8), kSelection);
  EXPECT_EQ(image.GetPixel(116 + 258 + 2 + 8, 8 + 24 + 2 + row * 16 + 8), demo::kFolderYellow);
  EXPECT_GT(form.license.MaxTopLine(), 0);
  EXPECT_FALSE(form.later.Shown());
  // Rendering must not alter the form, so a second picture equals the first.
  EXPECT_EQ(RenderForm(form), image);
}

}  // namespace
}  // namespace rt
