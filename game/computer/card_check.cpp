// The computer players trade a set whenever their hand holds one, at the
// start of the turn, and ask nobody first. The check sorts a copy of the hand
// and notes where the set begins; the pick that follows reads both.

#include <algorithm>
#include <functional>

#include "game/computer/computer.h"

#include "runtime/forbidden.h"

namespace kavlor {

namespace {
// Highest first, as the dice are sorted.
template <typename Hand>
void SortFirst(Hand& hand, int count) {
  std::sort(hand.begin() + 1, hand.begin() + count + 1, std::greater<>());
}
}  // namespace

void Computer::ComputerCardCheck() {
  war_.ResetCardPicks();
  const ArmyRecord& army = war_.armies[war_.currentArmy];
  int count = 0;
  for (int slot = 1; slot <= kHandSize; ++slot) {
    war_.sortedHand[slot] = army.hand[slot - 1];
    if (war_.sortedHand[slot] > 0) ++count;
  }
  if (count < 3) {
    war_.gameState = stPlacing;
    return;
  }
  SortFirst(war_.sortedHand, count);
  auto found = [this](int start) {
    war_.setStart = static_cast<Int16>(start);
    war_.gameState = stComputerPickCards;
    ShowCheckingCards();
  };
  // A wild card and the two highest others.
  if (war_.sortedHand[1] == kWild) return found(1);
  for (int c = 1; c <= count - 2; ++c)
    if (war_.sortedHand[c] == war_.sortedHand[c + 1] && war_.sortedHand[c + 1] == war_.sortedHand[c + 2])
      return found(c);
  // One of each kind: drop the duplicates and see whether three kinds remain.
  int distinct = count;
  for (int j = 1; j <= count - 1; ++j) {
    if (war_.sortedHand[j] == war_.sortedHand[j + 1]) {
      war_.sortedHand[j] = 0;
      --distinct;
    }
  }
  if (distinct < 3) return;
  SortFirst(war_.sortedHand, count);
  if (war_.sortedHand[1] != war_.sortedHand[2] && war_.sortedHand[2] != war_.sortedHand[3] &&
      war_.sortedHand[1] != war_.sortedHand[3])
    found(1);
}

void Computer::ShowCheckingCards() {
  war_.InfoClear();
  war_.InfoPrint(war_.armies[war_.currentArmy].name);
  war_.InfoPrint("");
  war_.InfoPrint("Checking cards", false, true);
}

void Computer::PickCardsForSet() {
  ArmyRecord& army = war_.armies[war_.currentArmy];
  const int start = war_.setStart;
  for (int i = start; i <= start + 2; ++i) {
    const Int16 card = war_.sortedHand[i];
    for (int slot = 1; slot <= kHandSize; ++slot) {
      if (army.hand[slot - 1] != card || !army.handFree[slot - 1]) continue;
      army.handFree[slot - 1] = false;
      // The card panel's state shows the faces, so the picks appear face up even in a hidden hand.
      const Int16 state = war_.gameState;
      war_.gameState = stCardPanel;
      war_.DrawCard(card, slot, false);
      war_.gameState = state;
      war_.Shown().CardsRefreshed();
      break;
    }
  }
  war_.gameState = stComputerExchange;
  war_.timer2.SetInterval(15 * war_.warSpeed);
}

}  // namespace kavlor
