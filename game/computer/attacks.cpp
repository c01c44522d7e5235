// How the computer players attack: the defender, the countries that send
// units into the force, and whether to go on after a battle. An attack goes
// out from the base, the country in computerClick when it begins.

#include "game/model/vb_math.h"
#include "game/model/zarvo_form.h"

#include "runtime/forbidden.h"

// A random slot of the country's neighbour list, the two end slots half as
// likely as the others.
Int16 ZarvoForm1::NeighbourDraw(Int16 country) {
  const auto& list = world[country].neighbours;
  int n = 0;
  while (n < kNeighbourSlots && list[n] != 0) ++n;
  const Int16 slot = CInt(Env().random.Next() * (n - 1) + 1);
  return slot >= 1 && slot <= n ? list[slot - 1] : Int16{0};
}

void ZarvoForm1::AverageChooseTarget() {
  const Int16 base = computerClick;
  for (int draw = 0; draw < 50; ++draw) {
    const Int16 slot = CInt(Env().random.Next() * 6 + 1);
    const Int16 n = world[base].neighbours[slot - 1];
    if (n > 0 && owner[n] != currentArmy) {
      ClickCountry(n);
      computerClick = base;
      return;
    }
  }
  FollowUpMove();
  if (gameState == stMoveTarget) return;
  Timer2.SetEnabled(false);
  ComputerPass();
}

void ZarvoForm1::SmartChooseTarget() {
  if (targetContinent != 0) {
    // The placement gathered units to break into this continent.
    if (TargetWeakest()) {
      targetContinent = 0;
      return;
    }
    const bool found = TargetInContinent();
    targetContinent = 0;
    if (found) return;
  } else {
    if (TargetInContinent()) return;
    if (TargetWeakest()) return;
  }
  FollowUpMove();
  if (gameState != stMoveTarget) gameState = stComputerPass;
}

bool ZarvoForm1::TargetInContinent() {
  const Int16 base = computerClick;
  const Int16 s = units[base];
  const Int16 x = ReferenceSize();
  Int16 best = 0, bestScore = 20, bestUnits = 9999;
  for (int draw = 0; draw < 40; ++draw) {
    const Int16 target = NeighbourDraw(base);
    const Int16 t = units[target];
    if (target <= 0 || owner[target] == currentArmy || ContinentOf(target) != ContinentOf(base)) continue;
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
  computerClick = base;
  return true;
}

bool ZarvoForm1::TargetWeakest() {
  const Int16 base = computerClick;
  const Int16 s = units[base];
  const float reserve = static_cast<float>(ReferenceSize()) / cardFactor;
  Int16 best = 0, bestUnits = 9999;
  std::int32_t bar = 0;
  for (int draw = 0; draw < 30; ++draw) {
    const Int16 target = NeighbourDraw(base);
    const Int16 t = units[target];
    if (target <= 0 || owner[target] == currentArmy || t >= s || !(reserve < s)) continue;
    const Int16 k = ContinentOf(target);
    if (targetContinent != 0 && k != targetContinent) continue;
    if (ContinentValue(k, currentArmy, s) < bar) continue;
    // The bar follows every candidate that passed it, best or not.
    bar = ContinentValue(k, currentArmy, s);
    if (t < bestUnits) {
      best = target;
      bestUnits = t;
    }
  }
  if (bar <= 0) return false;
  ClickCountry(best);
  computerClick = base;
  return true;
}

// After the average placement the rate in force is ALL; later in the turn it
// is whatever GatherAttackers set last.
void ZarvoForm1::AverageChooseAttackers() {
  ClickCountry(computerClick);
  GatherAttackers();
}

// A base in a continent held whole, or attacking out of its continent, keeps a reserve.
void ZarvoForm1::SmartChooseAttackers() {
  const Int16 base = computerClick;
  const bool held = HoldsContinent(ContinentOf(base));
  const bool other = ContinentOf(base) != ContinentOf(targetCountry);
  const double x = ReferenceSize();
  Int16 rate = 9999;
  if (held) {
    rate = CInt(units[base] - x / cardFactor);
  } else if (other) {
    rate = CInt(units[base] - x / (2.0 * cardFactor));
  }
  transferRate = rate;
  ClickCountry(base);
  GatherAttackers();
}

// Neighbours of the defender that face no other enemy join the attack.
void ZarvoForm1::GatherAttackers() {
  for (Int16 n : world[targetCountry].neighbours) {
    if (n == 0) break;
    if (HasHostileNeighbour(n, currentArmy, targetCountry)) continue;
    const bool held = HoldsContinent(ContinentOf(n));
    const bool other = ContinentOf(n) != ContinentOf(targetCountry);
    Int16 rate = 9999;
    if (held || other) {
      // Units already drawn into the force lower the reference size.
      rate = CInt(units[n] - ReferenceSize() / (2.0 * cardFactor));
      if (rate < 1) rate = 0;
    }
    transferRate = rate;
    ClickCountry(n);
  }
}

bool ZarvoForm1::KeepAttacking() const {
  if (owner[targetCountry] != currentArmy) return false;
  const Int16 u = units[targetCountry];
  const Int16 x = ReferenceSize();
  if (u >= x) return true;
  return armies[currentArmy].kind == kSmartComputer && u >= 3 && !HoldsContinent(ContinentOf(targetCountry));
}
