// The computer players trade a set whenever their hand holds one, at the
// start of the turn, and ask nobody first. The hand is sorted in dice[1] to
// dice[5]; no dice are thrown between the check and the pick that reads it.

#include "game/computer/bookkeeping.h"
#include "game/model/zarvo_form.h"

#include "runtime/forbidden.h"

void ZarvoForm1::ComputerCardCheck() {
  ResetCardPicks();
  const ArmyRecord& army = armies[currentArmy];
  int count = 0;
  for (int slot = 1; slot <= kHandSize; ++slot) {
    dice[slot] = army.hand[slot - 1];
    if (dice[slot] > 0) ++count;
  }
  if (count < 3) {
    gameState = stPlacing;
    return;
  }
  SortDice(1, count);
  auto found = [this](int start) {
    dice[kSetStart] = static_cast<Int16>(start);
    gameState = stComputerPickCards;
    ShowCheckingCards();
  };
  // A wild card and the two highest others.
  if (dice[1] == kWild) return found(1);
  for (int c = 1; c <= count - 2; ++c)
    if (dice[c] == dice[c + 1] && dice[c + 1] == dice[c + 2]) return found(c);
  // One of each kind: drop the duplicates and see whether three kinds remain.
  int distinct = count;
  for (int j = 1; j <= count - 1; ++j) {
    if (dice[j] == dice[j + 1]) {
      dice[j] = 0;
      --distinct;
    }
  }
  if (distinct < 3) return;
  SortDice(1, count);
  if (dice[1] != dice[2] && dice[2] != dice[3] && dice[1] != dice[3]) found(1);
}

void ZarvoForm1::ShowCheckingCards() {
  pctInfo.Cls();
  InfoPrint(armies[currentArmy].name);
  InfoPrint("");
  InfoPrint("Checking cards", rt::PrintEnd::NewLine, true);
}

void ZarvoForm1::PickCardsForSet() {
  ArmyRecord& army = armies[currentArmy];
  const int start = dice[kSetStart];
  for (int i = start; i <= start + 2; ++i) {
    const Int16 card = dice[i];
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
