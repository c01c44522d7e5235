// How the computer players attack: the defender, the countries that send
// units into the force, and whether to go on after a battle. An attack goes
// out from the base, the country in computerClick when it begins.

#include "game/computer/computer.h"
#include "game/war/vb_math.h"

#include "runtime/forbidden.h"

namespace kavlor {

// A random slot of the country's neighbour list, the two end slots half as
// likely as the others.
Int16 Computer::NeighbourDraw(Int16 country) {
  const auto& list = war_.world[country].neighbours;
  int n = 0;
  while (n < kNeighbourSlots && list[n] != 0) ++n;
  const Int16 slot = CInt(war_.Random().Next() * (n - 1) + 1);
  return slot >= 1 && slot <= n ? list[slot - 1] : Int16{0};
}

void Computer::AverageChooseTarget() {
  const Int16 base = war_.computerClick;
  for (int draw = 0; draw < 50; ++draw) {
    const Int16 slot = CInt(war_.Random().Next() * 6 + 1);
    const Int16 n = war_.world[base].neighbours[slot - 1];
    if (n > 0 && war_.owner[n] != war_.currentArmy) {
      ClickCountry(n);
      war_.computerClick = base;
      return;
    }
  }
  FollowUpMove();
  if (war_.gameState == stMoveTarget) return;
  war_.timer2.SetEnabled(false);
  ComputerPass();
}

void Computer::SmartChooseTarget() {
  if (war_.targetContinent != 0) {
    // The placement gathered units to break into this continent.
    if (TargetWeakest()) {
      war_.targetContinent = 0;
      return;
    }
    const bool found = TargetInContinent();
    war_.targetContinent = 0;
    if (found) return;
  } else {
    if (TargetInContinent()) return;
    if (TargetWeakest()) return;
  }
  FollowUpMove();
  if (war_.gameState != stMoveTarget) war_.gameState = stComputerPass;
}

bool Computer::TargetInContinent() {
  const Int16 base = war_.computerClick;
  const Int16 s = war_.units[base];
  const Int16 x = ReferenceSize();
  Int16 best = 0, bestScore = 20, bestUnits = 9999;
  for (int draw = 0; draw < 40; ++draw) {
    const Int16 target = NeighbourDraw(base);
    const Int16 t = war_.units[target];
    if (target <= 0 || war_.owner[target] == war_.currentArmy ||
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
  if (bestUnits > 9998) return false;
  ClickCountry(best);
  war_.computerClick = base;
  return true;
}

bool Computer::TargetWeakest() {
  const Int16 base = war_.computerClick;
  const Int16 s = war_.units[base];
  const float reserve = static_cast<float>(ReferenceSize()) / war_.cardFactor;
  Int16 best = 0, bestUnits = 9999;
  std::int32_t bar = 0;
  for (int draw = 0; draw < 30; ++draw) {
    const Int16 target = NeighbourDraw(base);
    const Int16 t = war_.units[target];
    if (target <= 0 || war_.owner[target] == war_.currentArmy || t >= s || !(reserve < s)) continue;
    const Int16 k = war_.ContinentOf(target);
    if (war_.targetContinent != 0 && k != war_.targetContinent) continue;
    if (ContinentValue(k, war_.currentArmy, s) < bar) continue;
    // The bar follows every candidate that passed it, best or not.
    bar = ContinentValue(k, war_.currentArmy, s);
    if (t < bestUnits) {
      best = target;
      bestUnits = t;
    }
  }
  if (bar <= 0) return false;
  ClickCountry(best);
  war_.computerClick = base;
  return true;
}

// After the average placement the rate in force is ALL; later in the turn it
// is whatever GatherAttackers set last.
void Computer::AverageChooseAttackers() {
  ClickCountry(war_.computerClick);
  GatherAttackers();
}

// A base in a continent held whole, or attacking out of its continent, keeps a reserve.
void Computer::SmartChooseAttackers() {
  const Int16 base = war_.computerClick;
  const bool held = war_.HoldsContinent(war_.ContinentOf(base));
  const bool other = war_.ContinentOf(base) != war_.ContinentOf(war_.targetCountry);
  const double x = ReferenceSize();
  Int16 rate = 9999;
  if (held) {
    rate = CInt(war_.units[base] - x / war_.cardFactor);
  } else if (other) {
    rate = CInt(war_.units[base] - x / (2.0 * war_.cardFactor));
  }
  war_.transferRate = rate;
  ClickCountry(base);
  GatherAttackers();
}

// Neighbours of the defender that face no other enemy join the attack.
void Computer::GatherAttackers() {
  for (Int16 n : war_.world[war_.targetCountry].neighbours) {
    if (n == 0) break;
    if (HasHostileNeighbour(n, war_.currentArmy, war_.targetCountry)) continue;
    const bool held = war_.HoldsContinent(war_.ContinentOf(n));
    const bool other = war_.ContinentOf(n) != war_.ContinentOf(war_.targetCountry);
    Int16 rate = 9999;
    if (held || other) {
      // Units already drawn into the force lower the reference size.
      rate = CInt(war_.units[n] - ReferenceSize() / (2.0 * war_.cardFactor));
      if (rate < 1) rate = 0;
    }
    war_.transferRate = rate;
    ClickCountry(n);
  }
}

bool Computer::KeepAttacking() const {
  if (war_.owner[war_.targetCountry] != war_.currentArmy) return false;
  const Int16 u = war_.units[war_.targetCountry];
  const Int16 x = ReferenceSize();
  if (u >= x) return true;
  return war_.armies[war_.currentArmy].kind == kSmartComputer && u >= 3 &&
         !war_.HoldsContinent(war_.ContinentOf(war_.targetCountry));
}

}  // namespace kavlor
