/*
 * Drives the game form's options, quit question and help menu headlessly by pressing controls,
 * then reads the war state and the paired controls. The fixture starts the game before each test
 * body, and replies to message boxes are queued before the press that raises them. The help test
 * swaps in scripted shell and help services, so calls are recorded instead of reaching the
 * desktop.
 */
#include "tests/game/game_fixture.h"

namespace {

class OptionsTest : public GameTest {
 protected:
  void SetUp() override { Start(); }
};

// Whichever control is clicked, the option toggles once and both controls agree.
TEST_F(OptionsTest, MenuAndCheckBoxToggleOnceAndAgree) {
  // The pair is pressed from opposite ends: the check box takes the interval to 10, then the menu
  // item takes it back to 300. A handler that toggled twice would leave the value unchanged.
  form.chkFastDice.Press();
  EXPECT_EQ(form.war.State().diceInterval, 10);
  EXPECT_TRUE(form.mnuDiceFast.checked);
  EXPECT_EQ(form.war.Timer2().Interval(), 10);
  form.mnuDiceFast.Press();
  EXPECT_EQ(form.war.State().diceInterval, 300);
  EXPECT_EQ(form.chkFastDice.Value(), rt::kUnchecked);

  form.optnFastWar.Press();
  EXPECT_EQ(form.war.State().warSpeed, 12);
  EXPECT_EQ(form.chkFast.Value(), rt::kChecked);
  form.chkFast.Press();
  EXPECT_EQ(form.war.State().warSpeed, 100);
  EXPECT_FALSE(form.optnFastWar.checked);

  form.mnuOptDiceOff.Press();
  EXPECT_FALSE(form.war.State().optimiseDefence);
  EXPECT_EQ(form.chkOpDice.Value(), rt::kUnchecked);

  form.chkBorder.Press();
  EXPECT_TRUE(form.war.State().borderShowsColor);
  EXPECT_TRUE(form.optnBrdrClr.checked);
  // Plants a colour that is not grey, so the grey expected below can only come from switching the
  // option off.
  form.backColor = 0x00FF00;
  form.optnBrdrClr.Press();
  EXPECT_FALSE(form.war.State().borderShowsColor);
  EXPECT_EQ(form.backColor, kLightGrey) << "switched off, the border turns grey at once";
}

}  // namespace

namespace {

TEST_F(OptionsTest, QuittingAsksOnceAndNoLeavesEverythingAsItWas) {
  const rt::MessageBoxRequest question{"Do you really want to QUIT?", "Kavlor", rt::MsgButtons::YesNo};
  messages.Answer(rt::MsgResult::No);
  form.mnuFileExit.Press();
  EXPECT_FALSE(form.Closed());
  EXPECT_EQ(form.war.State().gameState, stSetup);

  messages.Answer(rt::MsgResult::No);
  EXPECT_FALSE(form.Close()) << "closing the window asks too";

  // One Yes is queued for the whole exit. The total of three boxes is therefore two refusals plus
  // this single acceptance.
  messages.Answer(rt::MsgResult::Yes);
  form.mnuFileExit.Press();
  EXPECT_TRUE(form.Closed());
  ASSERT_EQ(messages.Shown().size(), 3u) << "Exit does not ask a second time on the way out";
  for (const rt::MessageBoxRequest& box : messages.Shown()) EXPECT_EQ(box, question);
}

}  // namespace

#include "game/shell/about.h"
#include "runtime/win32/help_service.h"
#include "runtime/win32/shell.h"

namespace {

TEST_F(OptionsTest, HelpMenuReachesHelpTheBrowserAndTheAboutBox) {
  rt::ScriptedShell shell;
  rt::ScriptedHelp help;
  AboutBox about(env, {shell, std::string(KAVLOR_TEST_OUTPUT_DIR) + "/no-registry.db"});
  form.helpServices = {&shell, &help, &about};
  form.mnuHelpContents.Press();
  form.mnuHelpIndex.Press();
  ASSERT_EQ(help.calls.size(), 2u);
  EXPECT_EQ(help.calls[0],
            (rt::ScriptedHelp::Call{std::string(KAVLOR_BUILD_DIR) + "/Kavlor.hlp", rt::HelpCommand(3)}));
  EXPECT_EQ(help.calls[1].command, rt::HelpCommand(11));

  messages.Answer(rt::MsgResult::Ok);
  form.mnuHelpHome.Press();  // no browser on this desktop
  // Searching backwards from position 0 can match only at the start, so this is a prefix test and
  // the rest of the message may vary.
  EXPECT_EQ(messages.Shown().back().text.rfind("Could not find a browser.", 0), 0u);

  form.mnuHelpAbout.Press();
  ASSERT_NE(about.Current(), nullptr);
  EXPECT_EQ(about.Current()->caption, "About Kavlor");
}

}  // namespace
