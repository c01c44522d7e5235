// The start of a turn: how many units an army receives, the placing texts,
// and the placing click.

#include <algorithm>

#include "game/war/war.h"
#include "runtime/base/number_text.h"
#include "runtime/base/translation.h"

#include "runtime/forbidden.h"

namespace kavlor {

// Works out the units an army receives at the start of its turn, shows them, and places them click
// by click. NextArmy stores ReinforcementCount in unitsToPlace, and PlaceUnits brings that down to
// zero before the turn goes on. A count of zero makes NextArmy skip the army, so it must stand
// only for an army without countries.
Int16 War::BaseReinforcement(Int16 army) const {
  // Countries are numbered from 1, so the count passes over entry 0.
  const auto held = static_cast<Int16>(std::count(owner.begin() + 1, owner.begin() + 1 + kCountries, army));
  if (held == 0) return 0;
  // 14 countries give 4 units; 5 would give 1, raised to the minimum of 3.
  return std::max<Int16>(static_cast<Int16>(held / 3), 3);
}

Int16 War::ContinentBonus() const {
  Int16 bonus = 0;
  for (Int16 k = 1; k <= kContinents; ++k)
    if (HoldsContinent(k)) bonus = static_cast<Int16>(bonus + continents[k].bonus);
  return bonus;
}

Int16 War::ReinforcementCount() const {
  const Int16 base = BaseReinforcement(currentArmy);
  // The base alone decides whether the army is still in the war.
  return base == 0 ? 0 : static_cast<Int16>(base + ContinentBonus());
}

void War::ShowPlacingInfo(bool firstTurn) {
  SetInfoColor(armies[currentArmy].color);
  if (borderShowsColor) SetBorder(armies[currentArmy].color);
  PrintPlacingText(firstTurn);
}

void War::PrintPlacingText(bool firstTurn) {
  const std::string& name = armies[currentArmy].name;
  InfoClear();
  InfoPrint(firstTurn ? rt::Tr("%1's turn.", {Trimmed(name)}) : name);
  InfoPrint(rt::TrN(unitsToPlace < 2, "You have %n unit  to place.", "You have %n units to place.",
                    unitsToPlace, {}, rt::PrintedNumber(unitsToPlace)));
  InfoPrint("");
  InfoPrint("");
  InfoPrint("");
  InfoPrint("<Click destination country>");
}

void War::PlaceUnits(Int16 country) {
  if (owner[country] != currentArmy) return;
  Int16 placed = transferRate;
  // With a rate of 5 and 3 units left, only 3 are placed, so the count never falls below zero
  // here.
  if (unitsToPlace - placed <= 0) placed = unitsToPlace;
  unitsToPlace = static_cast<Int16>(unitsToPlace - placed);
  ChangeCountryUnits(country, static_cast<Int16>(units[country] + placed));
  if (unitsToPlace > 0) {
    PrintPlacingText(false);
    return;
  }
  EnableTurnButtons(true);
  InfoClear();
  InfoPrint(armies[currentArmy].name);
  if (armies[currentArmy].kind != kHuman) {
    gameState = stIdle;  // the computer driver goes on from here
  } else {
    // A human goes straight on to attacking once the last unit is down.
    DoAttack();
  }
}

}  // namespace kavlor
