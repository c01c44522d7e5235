/*
 * Renders whole forms and single controls into bitmaps and checks the pixels. RenderForm returns a
 * new image of the client area with any menu bar above it, while RenderControl draws one control
 * at a given place in a bitmap that the caller supplies. No reference picture is stored: the tests
 * compare with a control's own screen image, with a blank or specially coloured target, or with a
 * second rendering. The demo form gathers many kinds of control in one window, and the other tests
 * use a small form of 200 by 150.
 */
#include "runtime/forms/render.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "runtime/forms/containers.h"
#include "runtime/forms/display.h"
#include "runtime/forms/lists.h"
#include "runtime/raster/png.h"

namespace rt {
namespace {

// Serves as a base class so that env exists before the form that is built from it. Bases are
// constructed in the order listed, so Services must stand before Form in DemoForm. Within it, env
// comes last because it refers to the other three.
struct Services {
  Clock clock;
  Random random;
  ScriptedMessageBoxes messages;
  Environment env{clock, random, messages};
};

// A window with one control of each kind, drawn on and set up as a game would.
class DemoForm : public Services, public Form {
 public:
  DemoForm() : Form(env) {
    DeclareForm("frmDemo", "Demo", 480, 300);
    Declare(map, "pctMap", nullptr, {8, 8, 230, 160});
    map.SetBackColor(Rgb(0, 64, 128));
    // With AutoRedraw on, the rectangles and the text below go to the persistent image and so
    // survive repaints.
    map.SetAutoRedraw(true);
    map.Surface().FillRect({20, 30, 70, 50}, Rgb(0, 160, 0));
    map.Surface().FillRect({120, 20, 60, 40}, Rgb(200, 160, 40));
    map.foreColor = Rgb(255, 255, 255);
    map.Print("Kavlor");
    Declare(info, "pctInfo", &map, {150, 100, 120, 70});  // runs past the map's lower right corner
    info.SetBackColor(Rgb(255, 255, 192));
    info.Print(" Armies: 12");

    Declare(vertical, "vsbMap", nullptr, {240, 8, 17, 160});
    vertical.SetRange(0, 50);
    vertical.largeChange = 10;
    vertical.SetValue(20);
    Declare(horizontal, "hsbMap", nullptr, {8, 170, 230, 17});
    horizontal.SetRange(0, 100);
    horizontal.largeChange = 25;
    horizontal.SetValue(30);

    Declare(players, "fraPlayers", nullptr, {268, 8, 204, 116}, "&Players");
    // A position is relative to the parent: (12, 20) in a frame at (268, 8) is (280, 28) on the
    // form.
    Declare(human, "optHuman", &players, {12, 20, 120, 20}, "&Human");
    Declare(computer, "optComputer", &players, {12, 42, 120, 20}, "&Computer");
    Declare(fast, "chkFast", &players, {12, 66, 150, 20}, "&Fast dice");
    // The doubled ampersand stands for a visible one; the single one marks the access key.
    Declare(sound, "chkSound", &players, {12, 88, 150, 20}, "&Sound && music");
    human.SetValue(true);
    fast.SetValue(kChecked);
    sound.SetValue(kGrayed);

    Declare(armiesLabel, "lblArmies", nullptr, {268, 136, 80, 20}, "&Armies:");
    armiesLabel.alignment = Alignment::Right;
    Declare(armies, "txtArmies", nullptr, {354, 133, 50, 22});
    Declare(upDown, "udArmies", nullptr, {404, 133, 17, 22});
    upDown.max = 99;
    upDown.Bind(&armies);
    upDown.SetValue(5);
    Declare(help, "lblHelp", nullptr, {268, 164, 204, 48},
            "Click a country to place an army, then press Go to end the turn.");
    help.wordWrap = true;
    help.border = true;
    help.backColor = kColorWindow;

    Declare(flag, "imgFlag", nullptr, {440, 264, 32, 24});
    // Stretching 4 by 3 pixels to 32 by 24 makes each of them 8 by 8, so the flag shows three even
    // bands.
    flag.picture = Bitmap(4, 3, Rgb(255, 255, 255));
    flag.picture.FillRect({0, 0, 4, 1}, Rgb(200, 0, 0));
    flag.picture.FillRect({0, 2, 4, 1}, Rgb(0, 0, 200));
    flag.stretch = true;

    Declare(go, "cmdGo", nullptr, {8, 262, 88, 26}, "&Go");
    go.isDefault = true;
    Declare(undo, "cmdUndo", nullptr, {104, 262, 88, 26}, "&Undo");
    undo.enabled = false;
    Declare(status, "lblStatus", nullptr, {8, 196, 249, 20}, "Red Army places 5 armies.");
    status.alignment = Alignment::Center;

    DeclareMenu(file, "mnuFile", nullptr, "&File");
    DeclareMenu(fileNew, "mnuFileNew", &file, "&New Game");
    DeclareMenu(options, "mnuOptions", nullptr, "&Options");
    DeclareMenu(cards, "mnuCards", nullptr, "&Cards");
    // One disabled and one hidden entry make the menu bar deal with both states beside the normal
    // ones.
    cards.enabled = false;
    DeclareMenu(secret, "mnuSecret", nullptr, "&Secret");
    secret.visible = false;
    DeclareMenu(helpMenu, "mnuHelp", nullptr, "&Help");
    go.SetFocus();
  }

  // The Form base is built before these members, so they are declared on it in the constructor's
  // body, where all of them exist.
  PictureBox map, info;
  ScrollBar vertical{Orientation::Vertical}, horizontal{Orientation::Horizontal};
  Frame players;
  OptionButton human, computer;
  CheckBox fast, sound;
  Label armiesLabel, help, status;
  TextBox armies;
  UpDown upDown;
  ImageBox flag;
  CommandButton go, undo;
  MenuItem file, fileNew, options, cards, secret, helpMenu;
};

// The form has no menu unless a test adds one, so image and form coordinates agree.
class RenderTest : public Services, public ::testing::Test {
 protected:
  RenderTest() { form.DeclareForm("frmTest", "Test", 200, 150); }
  Form form{env};
};

// Every pixel of `part` appears in `image` with its top-left corner at (x, y).
::testing::AssertionResult ShowsAt(const Bitmap& image, const Bitmap& part, int x, int y) {
  // Stops at the first difference; the reported position counts from the corner of part, not of
  // image.
  for (int j = 0; j < part.Height(); ++j)
    for (int i = 0; i < part.Width(); ++i)
      if (image.GetPixel(x + i, y + j) != part.GetPixel(i, j))
        return ::testing::AssertionFailure() << "differs at (" << i << ", " << j << ")";
  return ::testing::AssertionSuccess();
}

TEST(RenderDemoTest, DrawsTheSameWindowEveryTime) {
  DemoForm demo;
  const Bitmap image = RenderForm(demo);
  // The directory macro has to be a string literal, as it is joined to the file name at compile
  // time.
  SavePng(image, KAVLOR_TEST_OUTPUT_DIR "/render_demo.png");
  EXPECT_EQ(image.Width(), 480);
  EXPECT_EQ(image.Height(), 300 + kMenuBarHeight);
  EXPECT_EQ(RenderForm(demo), image);
  // A second form built from scratch must give the same bytes, so the picture may not depend on
  // anything left over from the first.
  DemoForm again;
  EXPECT_EQ(EncodePng(RenderForm(again)), EncodePng(image));
}

TEST_F(RenderTest, PictureBoxShowsItsScreenImageInsideItsBorder) {
  PictureBox box;
  form.Declare(box, "pctBox", nullptr, {10, 20, 80, 60});
  box.SetBackColor(Rgb(0, 0, 128));
  box.SetAutoRedraw(true);
  box.Surface().FillRect({5, 5, 20, 10}, Rgb(0, 200, 0));
  // Brings the green rectangle to the screen before AutoRedraw goes off; after that only the
  // screen image changes.
  box.Refresh();
  box.SetAutoRedraw(false);
  box.PSet(40, 30, Rgb(255, 0, 0));  // on the screen only
  // If the two images were equal, the test could not tell which of them is rendered.
  ASSERT_NE(box.ScreenImage(), box.Image());

  const Bitmap image = RenderForm(form);
  // The box stands at (10, 20) and its border is two pixels wide, so the inside starts at (12,
  // 22). The border's outer corners are (10, 20) and (89, 79).
  EXPECT_TRUE(ShowsAt(image, box.ScreenImage(), 12, 22));
  EXPECT_EQ(image.GetPixel(10, 20), kColorButtonShadow);  // the sunken border around it
  EXPECT_EQ(image.GetPixel(89, 79), kColorButtonHighlight);

  box.SetBorderStyle(0);
  EXPECT_TRUE(ShowsAt(RenderForm(form), box.ScreenImage(), 10, 20));
}

TEST_F(RenderTest, HiddenControlsAndTheChildrenOfHiddenParentsDrawNothing) {
  form.backColor = Rgb(10, 20, 30);
  const Bitmap blank(200, 150, form.backColor);
  Frame frame;
  CommandButton button;
  form.Declare(frame, "fraBox", nullptr, {10, 10, 150, 100}, "Box");
  form.Declare(button, "cmdGo", &frame, {20, 30, 60, 24}, "&Go");

  frame.visible = false;
  EXPECT_EQ(RenderForm(form), blank);
  Bitmap target = blank;
  // The button itself is visible here. Drawing it directly must still respect its hidden parent.
  RenderControl(button, target, 0, 0);
  EXPECT_EQ(target, blank);

  frame.visible = true;
  button.visible = false;
  const Bitmap withoutButton = RenderForm(form);
  // The button's place on the form: 10 + 20 and 10 + 30 give the corner (30, 40), and its size is
  // 60 by 24.
  for (int y = 40; y < 64; ++y)
    for (int x = 30; x < 90; ++x) ASSERT_EQ(withoutButton.GetPixel(x, y), frame.backColor) << x << "," << y;
  button.visible = true;
  EXPECT_NE(RenderForm(form), withoutButton);
}

TEST_F(RenderTest, ChildrenAreClippedToTheirParentsClientArea) {
  const Color red = Rgb(255, 0, 0);
  PictureBox panel, child;
  form.Declare(panel, "pctPanel", nullptr, {10, 10, 50, 40});
  form.Declare(child, "pctChild", &panel, {30, 20, 100, 100});
  child.SetBorderStyle(0);
  child.SetBackColor(red);
  // Far off, and a child reaching back into view from there: nothing may show or overflow.
  Frame far;
  Label back;
  // INT_MAX - 5 plus INT_MIN is -6, so by its own rectangle the label would cover the whole form;
  // only clipping to the far frame keeps it out. Adding a width to such a position does not fit
  // into an int.
  form.Declare(far, "fraFar", nullptr, {INT_MAX - 5, INT_MAX - 5, INT_MAX, INT_MAX});
  form.Declare(back, "lblBack", &far, {INT_MIN, INT_MIN, INT_MAX, INT_MAX});
  back.backColor = red;

  const Bitmap image = RenderForm(form);
  for (int y = 0; y < image.Height(); ++y)
    for (int x = 0; x < image.Width(); ++x) {
      // The panel's inside runs from 12 to 57 across and from 12 to 47 down. The child starts 30
      // and 20 further in, at (42, 32), and is cut off at the panel's inner edge.
      const bool inPanelClient = x >= 42 && x < 58 && y >= 32 && y < 48;
      ASSERT_EQ(image.GetPixel(x, y) == red, inPanelClient) << x << "," << y;
    }

  Bitmap target(20, 20);
  // These places lie wholly outside the target, two of them at the limits of int, so the target
  // must stay as it was created.
  for (auto [x, y] : std::vector<std::pair<int, int>>{{INT_MAX, INT_MAX}, {INT_MIN, INT_MIN}, {-50, -50}}) {
    RenderControl(panel, target, x, y);
    EXPECT_EQ(target, Bitmap(20, 20)) << x << "," << y;
  }
}

TEST_F(RenderTest, EveryKindOfControlStaysInsideItsRectangleAtAnySize) {
  PictureBox picture;
  CommandButton button;
  OptionButton option;
  CheckBox check;
  TextBox text;
  UpDown upDown;
  ScrollBar horizontal{Orientation::Horizontal}, vertical{Orientation::Vertical};
  Label label;
  Frame frame;
  ImageBox image;
  // The controls get content, selections and scrolled positions so that their drawing has
  // something that could spill over the edge.
  image.picture = Bitmap(3, 2, Rgb(9, 9, 9));
  image.stretch = true;
  option.SetValue(true);
  check.SetValue(kChecked);
  label.wordWrap = label.border = true;
  ListBox list;
  ComboBox combo;
  Memo memo;
  Notebook book;
  NotebookPage page;
  Bevel bevel;
  Panel panel;
  ProgressBar progress;
  Animation clip;
  PaintBox paintBox;
  for (ItemList* items : std::initializer_list<ItemList*>{&list, &combo}) {
    for (const char* item : {"one", "two", "three", "four", "five"}) items->AddItem(item);
    // Selects the last of the five items; the list is also scrolled to start at the fourth.
    items->SetItemIndex(4);
  }
  list.SetTopIndex(3);
  memo.SetText("A memo\nof several lines\nthat scrolls");
  bevel.shape = BevelShape::Frame;
  progress.SetPosition(70);
  clip.strip = Bitmap(40, 50, Rgb(9, 9, 9));
  clip.frameCount = 2;
  clip.SetCurrentFrame(1);
  // Fills whatever surface it is handed, so the control has to confine the handler's drawing.
  paintBox.onPaint = [](Bitmap& surface) { surface.Fill(Rgb(9, 9, 9)); };
  const std::vector<Control*> controls = {
      &picture, &button, &option, &check, &text, &upDown, &horizontal, &vertical, &label, &frame,   &image,
      &list,    &combo,  &memo,   &book,  &page, &bevel,  &panel,      &progress, &clip,  &paintBox};
  // The form refuses duplicate names and there are two scroll bars, so the index is added to the
  // kind.
  for (std::size_t i = 0; i < controls.size(); ++i)
    form.Declare(*controls[i], KindName(controls[i]->Kind()) + std::to_string(i), nullptr, {});

  const Color sentinel = Rgb(1, 2, 3);
  // Every control is drawn at five sizes, from nothing to larger than some of its parts, with five
  // captions each. The captions with a lone or trailing ampersand have no letter after it to mark.
  for (Control* control : controls)
    for (auto [w, h] : std::vector<std::pair<int, int>>{{0, 0}, {1, 1}, {5, 3}, {3, 40}, {40, 12}})
      for (const char* caption : {"", "&", "&&", "a&", "Long caption that never fits"}) {
        SCOPED_TRACE(control->Name() + " " + std::to_string(w) + "x" + std::to_string(h) + " \"" + caption +
                     "\"");
        control->Move(0, 0, w, h);
        control->caption = caption;
        // The target starts in one odd colour, so any other colour outside the rectangle was put
        // there by the control.
        Bitmap target(60, 60, sentinel);
        RenderControl(*control, target, 10, 10);
        // Counted first and checked once, so that a failure gives one message for each combination
        // and not one for each pixel.
        int outside = 0;
        for (int y = 0; y < 60; ++y)
          for (int x = 0; x < 60; ++x)
            outside += !Rect{10, 10, w, h}.Contains(x, y) && target.GetPixel(x, y) != sentinel;
        EXPECT_EQ(outside, 0);
      }
}

TEST_F(RenderTest, MenuBarAddsItsRowsAboveTheClientArea) {
  PictureBox box;
  form.Declare(box, "pctBox", nullptr, {0, 0, 200, 150});
  box.SetBackColor(Rgb(0, 128, 0));
  EXPECT_EQ(RenderForm(form).Height(), 150);

  MenuItem file;
  form.DeclareMenu(file, "mnuFile", nullptr, "&File");
  // Passing false leaves the menu bar out, which gives the bare client area to compare with.
  const Bitmap withMenu = RenderForm(form), without = RenderForm(form, false);
  ASSERT_EQ(withMenu.Height(), 150 + kMenuBarHeight);
  ASSERT_EQ(without.Height(), 150);
  EXPECT_TRUE(ShowsAt(withMenu, without, 0, kMenuBarHeight));
  // The far end of the top row, to show that the bar spans the whole width.
  EXPECT_EQ(withMenu.GetPixel(199, 0), kColorButtonFace);
}

// The thumb's span along a scroll bar: the pixels of its black outer edge on
// the bar's far side between the two arrow buttons.
std::pair<int, int> ThumbSpan(ScrollBar& bar) {
  Bitmap image(bar.Width(), bar.Height(), Rgb(1, 2, 3));
  RenderControl(bar, image, 0, 0);
  const bool horizontal = bar.orientation == Orientation::Horizontal;
  const int length = horizontal ? bar.Width() : bar.Height(),
            thickness = horizontal ? bar.Height() : bar.Width();
  int first = -1, last = -1;
  // The arrow buttons are squares as long as the bar is thick, so both ends are skipped; their
  // black edges would pass for the thumb.
  for (int at = thickness; at < length - thickness; ++at) {
    const Color edge = horizontal ? image.GetPixel(at, thickness - 1) : image.GetPixel(thickness - 1, at);
    if (edge != Rgb(0, 0, 0)) continue;
    if (first < 0) first = at;
    last = at;
  }
  // The end lies one past the last black pixel, so the difference of the two is the length. With
  // no such pixel the result is {-1, 0}.
  return {first, last + 1};
}

TEST_F(RenderTest, ScrollBarThumbMovesWithItsValue) {
  ScrollBar horizontal{Orientation::Horizontal}, vertical{Orientation::Vertical};
  form.Declare(horizontal, "hsb", nullptr, {0, 0, 200, 17});
  form.Declare(vertical, "vsb", nullptr, {0, 0, 17, 150});
  for (ScrollBar* bar : {&horizontal, &vertical}) {
    SCOPED_TRACE(bar->Name());
    const int length = std::max(bar->Width(), bar->Height());
    // The range starts below zero, so the thumb must be placed by the distance from the minimum
    // and not by the value itself.
    bar->SetRange(-20, 80);
    bar->largeChange = 20;
    std::vector<std::pair<int, int>> spans;
    for (int value : {-20, 0, 30, 80}) {
      bar->SetValue(value);
      spans.push_back(ThumbSpan(*bar));
    }
    // The bars are 17 thick, so the track begins at 17 and ends 17 before the far end. The minimum
    // and maximum must touch those two places.
    EXPECT_EQ(spans.front().first, 17);  // against the arrow buttons at either end
    EXPECT_EQ(spans.back().second, length - 17);
    for (std::size_t i = 1; i < spans.size(); ++i) {
      EXPECT_GT(spans[i].first, spans[i - 1].first);
      EXPECT_EQ(spans[i].second - spans[i].first, spans[0].second - spans[0].first);  // a fixed length
    }
    bar->SetRange(0, 32767);  // a tiny page still gets a thumb that can be gripped
    bar->largeChange = 1;
    const auto [begin, end] = ThumbSpan(*bar);
    // One part in 32767 of a track of 166 or 116 pixels is far less than a pixel, so the length is
    // held at 8.
    EXPECT_EQ(end - begin, 8);
  }
}

}  // namespace
}  // namespace rt
