/*
 * Checks how a form behaves as a window: modal showing, Enter, Escape and Tab, minimising and
 * restoring, and the system menu. No real window is opened; while ShowModal runs, a script queued
 * in form.windows plays the user and acts on the form it is handed. Keys go straight to HandleKey,
 * whose result tells whether the form used the key. Handlers append to events, so the tests
 * compare the exact order and number of what happened.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/runtime/forms/setup_demo.h"

namespace rt {
namespace {

// Modal results are plain ints, so code can end a form with a value outside the enum, as kOk + 5
// does below.
constexpr int kOk = static_cast<int>(MsgResult::Ok);
constexpr int kCancel = static_cast<int>(MsgResult::Cancel);

class WindowTest : public ::testing::Test {
 protected:
  demo::SetupDemo form;
  std::vector<std::string> events;
};

TEST_F(WindowTest, ShowModalReturnsTheResultOfWhatEndedIt) {
  struct Case {
    const char* what;
    // Runs while ShowModal is under way. With no script queued nobody would ever answer, and
    // ShowModal must then come back with the cancel result.
    std::function<void(Form&)> script;
    int result;
  };
  const std::vector<Case> cases = {
      {"the default button", [](Form& f) { static_cast<demo::SetupDemo&>(f).next.Press(); }, kOk},
      {"Enter", [](Form& f) { f.HandleKey(FormKey::Enter); }, kOk},
      {"Escape", [](Form& f) { f.HandleKey(FormKey::Escape); }, kCancel},
      {"closing the window", [](Form& f) { f.Close(); }, kCancel},
      {"a result set by code", [](Form& f) { f.SetModalResult(kOk + 5); }, kOk + 5},
      {"nothing (no script left)", nullptr, kCancel},
  };
  form.onShow = [&] { events.push_back("show"); };
  form.onHide = [&] { events.push_back("hide"); };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The same form is shown again for each case, so a script left from an earlier one must not
    // answer for it.
    form.windows.scripts.clear();
    // Calling an empty std::function throws, so the null case queues nothing instead of a wrapper
    // around it.
    if (c.script)
      form.windows.scripts.push_back([&](Form& shown) {
        EXPECT_TRUE(shown.Modal());
        EXPECT_TRUE(shown.visible);
        c.script(shown);
      });
    events.clear();
    EXPECT_EQ(form.ShowModal(), c.result);
    EXPECT_FALSE(form.visible);
    EXPECT_FALSE(form.Modal());
    EXPECT_FALSE(form.Closed());  // a modal form is hidden, ready to be shown again
    // However the form ends, it is shown once and hidden once, in that order.
    EXPECT_EQ(events, (std::vector<std::string>{"show", "hide"}));
  }
  form.Show();
  EXPECT_THROW(form.ShowModal(), std::logic_error);  // already on the screen
}

TEST_F(WindowTest, EnterPrefersTheFocusedButtonAndSkipsUnusableOnes) {
  form.next.onClick = [&] { events.push_back("next"); };
  form.back.onClick = [&] { events.push_back("back"); };
  form.cancel.onClick = [&] { events.push_back("cancel"); };
  // The focused button wins over the default one, so Enter presses Back here although Next is the
  // default.
  form.back.SetFocus();
  EXPECT_TRUE(form.HandleKey(FormKey::Enter));
  // A list makes no use of Enter itself, so the key goes on to the default button.
  form.folders.SetFocus();
  EXPECT_TRUE(form.HandleKey(FormKey::Enter));
  form.license.SetFocus();  // read-only: Enter still means the default button
  EXPECT_TRUE(form.HandleKey(FormKey::Enter));
  form.license.readOnly = false;  // one the user writes in keeps its Enter
  EXPECT_FALSE(form.HandleKey(FormKey::Enter));
  form.next.enabled = false;
  EXPECT_FALSE(form.HandleKey(FormKey::Enter));
  EXPECT_TRUE(form.HandleKey(FormKey::Escape));
  form.cancel.visible = false;
  EXPECT_FALSE(form.HandleKey(FormKey::Escape));
  // Seven keys were pressed and four reached a button; the three for which HandleKey returned
  // false left no event.
  EXPECT_EQ(events, (std::vector<std::string>{"back", "next", "next", "cancel"}));
}

TEST_F(WindowTest, TabFollowsContainersThenTabIndexThenDeclaration) {
  auto names = [&] {
    std::vector<std::string> out;
    for (Control* control : form.TabOrder()) out.push_back(control->Name());
    return out;
  };
  // Labels, images, bevels and the like take no focus; the hidden page's controls are skipped.
  EXPECT_EQ(names(), (std::vector<std::string>{"memLicense", "lstFolders", "cboDrives", "lstParts", "cmdBack",
                                               "cmdNext", "cmdCancel"}));
  // Indexes are compared among controls of the same parent. -1 takes cmdCancel to the front
  // because it stands directly on the form, while lstParts, alone in its group box, stays where
  // the box is.
  form.cancel.tabIndex = -1;
  form.license.tabStop = false;
  form.parts.tabIndex = -1;  // first within its group box, which keeps its place
  EXPECT_EQ(names(), (std::vector<std::string>{"cmdCancel", "lstFolders", "cboDrives", "lstParts", "cmdBack",
                                               "cmdNext"}));
  // cmdNext is now the last stop, so Tab wraps to cmdCancel, the first, and BackTab wraps the
  // other way.
  form.next.SetFocus();
  form.HandleKey(FormKey::Tab);  // round to the start
  EXPECT_EQ(form.Focused(), &form.cancel);
  form.HandleKey(FormKey::BackTab);
  EXPECT_EQ(form.Focused(), &form.next);
}

// A panel shown over other controls takes the Tab from them: the user cannot
// see them. A picture takes the focus only when clicked.
TEST(TabOrderTest, ControlsWhollyUnderAShownPanelAreNoStops) {
  kit::Headless<> h;
  Form form(h.env);
  form.DeclareForm("frmBoard", "Board", 400, 300);
  PictureBox view, rates, panel;
  OptionButton rate1, rate2;
  CommandButton go, ok;
  form.Declare(view, "pctView", nullptr, {0, 0, 400, 300});
  form.Declare(rates, "pctRates", &view, {8, 100, 60, 40});
  form.Declare(rate1, "optRate1", &rates, {0, 0, 60, 20});
  form.Declare(rate2, "optRate2", &rates, {0, 20, 60, 20});
  form.Declare(go, "cmdGo", &view, {80, 100, 50, 30});
  // Declared after the other children of the view and as large as it is, so it lies over all of
  // them; its own button stays reachable.
  form.Declare(panel, "pctPanel", &view, {0, 0, 400, 300});
  form.Declare(ok, "cmdOk", &panel, {300, 250, 80, 30});
  auto names = [&] {
    std::vector<std::string> out;
    for (Control* control : form.TabOrder()) out.push_back(control->Name());
    return out;
  };
  EXPECT_EQ(names(), (std::vector<std::string>{"cmdOk"}));
  EXPECT_TRUE(form.Covered(rate1));
  // Passing false leaves the covering out of account: two option buttons, cmdGo and cmdOk. The
  // picture boxes are in neither count.
  EXPECT_EQ(form.TabOrder(false).size(), 4u) << "the whole chain still holds them";

  // The rate box reaches from 100 to 140 down the view and cmdGo to 130, so a panel 120 high
  // leaves part of both in sight, and they become stops again.
  panel.Move(0, 0, 400, 120);  // now over the rate box and the button only in part
  EXPECT_EQ(names(), (std::vector<std::string>{"optRate1", "optRate2", "cmdGo", "cmdOk"}));
  panel.Move(0, 0, 400, 300);
  // Back at full size but hidden, the panel covers nothing, and the button on it drops out with
  // it.
  panel.visible = false;
  EXPECT_EQ(names(), (std::vector<std::string>{"optRate1", "optRate2", "cmdGo"}));
}

TEST_F(WindowTest, MinimisingAndRestoringRaiseTheirEvents) {
  form.onMinimize = [&] { events.push_back("minimize"); };
  form.onRestore = [&] { events.push_back("restore"); };
  // Of the six calls the second raises minimize and the fourth restore. Minimising twice counts
  // once, leaving the minimised state for Maximized is a restore too, and changes among the other
  // states raise neither event.
  for (WindowState state : {WindowState::Maximized, WindowState::Minimized, WindowState::Minimized,
                            WindowState::Maximized, WindowState::Normal, WindowState::FullScreen})
    form.SetState(state);
  EXPECT_EQ(events, (std::vector<std::string>{"minimize", "restore"}));
  EXPECT_EQ(form.State(), WindowState::FullScreen);
}

TEST_F(WindowTest, SystemMenuItemsAreNamedLikeTheOtherMenus) {
  MenuItem about, again;
  form.DeclareSystemMenu(about, "mnuSysAbout", "&About Setup...");
  about.onClick = [&] { events.push_back("about"); };
  // System menu items are found by name like others and share their names, hence the error for the
  // second mnuSysAbout, but they do not appear in the menu bar.
  EXPECT_EQ(form.FindMenu("mnuSysAbout"), &about);
  EXPECT_EQ(form.SystemMenu(), (std::vector<MenuItem*>{&about}));
  EXPECT_TRUE(form.MenuBar().empty());
  EXPECT_THROW(form.DeclareSystemMenu(again, "mnuSysAbout", "Again"), std::logic_error);
  about.Press();
  EXPECT_EQ(events, (std::vector<std::string>{"about"}));
}

}  // namespace
}  // namespace rt
