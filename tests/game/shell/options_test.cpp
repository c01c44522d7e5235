/*
 * Presses the menu items and check boxes of the options in turn and compares the state behind them
 * with the other control. If one control's update set off the other's click handler, the option
 * would toggle twice and end where it began.
 */
#include "tests/game/game_fixture.h"

namespace {

class OptionsTest : public GameTest {
 protected:
  void SetUp() override { Start(); }
};

// Whichever control is clicked, the option toggles once and both controls agree.
TEST_F(OptionsTest, MenuAndCheckBoxToggleOnceAndAgree) {
  form.chkFastDice.Press();
  EXPECT_EQ(form.diceInterval, 10);
  EXPECT_TRUE(form.mnuDiceFast.checked);
  EXPECT_EQ(form.Timer2.Interval(), 10);
  form.mnuDiceFast.Press();
  EXPECT_EQ(form.diceInterval, 300);
  EXPECT_EQ(form.chkFastDice.Value(), rt::kUnchecked);

  form.optnFastWar.Press();
  EXPECT_EQ(form.warSpeed, 12);
  EXPECT_EQ(form.chkFast.Value(), rt::kChecked);
  form.chkFast.Press();
  EXPECT_EQ(form.warSpeed, 100);
  EXPECT_FALSE(form.optnFastWar.checked);

  form.mnuOptDiceOff.Press();
  EXPECT_FALSE(form.optimiseDefence);
  EXPECT_EQ(form.chkOpDice.Value(), rt::kUnchecked);

  form.chkBorder.Press();
  EXPECT_TRUE(form.borderShowsColor);
  EXPECT_TRUE(form.optnBrdrClr.checked);
  // The colour is set by hand to something other than grey, so the last check can only pass if
  // switching off resets it.
  form.backColor = 0x00FF00;
  form.optnBrdrClr.Press();
  EXPECT_FALSE(form.borderShowsColor);
  EXPECT_EQ(form.backColor, kLightGrey) << "switched off, the border turns grey at once";
}

}  // namespace
