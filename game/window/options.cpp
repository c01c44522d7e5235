// The four war options. Each shows as a menu item and as a check box on the
// setup panel; a click on either runs the same handler, which also sets the
// other control. Setting that control raises its Click again, so every
// handler works out the new value from what it read on entry and stores it
// last: the second run reaches the same result, and each click toggles once.

#include "game/window/zarvo_form.h"

#include "runtime/forbidden.h"

namespace kavlor {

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
  mnuOptExpert.onClick = [this] { mnuOptExpert.checked = !mnuOptExpert.checked; };
}

void ZarvoForm1::ToggleOptimiseDefence() {
  if (showingOptions_) return;
  const bool on = !war.State().optimiseDefence;
  mnuOptDiceOff.checked = on;
  chkOpDice.SetValue(Checked(on));
  war.SetOptimiseDefence(on);
}

void ZarvoForm1::ToggleFastWar() {
  if (showingOptions_) return;
  const bool on = war.State().warSpeed == 100;
  optnFastWar.checked = on;
  chkFast.SetValue(Checked(on));
  war.SetFastWar(on);
}

void ZarvoForm1::ToggleFastDice() {
  if (showingOptions_) return;
  const bool on = war.State().diceInterval == 300;
  mnuDiceFast.checked = on;
  chkFastDice.SetValue(Checked(on));
  war.SetFastDice(on);
}

void ZarvoForm1::ToggleBorderColor() {
  if (showingOptions_) return;
  const bool on = !war.State().borderShowsColor;
  optnBrdrClr.checked = on;
  chkBorder.SetValue(Checked(on));
  war.SetBorderShowsColor(on);
}

void ZarvoForm1::ShowOptions() {
  showingOptions_ = true;
  mnuOptDiceOff.checked = war.State().optimiseDefence;
  chkOpDice.SetValue(Checked(war.State().optimiseDefence));
  optnFastWar.checked = war.State().warSpeed != 100;
  chkFast.SetValue(Checked(war.State().warSpeed != 100));
  mnuDiceFast.checked = war.State().diceInterval != 300;
  chkFastDice.SetValue(Checked(war.State().diceInterval != 300));
  optnBrdrClr.checked = war.State().borderShowsColor;
  chkBorder.SetValue(Checked(war.State().borderShowsColor));
  showingOptions_ = false;
}

}  // namespace kavlor
