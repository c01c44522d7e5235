// What the expert may see of a war: what a human at its seat sees.

#include "game/computer/expert.h"

#include "runtime/forbidden.h"

namespace kavlor {

WarData SeenBy(const WarData& war, Int16 army) {
  WarData seen = war;
  for (Int16 k = 1; k <= kArmies; ++k) {
    if (k == army) continue;
    ArmyRecord& other = seen.armies[k];
    if (!seen.cardsOpen)
      for (Int16& card : other.hand)
        if (card != kNoCard) card = kHiddenCard;
    other.handFree.fill(true);
    other.mission = 0;
  }
  for (auto& shown : seen.cardsShown)
    if (shown.kind != kNoCard && !shown.faceUp && !seen.cardsOpen && seen.currentArmy != army)
      shown = {kHiddenCard, shown.kept, false};
  seen.deckCount.fill(0);
  for (MissionRecord& mission : seen.missions) mission.available = true;
  if (seen.currentArmy != army) static_cast<ComputerState&>(seen) = ComputerState{};
  return seen;
}

}  // namespace kavlor
