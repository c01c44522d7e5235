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
  if (state_.targetCountry == 0) {
    war_.ComputerNext(ComputerStep::Pass);
    return;
  }
  if (state_.owner[state_.targetCountry] == state_.currentArmy && state_.units[state_.targetCountry] > 1 &&
      !HasHostileNeighbour(state_.targetCountry, state_.currentArmy, 0))
    StartComputerMove();
}

void Computer::StartComputerMove() {
  war_.ComputerPace(13 * state_.warSpeed);
  war_.ComputerTimer(true);
  war_.ComputerPress(CommandKind::Move);
}

void Computer::ChooseMoveDestination() {
  const Int16 s = state_.targetCountry;
  war_.ComputerPace(10 * state_.warSpeed);
  Note([](ComputerState& n) { n.nextDestination = 0; });
  // The destination click overwrites targetCountry.
  war_.ComputerMoveFrom(s);
  if (state_.units[s] < 2) {
    ComputerPass();
    return;
  }
  Int16 first = 0, last = 0;
  for (Int16 n : state_.world[s].neighbours) {
    if (n == 0) break;
    if (!HasHostileNeighbour(n, state_.currentArmy, s)) continue;
    if (first == 0) first = n;
    last = n;
  }
  if (first == last) first = 0;
  Note([first](ComputerState& n) { n.nextDestination = first; });
  if (state_.nextDestination != 0) {
    // Two fronts: half to each, by two transfers the driver makes.
    const Int16 half = CInt(state_.units[s] / 2.0);
    Note([half](ComputerState& n) { n.moveAmount = half; });
    ClickCountry(last);
    return;
  }
  if (last != 0) {
    ClickCountry(last);
    return;
  }
  for (Int16 n : state_.world[s].neighbours) {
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
      return state_.owner[c] == state_.currentArmy && war_.BordersArmy(c, state_.currentArmy);
    };
    if (accepted(40) || accepted(41)) {
      ClickCountry(static_cast<Int16>(Int(2 * war_.Random().Next()) + 40));
      Note([](ComputerState& n) { n.moveOn = true; });
      return;
    }
  }
  ComputerPass();
}

void Computer::ClickMoveSource() {
  const Int16 s = state_.sourceCountry;
  if (state_.nextDestination != 0) {
    ClickCountry(s);  // at the rate the driver has just set
    war_.ComputerMoveFrom(s);
    return;
  }
  war_.ComputerChoose(s);
  // Only the panel shows ALL; the rate in force moves.
  war_.ComputerShowRateAll();
  war_.ComputerClick(s);
}

}  // namespace kavlor
