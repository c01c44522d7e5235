// The computer players' moves: once the attacks are over, the units standing
// idle in a country conquered inside the army's own land go to the front, by
// the same Move command and choices of countries a human makes.

#include "game/computer/computer.h"
#include "game/war/vb_math.h"

#include "runtime/forbidden.h"

namespace kavlor {

// The last target, whatever its age, decides: it may be left over from an
// earlier attack or turn.
void Computer::FollowUpMove() {
  if (war_.targetCountry == 0) {
    war_.gameState = stComputerPass;
    return;
  }
  if (war_.owner[war_.targetCountry] == war_.currentArmy && war_.units[war_.targetCountry] > 1 &&
      !HasHostileNeighbour(war_.targetCountry, war_.currentArmy, 0))
    StartComputerMove();
}

void Computer::StartComputerMove() {
  war_.timer2.SetInterval(13 * war_.warSpeed);
  war_.timer2.SetEnabled(true);
  const ComputerActing acting(war_.computerActing);
  war_.Move();
}

void Computer::ChooseMoveDestination() {
  const Int16 s = war_.targetCountry;
  war_.timer2.SetInterval(10 * war_.warSpeed);
  war_.nextDestination = 0;
  // The destination click overwrites targetCountry.
  war_.sourceCountry = s;
  if (war_.units[s] < 2) {
    ComputerPass();
    return;
  }
  Int16 first = 0, last = 0;
  for (Int16 n : war_.world[s].neighbours) {
    if (n == 0) break;
    if (!HasHostileNeighbour(n, war_.currentArmy, s)) continue;
    if (first == 0) first = n;
    last = n;
  }
  if (first == last) first = 0;
  war_.nextDestination = first;
  if (war_.nextDestination != 0) {
    // Two fronts: half to each, by two transfers the driver makes.
    war_.moveAmount = CInt(war_.units[s] / 2.0);
    ClickCountry(last);
    return;
  }
  if (last != 0) {
    ClickCountry(last);
    return;
  }
  for (Int16 n : war_.world[s].neighbours) {
    if (n == 0) break;
    if (IsBorderCountry(n)) {
      ClickCountry(n);
      return;
    }
  }
  if (s == 42) {
    // The move handler must be able to take one of the two, or the step
    // would come back at every tick.
    auto accepted = [this](Int16 c) {
      return war_.owner[c] == war_.currentArmy && war_.BordersArmy(c, war_.currentArmy);
    };
    if (accepted(40) || accepted(41)) {
      ClickCountry(static_cast<Int16>(Int(2 * war_.Random().Next()) + 40));
      war_.moveOn = true;
      return;
    }
  }
  ComputerPass();
}

void Computer::ClickMoveSource() {
  const Int16 s = war_.sourceCountry;
  war_.computerClick = s;
  if (war_.nextDestination != 0) {
    war_.ClickMap(s);  // at the rate the driver has just set
    war_.sourceCountry = s;
    return;
  }
  // Only the panel shows ALL; the rate in force moves.
  war_.SelectRateAll();
  war_.ClickMap(s);
}

}  // namespace kavlor
