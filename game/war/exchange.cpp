// Trading three cards for units: the card panel, picking, the value of a set,
// the exchange, and the demand to trade when a hand is full.

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "game/war/war.h"
#include "runtime/base/number_text.h"
#include "runtime/base/translation.h"

#include "runtime/forbidden.h"

namespace kavlor {

void War::ClickCards(int x) {
  const Happening step(*this, StepOf(CommandKind::ClickCards), x);
  if (Over()) return;
  // While the setup panel is open or the deal runs no turn has begun: opening
  // the panel then would stop the deal and lose the first army's units.
  if (gameState == stSetup || gameState == stIdle) return;
  if (currentArmy == 0 || armies[currentArmy].kind != kHuman) return;
  CardPanelClick(x);
}

// `x` is where the card box was clicked; -1 when no card is pointed at.
void War::CardPanelClick(int x) {
  if (gameState != stCardPanel && gameState != stMustExchange) {
    gameState = stCardPanel;
    ResetCardPicks();
    EnableTurnButtons(false);
    ShowExchangeButtons(true);
    InfoClear();
    InfoPrint(armies[currentArmy].name);
    InfoPrint("");
    InfoPrint("Checking cards", false, true);
    if (!cardsOpen) {
      DrawHand();  // the faces show now; this first click picks nothing
      return;
    }
  } else if (gameState == stMustExchange) {
    gameState = stCardPanel;
    DrawHand();
    return;
  }
  DrawHand();
  TogglePick(x);
}

void War::TogglePick(int x) {
  if (x < 0) return;
  const int slot = x / 46 + 1;
  if (slot > kHandSize || x - 46 * (slot - 1) > 42) return;
  ArmyRecord& army = armies[currentArmy];
  if (army.hand[slot - 1] == kNoCard) return;
  if (army.handFree[slot - 1]) {
    DrawCard(army.hand[slot - 1], slot, false);
    army.handFree[slot - 1] = false;
  } else {
    army.handFree[slot - 1] = true;
    DrawHand();
  }
}

void War::ResetCardPicks() { armies[currentArmy].handFree.fill(true); }

Int16 War::ValueOfSet(Int16 a, Int16 b, Int16 c) const {
  const bool increasing = cardMode == 2;
  const Int16 byKind[4] = {0, 4, 6, 8};
  const int wild = (a == kWild) + (b == kWild) + (c == kWild);
  if (wild > 0) {
    if (increasing) return setValue;
    const bool allDifferent = a != b && b != c && a != c;
    if (allDifferent || wild >= 2) return 10;
    // One wild and a pair: the pair's kind decides.
    const Int16 pair = a == kWild ? b : a;
    return byKind[pair];
  }
  if (a == b && b == c) return increasing ? setValue : byKind[a];
  std::array<Int16, 3> kinds = {a, b, c};
  std::sort(kinds.begin(), kinds.end(), std::greater<>());
  if (kinds == std::array<Int16, 3>{kCavalry, kInfantry, kArtillery}) return increasing ? setValue : 10;
  return 0;
}

std::string War::TradeQuestion(Int16 value) {
  return rt::Tr("Trade cards in for%1units?", {rt::PrintedNumber(value)});
}

Int16 War::PickedSetValue() const {
  const ArmyRecord& army = armies[currentArmy];
  std::vector<Int16> picked;
  for (int slot = 0; slot < kHandSize; ++slot)
    if (!army.handFree[slot]) picked.push_back(army.hand[slot]);
  return picked.size() == 3 ? ValueOfSet(picked[0], picked[1], picked[2]) : Int16{0};
}

void War::DoExchange() {
  if (Over()) return;
  if (ComputerTurnGuard()) return;
  if (gameState == stMustExchange) {
    CardPanelClick(-1);
    return;
  }
  ArmyRecord& army = armies[currentArmy];
  std::vector<Int16> kept, picked;
  for (int slot = 0; slot < kHandSize; ++slot) {
    if (army.handFree[slot]) {
      kept.push_back(army.hand[slot]);
    } else {
      picked.push_back(army.hand[slot]);
      if (picked.size() > 3) return;
    }
  }
  if (picked.size() != 3) return;
  const Int16 value = ValueOfSet(picked[0], picked[1], picked[2]);
  if (value == 0) return;
  if (army.kind == kHuman && !view_->Confirm(TradeQuestion(value), "Kavlor")) return;

  if (setValue < 22) {
    setValue = static_cast<Int16>(setValue + 2);
  } else if (setValue == 22) {
    setValue = 25;
  } else {
    setValue = static_cast<Int16>(setValue + 5);
  }
  if (setValue >= maxCardValue) setValue = maxCardValue;
  ++statistics.armies[currentArmy].setsTraded;
  statistics.armies[currentArmy].cardValue += value;
  // Units drawn into an unfinished attack come back as units to place: the
  // attack is over, and they must not stay in the force as well.
  unitsToPlace = static_cast<Int16>(unitsToPlace + value + attackForce);
  attackForce = 0;
  army.hand.fill(kNoCard);
  std::copy_if(kept.begin(), kept.end(), army.hand.begin(), [](Int16 card) { return card != kNoCard; });
  ResetCardPicks();
  view_->ArmyStripChanged();
  CloseCardPanel();
}

void War::DoCancelCards() {
  if (Over()) return;
  if (ComputerTurnGuard()) return;
  CloseCardPanel();
}

void War::CloseCardPanel() {
  // The panel always leads back to placing, so an attack under way is over:
  // its force comes back as units to place rather than vanishing.
  unitsToPlace = static_cast<Int16>(unitsToPlace + attackForce);
  attackForce = 0;
  gameState = stPlacing;
  ResetCardPicks();
  EnableTurnButtons(unitsToPlace == 0);
  ShowExchangeButtons(false);
  ShowPlacingInfo();
  CheckFullHand();
}

void War::CheckFullHand() {
  ClearCardBox();
  const ArmyRecord& army = armies[currentArmy];
  int held = 0;
  while (held < kHandSize && army.hand[held] != kNoCard) {
    DrawCard(army.hand[held], held + 1, true);
    ++held;
  }
  if (held < kHandSize) return;
  InfoClear();
  InfoPrint("");
  InfoPrint("     You must", false, true, true);
  InfoPrint("  change cards!", false, true, true);
  EnableTurnButtons(false);
  ShowExchangeButtons(true);
  gameState = stMustExchange;
  if (cardsOpen) CardPanelClick(-1);
}

}  // namespace kavlor
