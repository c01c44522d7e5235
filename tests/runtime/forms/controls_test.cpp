/*
 * Checks how controls, menus and the form itself respond to the user and to the program. Press,
 * Type, Drag and the step methods act as the user, while SetValue, SetText and SetMax act as code,
 * and the events raised can differ between the two. Each test declares its own controls on the
 * fixture's form, attaches handlers that log or count, and compares the events with the values
 * left behind.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/forms/form.h"

namespace rt {
namespace {

// The order of the members matters: env refers to the three services above it, and form is built
// from env.
class ControlsTest : public ::testing::Test {
 protected:
  ControlsTest() { form.DeclareForm("frmTest", "Test", 400, 300); }
  Clock clock;
  Random random;
  ScriptedMessageBoxes messages;
  Environment env{clock, random, messages};
  Form form{env};
  std::vector<std::string> events;
};

TEST_F(ControlsTest, OptionButtonsOfOneParentFormAGroup) {
  PictureBox panel;
  OptionButton one, two, other;
  form.Declare(panel, "pctPanel", nullptr, {0, 0, 100, 100});
  form.Declare(one, "optOne", &panel, {0, 0, 50, 20}, "&1");
  form.Declare(two, "optTwo", &panel, {0, 20, 50, 20}, "&2");
  form.Declare(other, "optOther", nullptr, {0, 120, 50, 20}, "Other");
  one.onClick = [&] { events.push_back("one"); };
  two.onClick = [&] { events.push_back("two"); };
  other.SetValue(true);

  one.SetValue(true);
  two.Press();
  EXPECT_FALSE(one.Value());
  EXPECT_TRUE(two.Value());
  EXPECT_TRUE(other.Value());  // another group
  two.SetValue(true);          // already selected by code: no Click
  two.Press();                 // the user's click on it: Click
  // The first entry comes from setting one by code, the second from pressing two, the third from
  // pressing it again. Clearing one as its group moves on raises no Click.
  EXPECT_EQ(events, (std::vector<std::string>{"one", "two", "two"}));
}

TEST_F(ControlsTest, CheckBoxRaisesClickWhenItsValueChangesEvenByCode) {
  CheckBox box;
  form.Declare(box, "chkBox", nullptr, {0, 0, 80, 20}, "Fast");
  int clicks = 0;
  box.onClick = [&] { ++clicks; };
  box.Press();
  EXPECT_EQ(box.Value(), kChecked);
  box.SetValue(kChecked);
  box.SetValue(kUnchecked);
  // The press and the change to unchecked count; setting a checked box to checked changes nothing
  // and stays silent.
  EXPECT_EQ(clicks, 2);
}

TEST_F(ControlsTest, DisabledOrHiddenControlsIgnoreTheUser) {
  PictureBox panel;
  CommandButton button;
  form.Declare(panel, "pctPanel", nullptr, {0, 0, 100, 100});
  form.Declare(button, "cmdGo", &panel, {0, 0, 50, 20}, "&Go");
  int clicks = 0;
  button.onClick = [&] { ++clicks; };
  button.enabled = false;
  button.Press();
  button.enabled = true;
  // The button's own visible flag stays true; a hidden parent is enough to block the press.
  panel.visible = false;
  button.Press();
  panel.visible = true;
  button.Press();
  EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, UpDownClampsAndWritesItsBuddy) {
  TextBox text;
  UpDown updown;
  form.Declare(text, "txtCount", nullptr, {0, 0, 30, 20});
  form.Declare(updown, "udCount", nullptr, {30, 0, 16, 20});
  updown.min = 0;
  updown.max = 8;
  // A step of 7 does not fit evenly into 0 to 8, so both ends clamp: up gives 7, then 8 instead of
  // 14, and the third Up changes nothing and raises no event. Down gives 1, then 0 instead of -6.
  updown.increment = 7;
  updown.Bind(&text);
  int changes = 0;
  updown.onChange = [&] { ++changes; };
  updown.Up();
  EXPECT_EQ(text.Text(), "7");
  updown.Up();
  EXPECT_EQ(updown.Value(), 8);
  updown.Up();
  EXPECT_EQ(changes, 2);
  updown.Down();
  updown.Down();
  EXPECT_EQ(text.Text(), "0");
  text.SetText("3");  // the program rewrote the buddy: the next step starts there
  // The step starts from the 3 in the text, and 10 is clamped to 8.
  updown.Up();
  EXPECT_EQ(updown.Value(), 8);
  text.SetText("1");
  updown.Down();
  EXPECT_EQ(text.Text(), "0");
  text.locked = true;
  text.Type("5");
  EXPECT_EQ(text.Text(), "0");
}

TEST_F(ControlsTest, ScrollBarClampsAndTellsDraggingFromChanging) {
  ScrollBar bar(Orientation::Vertical);
  form.Declare(bar, "VScroll1", nullptr, {0, 0, 16, 200});
  bar.smallChange = 20;
  // A page larger than the whole range must stop at its end: from 20 the page step lands on 100.
  bar.largeChange = 250;
  bar.SetRange(0, 100);
  bar.onChange = [&] { events.push_back("change" + std::to_string(bar.Value())); };
  bar.onScroll = [&] { events.push_back("scroll" + std::to_string(bar.Value())); };
  bar.LineStep(+1);
  bar.PageStep(+1);
  // Dragging raises only Scroll; Release then raises a single Change with the last position, 60.
  bar.Drag(50);
  bar.Drag(60);
  bar.Release();
  bar.SetMax(30);  // the value follows the shrinking range
  EXPECT_EQ(events, (std::vector<std::string>{"change20", "change100", "scroll50", "scroll60", "change60",
                                              "change30"}));
}

TEST_F(ControlsTest, FormRefusesDuplicateNamesAndFindsWhatItDeclared) {
  CommandButton a, b;
  MenuItem file, exit;
  Timer timer;
  form.Declare(a, "cmdA", nullptr, {0, 0, 10, 10});
  // The refused control must not take over the name, so FindControl still gives a below.
  EXPECT_THROW(form.Declare(b, "cmdA", nullptr, {0, 0, 10, 10}), std::logic_error);
  form.DeclareMenu(file, "mnuFile", nullptr, "&File");
  form.DeclareMenu(exit, "mnuFileExit", &file, "E&xit", "Ctrl+Q");
  form.DeclareTimer(timer, "Timer1", 100, false);
  EXPECT_EQ(form.FindControl("cmdA"), &a);
  EXPECT_EQ(form.FindMenu("mnuFileExit"), &exit);
  EXPECT_EQ(form.FindTimer("Timer1"), &timer);
  EXPECT_EQ(file.Items().size(), 1u);
  int exits = 0;
  exit.onClick = [&] { ++exits; };
  // A disabled parent menu blocks its items, though exit itself stays enabled.
  file.enabled = false;
  exit.Press();
  file.enabled = true;
  exit.Press();
  EXPECT_EQ(exits, 1);
}

TEST_F(ControlsTest, CloseCanBeRefusedAndFocusRaisesGotFocus) {
  bool refuse = true;
  form.onQueryUnload = [&](bool& cancel) { cancel = refuse; };
  EXPECT_FALSE(form.Close());
  refuse = false;
  EXPECT_TRUE(form.Close());

  ScrollBar bar;
  PictureBox info;
  form.Declare(bar, "HScroll1", nullptr, {0, 0, 100, 16});
  form.Declare(info, "pctInfo", nullptr, {0, 20, 100, 50});
  // This handler runs while the bar is taking the focus, so the inner SetFocus has to win over the
  // outer one.
  bar.onGotFocus = [&] { info.SetFocus(); };  // the bar passes the focus on
  bar.SetFocus();
  EXPECT_TRUE(info.HasFocus());
}

}  // namespace
}  // namespace rt
