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

}  // namespace kavlor
