// The setup panel at work: opening it, its rules, Declare War and Cancel Set Up.

#include <charconv>

#include "game/window/zarvo_form.h"

#include "runtime/forbidden.h"

namespace kavlor {

namespace {
// The number a text box shows; 0 for anything else.
Int16 NumberIn(const rt::TextBox& box) {
  // The whole text must be a number: "12" gives 12, but "12a" stops at the letter and gives 0, as
  // does an empty box.
  const std::string& text = box.Text();
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() ? static_cast<Int16>(value) : 0;
}
}  // namespace

void ZarvoForm1::OpenSetupPanel() {
  // The war opens its setup first, because the controls below are filled from its state.
  war.OpenSetup();
  caption = "Kavlor Set Up";
  Setup.visible = true;
  for (Int16 k = 1; k <= kArmies; ++k)
    plrStrt[k].SetText(std::to_string(war.State().armies[k].startCountries));
  switch (war.State().cardMode) {
    case 0:
      OptionNone.SetValue(true);
      UpDown7.enabled = maxCard.enabled = false;
      break;
    case 1:
      OptionFixed.SetValue(true);
      UpDown7.enabled = maxCard.enabled = false;
      break;
    // The highest card value can be edited only in this mode; SetCardMode keeps the same rule when
    // the player changes it.
    default:
      OptionIncrease.SetValue(true);
      UpDown7.enabled = maxCard.enabled = true;
      break;
  }
  chkHidden.SetValue(war.State().cardsOpen ? rt::kUnchecked : rt::kChecked);
}

void ZarvoForm1::SetCardMode(Int16 mode) {
  // The mode goes to the war at once and not with Declare War: ReadSetupPanel does not set it.
  war.SetCardMode(mode);
  UpDown7.enabled = maxCard.enabled = mode == 2;
  chkHidden.enabled = mode != 0;
}

Int16 ZarvoForm1::StartCountriesShown(Int16 army) const { return NumberIn(plrStrt[army]); }

Int16 ZarvoForm1::SumStartCountries() const {
  Int16 sum = 0;
  for (Int16 k = 1; k <= kArmies; ++k) sum = static_cast<Int16>(sum + StartCountriesShown(k));
  return sum;
}

Int16 ZarvoForm1::CountPlayers() const {
  Int16 players = 0;
  for (Int16 k = 1; k <= kArmies; ++k)
    if (StartCountriesShown(k) > 0) ++players;
  return players;
}

// The six starting counts may sum to 42 at most: a step past that is taken back.
void ZarvoForm1::UpDown_Change(Int16 army) {
  const Int16 sum = SumStartCountries();
  const Int16 value = StartCountriesShown(army);
  // What the other armies leave of the 42: if they hold 30 and this box shows 15, the sum is 45
  // and most is 15 + 42 - 45 = 12.
  const Int16 most = static_cast<Int16>(value + kCountries - sum);
  if (value > most) plrStrt[army].SetText(std::to_string(most));
  rt::PictureBox& box = pctArmyColor[army];
  box.Cls();
  // The box is read again because the count may just have been lowered; the X marks an army that
  // sits the war out.
  if (StartCountriesShown(army) < 1) box.Print(" X");
}

WarSetup ZarvoForm1::ReadSetupPanel() const {
  WarSetup setup;
  for (Int16 k = 1; k <= kArmies; ++k) {
    // The controls count armies from 1, the arrays of WarSetup from 0.
    setup.startCountries[k - 1] = StartCountriesShown(k);
    // The Expert menu item matters only for armies set neither to human nor to the first computer
    // choice; it then applies to all of those alike.
    setup.kinds[k - 1] = optHuman[k].Value()    ? kHuman
                         : optAuto1[k].Value()  ? kAverageComputer
                         : mnuOptExpert.checked ? kExpertComputer
                                                : kSmartComputer;
  }
  setup.maxCardValue = NumberIn(maxCard);
  setup.cardsOpen = chkHidden.Value() == rt::kUnchecked;
  setup.playerOneFirst = optPlr1.Value();
  setup.missions = chkMissions.Value() == rt::kChecked;
  setup.limitSupplyLines = chkLimitMoves.Value() == rt::kChecked;
  setup.fastWar = chkFast.Value() == rt::kChecked;
  setup.fastDice = chkFastDice.Value() == rt::kChecked;
  setup.borderShowsColor = chkBorder.Value() == rt::kChecked;
  return setup;
}

void ZarvoForm1::cmdSetupOk_Click() {
  // Each refusal returns with the panel still open and before the war is declared, so the player
  // can correct the entries and try again.
  if (CountPlayers() <= 1) {
    MsgBox("You need more players than that.", rt::MsgButtons::Ok, "Setup");
    return;
  }
  // UpDown_Change holds the sum down to 42, and this asks for no fewer, so all countries are given
  // out.
  if (SumStartCountries() <= 41) {
    MsgBox("There are still some countries left.", rt::MsgButtons::Ok, "Setup");
    return;
  }
  const WarSetup setup = ReadSetupPanel();
  // The check is optional; when set, it answers with the text to show, or with an empty one to let
  // the war begin.
  if (checkSetup)
    if (const std::string refusal = checkSetup(setup); !refusal.empty()) {
      MsgBox(refusal, rt::MsgButtons::Ok, "Setup");
      return;
    }
  Setup.visible = false;
  caption = "Kavlor";
  TookUpOwnWar();
  war.Declare(setup);
}

void ZarvoForm1::cmdSUPcncl_Click() {
  // The counts in the boxes are not read here, so they do not reach the war this way.
  Setup.visible = false;
  caption = "Kavlor";
  war.CancelSetup();
}

}  // namespace kavlor
