// What the expert may see of a war: what a human at its seat sees.

#include "game/computer/expert.h"

#include "runtime/forbidden.h"

namespace kavlor {

WarData SeenBy(const WarData& war, Int16 army) {
  WarData seen = war;
  HideSecretsFrom(seen, army);
  for (auto& shown : seen.cardsShown)
    if (shown.kind != kNoCard && !shown.faceUp && !seen.cardsOpen && seen.currentArmy != army)
      shown = {kHiddenCard, shown.kept, false};
  if (seen.currentArmy != army) static_cast<ComputerState&>(seen) = ComputerState{};
  return seen;
}

WarData GuessedBy(const WarData& war, Int16 army) {
  WarData guess = SeenBy(war, army);
  // Every card it has not seen may come: the whole deck less the cards in view.
  guess.deckCount = {0, 14, 14, 14, 2};
  for (ArmyRecord& other : guess.armies)
    for (Int16& card : other.hand) {
      if (card == kHiddenCard) card = kNoCard;  // no card in particular; its own turn never reads them
      if (card != kNoCard) --guess.deckCount[card];
    }
  return guess;
}

}  // namespace kavlor
