// How the computer players attack: the defender, the countries that send
// units into the force, and whether to go on after a battle. An attack goes
// out from the base, the country in computerClick when it begins.

#include "game/computer/computer.h"
#include "game/war/vb_math.h"

#include "runtime/forbidden.h"

namespace kavlor {

namespace {
constexpr Int16 kNoneYet = 9999;  // more units than a target of the draws ever holds
}  // namespace

// A random slot of the country's neighbour list, the two end slots half as
// likely as the others.
Int16 Computer::NeighbourDraw(Int16 country) {
  const auto& list = state_.world[country].neighbours;
  int n = 0;
  while (n < kNeighbourSlots && list[n] != 0) ++n;
  const Int16 slot = CInt(war_.Random().Next() * (n - 1) + 1);
  return slot >= 1 && slot <= n ? list[slot - 1] : Int16{0};
}

void Computer::AverageChooseTarget() {
  const Int16 base = state_.computerClick;
  for (int draw = 0; draw < 50; ++draw) {
    const Int16 slot = CInt(war_.Random().Next() * 6 + 1);
    const Int16 n = state_.world[base].neighbours[slot - 1];
    if (n > 0 && state_.owner[n] != state_.currentArmy) {
      ClickCountry(n);
      war_.ComputerChoose(base);
      return;
    }
  }
  FollowUpMove();
  if (state_.gameState == stMoveTarget) return;
  war_.ComputerTimer(false);
  ComputerPass();
}

void Computer::SmartChooseTarget() {
  if (state_.targetContinent != 0) {
    // The placement gathered units to break into this continent.
    if (TargetWeakest()) {
      Note([](ComputerState& n) { n.targetContinent = 0; });
      return;
    }
    const bool found = TargetInContinent();
    Note([](ComputerState& n) { n.targetContinent = 0; });
    if (found) return;
  } else {
    if (TargetInContinent()) return;
    if (TargetWeakest()) return;
  }
  FollowUpMove();
  if (state_.gameState != stMoveTarget) war_.ComputerNext(ComputerStep::Pass);
}

bool Computer::TargetInContinent() {
  const Int16 base = state_.computerClick;
  const Int16 s = state_.units[base];
  const Int16 x = ReferenceSize();
  Int16 best = 0, bestScore = 20, bestUnits = kNoneYet;
  for (int draw = 0; draw < 40; ++draw) {
    const Int16 target = NeighbourDraw(base);
    const Int16 t = state_.units[target];
    if (target <= 0 || state_.owner[target] == state_.currentArmy ||
        war_.ContinentOf(target) != war_.ContinentOf(base))
      continue;
    if (!(s > t + 1 || s > x)) continue;
    if (t - s / 2.0 + 1 > bestUnits) continue;
    const Int16 score = ExposureScore(target);
    if (score <= bestScore) {
      best = target;
      bestScore = score;
      bestUnits = t;
    }
  }
  if (bestUnits >= kNoneYet) return false;
  ClickCountry(best);
  war_.ComputerChoose(base);
  return true;
}

bool Computer::TargetWeakest() {
  const Int16 base = state_.computerClick;
  const Int16 s = state_.units[base];
  const float reserve = static_cast<float>(ReferenceSize()) / state_.cardFactor;
  Int16 best = 0, bestUnits = kNoneYet;
  std::int32_t bar = 0;
  for (int draw = 0; draw < 30; ++draw) {
    const Int16 target = NeighbourDraw(base);
    const Int16 t = state_.units[target];
    if (target <= 0 || state_.owner[target] == state_.currentArmy || t >= s || !(reserve < s)) continue;
    const Int16 k = war_.ContinentOf(target);
    if (state_.targetContinent != 0 && k != state_.targetContinent) continue;
    if (ContinentValue(k, state_.currentArmy, s) < bar) continue;
    // The bar follows every candidate that passed it, best or not.
    bar = ContinentValue(k, state_.currentArmy, s);
    if (t < bestUnits) {
      best = target;
      bestUnits = t;
    }
  }
  if (bar <= 0) return false;
  ClickCountry(best);
  war_.ComputerChoose(base);
  return true;
}

// After the average placement the rate in force is ALL; later in the turn it
// is whatever GatherAttackers set last.
void Computer::AverageChooseAttackers() {
  ClickCountry(state_.computerClick);
  GatherAttackers();
}

// A base in a continent held whole, or attacking out of its continent, keeps a reserve.
void Computer::SmartChooseAttackers() {
  const Int16 base = state_.computerClick;
  const bool held = war_.HoldsContinent(war_.ContinentOf(base));
  const bool other = war_.ContinentOf(base) != war_.ContinentOf(state_.targetCountry);
  const double x = ReferenceSize();
  Int16 rate = kRateAll;
  if (held) {
    rate = CInt(state_.units[base] - x / state_.cardFactor);
  } else if (other) {
    rate = CInt(state_.units[base] - x / (2.0 * state_.cardFactor));
  }
  war_.ComputerSetRate(rate);
  ClickCountry(base);
  GatherAttackers();
}

// Neighbours of the defender that face no other enemy join the attack.
void Computer::GatherAttackers() {
  for (Int16 n : state_.world[state_.targetCountry].neighbours) {
    if (n == 0) break;
    if (HasHostileNeighbour(n, state_.currentArmy, state_.targetCountry)) continue;
    const bool held = war_.HoldsContinent(war_.ContinentOf(n));
    const bool other = war_.ContinentOf(n) != war_.ContinentOf(state_.targetCountry);
    Int16 rate = kRateAll;
    if (held || other) {
      // Units already drawn into the force lower the reference size.
      rate = CInt(state_.units[n] - ReferenceSize() / (2.0 * state_.cardFactor));
      if (rate < 1) rate = 0;
    }
    war_.ComputerSetRate(rate);
    ClickCountry(n);
  }
}

bool Computer::KeepAttacking() const {
  if (state_.owner[state_.targetCountry] != state_.currentArmy) return false;
  const Int16 u = state_.units[state_.targetCountry];
  const Int16 x = ReferenceSize();
  if (u >= x) return true;
  return state_.armies[state_.currentArmy].kind == kSmartComputer && u >= 3 &&
         !war_.HoldsContinent(war_.ContinentOf(state_.targetCountry));
}

}  // namespace kavlor
