// The four war options. Each shows as a menu item and as a check box on the
// setup panel; a click on either runs the same handler, which also sets the
// other control. Setting that control raises its Click again, so every
// handler works out the new value from what it read on entry and stores it
// last: the second run reaches the same result, and each click toggles once.

#include "game/model/zarvo_form.h"

#include "runtime/forbidden.h"

namespace {
int Checked(bool on) { return on ? rt::kChecked : rt::kUnchecked; }
}  // namespace

void ZarvoForm1::WireOptions() {
  chkOpDice.onClick = [this] { ToggleOptimiseDefence(); };
  chkFast.onClick = [this] { ToggleFastWar(); };
  chkFastDice.onClick = [this] { ToggleFastDice(); };
  chkBorder.onClick = [this] { ToggleBorderColor(); };
  mnuOptDiceOff.onClick = [this] { ToggleOptimiseDefence(); };
  optnFastWar.onClick = [this] { ToggleFastWar(); };
  mnuDiceFast.onClick = [this] { ToggleFastDice(); };
  optnBrdrClr.onClick = [this] { ToggleBorderColor(); };
}

void ZarvoForm1::ToggleOptimiseDefence() {
  const bool on = !optimiseDefence;
  mnuOptDiceOff.checked = on;
  chkOpDice.SetValue(Checked(on));
  optimiseDefence = on;
}

void ZarvoForm1::ToggleFastWar() {
  const Int16 speed = warSpeed == 100 ? 12 : 100;
  optnFastWar.checked = speed == 12;
  chkFast.SetValue(Checked(speed == 12));
  warSpeed = speed;
}

void ZarvoForm1::ToggleFastDice() {
  const Int16 interval = diceInterval == 300 ? 10 : 300;
  mnuDiceFast.checked = interval == 10;
  chkFastDice.SetValue(Checked(interval == 10));
  // The computer players' timer takes the new pace at once.
  Timer2.SetInterval(interval);
  diceInterval = interval;
}

void ZarvoForm1::ToggleBorderColor() {
  const bool on = !borderShowsColor;
  optnBrdrClr.checked = on;
  chkBorder.SetValue(Checked(on));
  if (!on) backColor = kLightGrey;
  borderShowsColor = on;
}
