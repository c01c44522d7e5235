// The computer players' moves: once the attacks are over, the units standing
// idle in a country conquered inside the army's own land go to the front, by
// the same Move button and clicks a human uses.

#include "game/computer/bookkeeping.h"
#include "game/model/vb_math.h"
#include "game/model/zarvo_form.h"

#include "runtime/forbidden.h"

// The last target, whatever its age, decides: it may be left over from an
// earlier attack or turn.
void ZarvoForm1::FollowUpMove() {
  if (targetCountry == 0) {
    gameState = stComputerPass;
    return;
  }
  if (owner[targetCountry] == currentArmy && units[targetCountry] > 1 &&
      !HasHostileNeighbour(targetCountry, currentArmy, 0))
    StartComputerMove();
}

void ZarvoForm1::StartComputerMove() {
  Timer2.SetInterval(13 * warSpeed);
  Timer2.SetEnabled(true);
  const ComputerActing acting(computerActing);
  cmdMove_Click();
}

void ZarvoForm1::ChooseMoveDestination() {
  const Int16 s = targetCountry;
  Timer2.SetInterval(10 * warSpeed);
  nextDestination = 0;
  // The destination click overwrites targetCountry.
  sourceCountry = s;
  if (units[s] < 2) {
    ComputerPass();
    return;
  }
  Int16 first = 0, last = 0;
  for (Int16 n : world[s].neighbours) {
    if (n == 0) break;
    if (!HasHostileNeighbour(n, currentArmy, s)) continue;
    if (first == 0) first = n;
    last = n;
  }
  if (first == last) first = 0;
  nextDestination = first;
  if (nextDestination != 0) {
    // Two fronts: half to each, by two transfers the driver makes.
    moveAmount = CInt(units[s] / 2.0);
    ClickCountry(last);
    return;
  }
  if (last != 0) {
    ClickCountry(last);
    return;
  }
  for (Int16 n : world[s].neighbours) {
    if (n == 0) break;
    if (IsBorderCountry(n)) {
      ClickCountry(n);
      return;
    }
  }
  if (s == 42) {
    // The move handler must be able to take one of the two, or the step
    // would come back at every tick.
    auto accepted = [this](Int16 c) { return owner[c] == currentArmy && BordersArmy(c, currentArmy); };
    if (accepted(40) || accepted(41)) {
      ClickCountry(static_cast<Int16>(Int(2 * Env().random.Next()) + 40));
      moveOn = true;
      return;
    }
  }
  ComputerPass();
}

void ZarvoForm1::ClickMoveSource() {
  const Int16 s = sourceCountry;
  computerClick = s;
  if (nextDestination != 0) {
    Map1_Click();  // at the rate the driver has just set
    sourceCountry = s;
    return;
  }
  // Only the panel shows ALL; the rate in force moves.
  SelectRateAll();
  Map1_Click();
}
