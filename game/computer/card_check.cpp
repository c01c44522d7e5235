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
  war_.ComputerCheckCards();
  const ArmyRecord& army = state_.armies[state_.currentArmy];
  ComputerState notes = state_;
  auto& sorted = notes.sortedHand;
  int count = 0;
  for (int slot = 1; slot <= kHandSize; ++slot) {
    sorted[slot] = army.hand[slot - 1];
    if (sorted[slot] > 0) ++count;
  }
  if (count < 3) {
    war_.ComputerKeep(notes);
    war_.ComputerNext(ComputerStep::Place);
    return;
  }
  SortFirst(sorted, count);
  auto found = [&](int start) {
    notes.setStart = static_cast<Int16>(start);
    war_.ComputerKeep(notes);
    war_.ComputerNext(ComputerStep::PickCards);
  };
  // A wild card and the two highest others.
  if (sorted[1] == kWild) return found(1);
  for (int c = 1; c <= count - 2; ++c)
    if (sorted[c] == sorted[c + 1] && sorted[c + 1] == sorted[c + 2]) return found(c);
  // One of each kind: drop the duplicates and see whether three kinds remain.
  int distinct = count;
  for (int j = 1; j <= count - 1; ++j) {
    if (sorted[j] == sorted[j + 1]) {
      sorted[j] = 0;
      --distinct;
    }
  }
  war_.ComputerKeep(notes);
  if (distinct < 3) return;
  SortFirst(sorted, count);
  war_.ComputerKeep(notes);
  if (sorted[1] != sorted[2] && sorted[2] != sorted[3] && sorted[1] != sorted[3]) found(1);
}

void Computer::PickCardsForSet() {
  const ArmyRecord& army = state_.armies[state_.currentArmy];
  const int start = state_.setStart;
  for (int i = start; i <= start + 2; ++i) {
    const Int16 card = state_.sortedHand[i];
    for (int slot = 1; slot <= kHandSize; ++slot) {
      if (army.hand[slot - 1] != card || !army.handFree[slot - 1]) continue;
      war_.ComputerPickCard(slot);
      break;
    }
  }
  war_.ComputerNext(ComputerStep::Exchange);
  war_.ComputerPace(15 * state_.warSpeed);
}

}  // namespace kavlor
