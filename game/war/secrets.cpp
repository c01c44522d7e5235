// What of a war is secret from an army: the others' hands and missions, and
// the deck's make-up.

#include "game/war/war.h"

#include "runtime/forbidden.h"

namespace kavlor {

void HideSecretsFrom(WarData& war, Int16 army) {
  for (Int16 k = 1; k <= kArmies; ++k) {
    if (k == army) continue;
    ArmyRecord& other = war.armies[k];
    if (!war.cardsOpen)
      for (Int16& card : other.hand)
        if (card != kNoCard) card = kHiddenCard;
    other.handFree.fill(true);
    other.mission = 0;
  }
  war.deckCount.fill(0);
  for (MissionRecord& mission : war.missions) mission.available = true;
}

void HideScreenSecretsFrom(WarData& war, Int16 army) {
  HideSecretsFrom(war, army);
  for (int slot = 1; slot <= kHandSize; ++slot) {
    ScreenState::ShownCard& shown = war.cardsShown[slot];
    const bool own = war.currentArmy == army && shown.faceUp;
    if (shown.kind != kNoCard && !own && !war.cardsOpen) shown = {kHiddenCard, shown.kept, false};
  }
  war.sortedHand.fill(kNoCard);
}

}  // namespace kavlor
