// The deck, the award of a card, the hands, and the hand of the army on turn
// shown in the card box.

#include "game/war/vb_math.h"
#include "game/war/war.h"

#include "runtime/forbidden.h"

namespace kavlor {

void War::ClearHands() {
  for (Int16 k = 1; k <= kArmies; ++k) {
    armies[k].hand.fill(kNoCard);
    armies[k].handFree.fill(true);
  }
  RebuildDeck();
}

// The full deck less the cards in hands: traded cards come back only here.
void War::RebuildDeck() {
  deckCount = {0, 14, 14, 14, 2};
  for (Int16 k = 1; k <= kArmies; ++k)
    for (Int16 card : armies[k].hand)
      if (card != kNoCard) --deckCount[card];
}

void War::AwardCard() {
  if (cardMode == 0) return;
  rt::Random& random = random_;
  for (int attempt = 0; attempt < 40; ++attempt) {
    const Int16 draw = static_cast<Int16>(Int(random.Next() * 21) + 1);
    const Int16 kind = draw == 11 ? kWild : static_cast<Int16>(Int(random.Next() * 3) + 1);
    if (deckCount[kind] > 0) {
      --deckCount[kind];
      AddCardToHand(kind);
      return;
    }
  }
  bool humanInWar = false;
  for (Int16 k = 1; k <= kArmies; ++k)
    if (armies[k].kind == kHuman && BaseReinforcement(k) > 0) humanInWar = true;
  if (humanInWar) view_->Message("Re-shuffling used Zarvo cards.", "Kavlor");
  RebuildDeck();
  const Int16 kind = static_cast<Int16>(Int(random.Next() * 3) + 1);  // never wild after a reshuffle
  --deckCount[kind];
  AddCardToHand(kind);
}

void War::AddCardToHand(Int16 kind) {
  // A full hand cannot take the card; it stays drawn until the next rebuild.
  for (Int16& slot : armies[currentArmy].hand)
    if (slot == kNoCard) {
      slot = kind;
      return;
    }
}

void War::DrawCard(Int16 kind, int slot, bool kept) {
  const bool faceUp = gameState == stCardPanel || cardsOpen;
  cardsShown[slot] = {kind, kept, faceUp};
  view_->CardShown(kind, slot, kept, faceUp);
}

void War::ClearCardBox() {
  cardsShown.fill({});
  view_->CardsCleared();
}

void War::DrawHand() {
  ClearCardBox();
  const ArmyRecord& army = armies[currentArmy];
  for (int slot = 1; slot <= kHandSize && army.hand[slot - 1] != kNoCard; ++slot)
    DrawCard(army.hand[slot - 1], slot, army.handFree[slot - 1]);
}

}  // namespace kavlor
