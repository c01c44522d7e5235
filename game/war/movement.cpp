// Moving units between the army's own countries, under the supply-line rule
// when it is on.

#include "game/war/war.h"
#include "game/war/world_names.h"

#include "runtime/forbidden.h"

namespace kavlor {

void War::DoMove() {
  if (Over()) return;
  if (ComputerTurnGuard()) return;
  mayAttack = false;  // the first move ends the attacks of the turn
  gameState = stMoveTarget;
  EnableAttack(false);
  InfoClear();
  InfoPrint(rt::Tr("%1moves ", {armies[currentArmy].name}), true);
  InfoPrint("to ", false, true);
  for (int i = 0; i < 4; ++i) InfoPrint("");
  InfoPrint("<Click destination country>");
}

void War::PickMoveTarget(Int16 country) {
  if (owner[country] != currentArmy || !BordersArmy(country, currentArmy)) return;
  targetCountry = country;
  InfoClear();
  InfoPrint(rt::Tr("%1moves to ", {armies[currentArmy].name}));
  InfoPrint(CountryName(country, world[country].name), true);
  InfoPrint(" from ", false, true);
  InfoPrint("");
  InfoPrint("");
  InfoPrint("<Click source country>");
  gameState = stMoveSource;
}

void War::PickMoveSource(Int16 country) {
  if (country == targetCountry) {
    DoMove();  // start over with a new destination
    return;
  }
  if (owner[country] != currentArmy || !AreNeighbours(targetCountry, country) || units[country] == 1) return;
  sourceCountry = country;
  gameState = stMoving;
  TransferUnits();
}

void War::PickMoreSource(Int16 country) {
  if (country == targetCountry) {
    DoMove();
    return;
  }
  if (owner[country] != currentArmy || !AreNeighbours(targetCountry, country)) return;
  sourceCountry = country;
  TransferUnits();
}

void War::TransferUnits() {
  Int16 amount = transferRate;
  if (limitSupplyLines) amount = LimitSupply(amount);
  const Int16 available = units[sourceCountry];
  if (available - amount <= 1) amount = static_cast<Int16>(available - 1);  // a country always keeps one unit
  MoveUnits(amount);
  InfoClear();
  InfoPrint(rt::Tr("%1moves to ", {armies[currentArmy].name}));
  InfoPrint(rt::Tr("%1 from", {CountryName(targetCountry, world[targetCountry].name)}));
  InfoPrint(rt::Tr("%1.", {CountryName(sourceCountry, world[sourceCountry].name)}));
  InfoPrint("");
  InfoPrint(units[sourceCountry] >= 2 ? "<Click source country>" : "");
  InfoPrint("<Click destination country>");
}

// Units make one free step from a country not supplied this turn; a country
// supplied from there passes on 5 at most; beyond that single units only.
Int16 War::LimitSupply(Int16 amount) {
  const Int16 s = sourceCountry, t = targetCountry;
  if (supplyMark[s] == 0) {
    if (supplyMark[t] == 0) supplyMark[t] = 1;
    return amount;
  }
  if (supplyMark[s] == 1) {
    if (supplyMark[t] < 2) supplyMark[t] = 2;
    if (supplyMoved[s] + amount >= 5) {
      const Int16 allowed = static_cast<Int16>(5 - supplyMoved[s]);
      supplyMoved[s] = 5;
      supplyMark[s] = 2;
      return allowed;
    }
    supplyMoved[s] = static_cast<Int16>(supplyMoved[s] + amount);
    return amount;
  }
  if (supplyMark[t] < 2) {
    supplyMark[t] = 2;
    return 1;
  }
  return 0;
}

void War::MoveUnits(Int16 amount) {
  const Int16 source = static_cast<Int16>(units[sourceCountry] - amount);
  const Int16 target = static_cast<Int16>(units[targetCountry] + amount);
  ChangeCountryUnits(sourceCountry, source);
  ChangeCountryUnits(targetCountry, target);
}

void War::ClearSupplyMarks() {
  supplyMark.fill(0);
  supplyMoved.fill(0);
}

}  // namespace kavlor
