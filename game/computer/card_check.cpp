// The computer players trade a set whenever their hand holds one, at the
// start of the turn, and ask nobody first. The check sorts a copy of the hand
// and notes where the set begins; the pick that follows reads both.

#include <algorithm>
#include <functional>

#include "game/model/zarvo_form.h"

#include "runtime/forbidden.h"

namespace {
// Highest first, as the dice are sorted.
template <typename Hand>
void SortFirst(Hand& hand, int count) {
  std::sort(hand.begin() + 1, hand.begin() + count + 1, std::greater<>());
}
}  // namespace

void ZarvoForm1::ComputerCardCheck() {
  ResetCardPicks();
  const ArmyRecord& army = armies[currentArmy];
  int count = 0;
  for (int slot = 1; slot <= kHandSize; ++slot) {
    sortedHand[slot] = army.hand[slot - 1];
    if (sortedHand[slot] > 0) ++count;
  }
  if (count < 3) {
    gameState = stPlacing;
    return;
  }
  SortFirst(sortedHand, count);
  auto found = [this](int start) {
    setStart = static_cast<Int16>(start);
    gameState = stComputerPickCards;
    ShowCheckingCards();
  };
  // A wild card and the two highest others.
  if (sortedHand[1] == kWild) return found(1);
  for (int c = 1; c <= count - 2; ++c)
    if (sortedHand[c] == sortedHand[c + 1] && sortedHand[c + 1] == sortedHand[c + 2]) return found(c);
  // One of each kind: drop the duplicates and see whether three kinds remain.
  int distinct = count;
  for (int j = 1; j <= count - 1; ++j) {
    if (sortedHand[j] == sortedHand[j + 1]) {
      sortedHand[j] = 0;
      --distinct;
    }
  }
  if (distinct < 3) return;
  SortFirst(sortedHand, count);
  if (sortedHand[1] != sortedHand[2] && sortedHand[2] != sortedHand[3] && sortedHand[1] != sortedHand[3])
    found(1);
}

void ZarvoForm1::ShowCheckingCards() {
  pctInfo.Cls();
  InfoPrint(armies[currentArmy].name);
  InfoPrint("");
  InfoPrint("Checking cards", rt::PrintEnd::NewLine, true);
}

void ZarvoForm1::PickCardsForSet() {
  ArmyRecord& army = armies[currentArmy];
  const int start = setStart;
  for (int i = start; i <= start + 2; ++i) {
    const Int16 card = sortedHand[i];
    for (int slot = 1; slot <= kHandSize; ++slot) {
      if (army.hand[slot - 1] != card || !army.handFree[slot - 1]) continue;
      army.handFree[slot - 1] = false;
      // The card panel's state shows the faces, so the picks appear face up even in a hidden hand.
      const Int16 state = gameState;
      gameState = stCardPanel;
      DrawCard(card, slot, false);
      gameState = state;
      pctCards.Refresh();
      break;
    }
  }
  gameState = stComputerExchange;
  Timer2.SetInterval(15 * warSpeed);
}
