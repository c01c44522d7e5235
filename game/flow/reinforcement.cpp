// The start of a turn: how many units an army receives, the placing texts,
// and the placing click.

#include <algorithm>

#include "game/model/zarvo_form.h"

#include "runtime/forbidden.h"

// Counts the army's countries and gives a third of them, rounded down, but at least 3: 1 to 11
// countries give 3, 12 give 4. Only an army without a country gets 0, and callers use that 0 as
// the sign that it is beaten.
Int16 ZarvoForm1::BaseReinforcement(Int16 army) const {
  // The count starts one past begin() because slot 0 belongs to no country.
  const auto held = static_cast<Int16>(std::count(owner.begin() + 1, owner.begin() + 1 + kCountries, army));
  if (held == 0) return 0;
  return std::max<Int16>(static_cast<Int16>(held / 3), 3);
}

Int16 ZarvoForm1::ContinentBonus() const {
  Int16 bonus = 0;
  for (Int16 k = 1; k <= kContinents; ++k)
    if (HoldsContinent(k)) bonus = static_cast<Int16>(bonus + continents[k].bonus);
  return bonus;
}

Int16 ZarvoForm1::ReinforcementCount() const {
  const Int16 base = BaseReinforcement(currentArmy);
  // An army without a country stays at 0 whatever the bonus, because NextArmy passes over an army
  // whose count is 0.
  return base == 0 ? 0 : static_cast<Int16>(base + ContinentBonus());
}

void ZarvoForm1::ShowPlacingInfo(bool firstTurn) {
  pctInfo.SetBackColor(armies[currentArmy].color);
  if (borderShowsColor) backColor = armies[currentArmy].color;
  PrintPlacingText(firstTurn);
}

void ZarvoForm1::PrintPlacingText(bool firstTurn) {
  const std::string& name = armies[currentArmy].name;
  pctInfo.Cls();
  InfoPrint(firstTurn ? Trimmed(name) + "'s turn." : name);
  InfoPrint("You have ", rt::PrintEnd::Continue);
  pctInfo.PrintNumber(unitsToPlace, rt::PrintEnd::Continue);
  InfoPrint(unitsToPlace < 2 ? " unit  to place." : " units to place.");
  InfoPrint("");
  InfoPrint("");
  InfoPrint("");
  InfoPrint("<Click destination country>");
}

// Places one click's worth of units on an own country; a click on any other country does nothing.
// When the last unit is down, the turn moves on by itself.
void ZarvoForm1::PlaceUnits(Int16 country) {
  if (owner[country] != currentArmy) return;
  Int16 placed = transferRate;
  // Never places more than are left: with 3 left and a rate of 5, 3 - 5 is below 0 and the 3 are
  // placed.
  if (unitsToPlace - placed <= 0) placed = unitsToPlace;
  unitsToPlace = static_cast<Int16>(unitsToPlace - placed);
  ChangeCountryUnits(country, static_cast<Int16>(units[country] + placed));
  if (unitsToPlace > 0) {
    PrintPlacingText(false);
    return;
  }
  EnableTurnButtons(true);
  pctInfo.Cls();
  InfoPrint(armies[currentArmy].name);
  if (armies[currentArmy].kind != kHuman) {
    gameState = stIdle;  // the computer driver goes on from here
  } else {
    // A human goes straight on to attacking, as if the button had been pressed.
    cmdAttack_Click();
  }
}
