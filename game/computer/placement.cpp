// Where the computer players put their reinforcements. The average player
// puts them all on one random country that borders an enemy; the smart one
// first shores up the borders of the continents it holds, then builds up in
// or next to the continent worth most to it.

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "game/computer/computer.h"
#include "game/war/vb_math.h"

#include "runtime/forbidden.h"

namespace kavlor {

void Computer::PlaceAll(Int16 country) { war_.ComputerPlaceAll(country); }

void Computer::PlaceWithRate(Int16 country, Int16 rate) { war_.ComputerPlace(country, rate); }

void Computer::RandomPlacement() {
  for (int draw = 0; draw < 500; ++draw) {
    const Int16 c = CInt(war_.Random().Next() * 41 + 1);
    if (state_.owner[c] == state_.currentArmy && HasHostileNeighbour(c, state_.currentArmy, 0)) {
      PlaceAll(c);
      return;
    }
  }
}

void Computer::SmartPlacement() {
  std::vector<Int16> needy;
  Int16 best = 0, bestNeed = 0;
  for (Int16 k : state_.continentOrder) {
    if (!war_.HoldsContinent(k)) continue;
    for (int i = 1; i <= kBorderSlots; ++i) {
      const Int16 b = state_.continents[k].borders[i - 1];
      if (b == 0) break;
      const Int16 threat = StrongestThreat(k, i);
      Int16 need = 0;
      if (state_.units[b] >= ReferenceSize() + 1) {
        need = static_cast<Int16>(threat - state_.units[b]);
        if (need < 1) need = 0;
      } else if (IsSheltered(b)) {
        need = 0;
      } else {
        // Weakly held: needy whatever the threat.
        need = static_cast<Int16>(
            Int(state_.setValue / static_cast<double>(state_.cardFactor) + AverageUnits()) + 1);
      }
      if (need == 0) continue;
      needy.push_back(b);
      if (best == 0 || bestNeed < need) {
        best = b;
        bestNeed = need;
      }
    }
  }
  if (best == 0) {
    PlaceRemainder();
    return;
  }
  // At most half goes to the borders: a fifth of it to the neediest, the rest shared.
  const Int16 half = Int(state_.unitsToPlace / 2.0);
  const Int16 top = CInt(half / 5.0);
  PlaceWithRate(best, top);
  const Int16 rest = static_cast<Int16>(half - top);
  const auto count = static_cast<Int16>(std::min<std::size_t>(needy.size(), static_cast<std::size_t>(rest)));
  if (count > 0) {
    const Int16 rate = Int(static_cast<double>(rest) / count);
    for (Int16 i = 0; i < count; ++i) PlaceWithRate(needy[i], rate);
  }
  PlaceRemainder();
}

void Computer::PlaceRemainder() {
  if (state_.armies[state_.currentArmy].kind == kSmartComputer && PlaceForContinents()) return;
  RandomPlacement();
}

bool Computer::PlaceForContinents() {
  std::array<std::int32_t, kContinents + 1> value{};
  for (Int16 k : state_.continentOrder) value[k] = ContinentValue(k, state_.currentArmy, state_.unitsToPlace);
  for (int attempt = 0; attempt < kContinents; ++attempt) {
    Int16 best = 0;
    for (Int16 k : state_.continentOrder)
      if (value[k] >= 1 && (best == 0 || value[k] > value[best])) best = k;
    if (best == 0) return false;
    if (PlaceInContinent(best)) return true;
    value[best] = 0;
  }
  return false;
}

bool Computer::PlaceInContinent(Int16 continent) {
  const ContinentRecord& k = state_.continents[continent];
  Int16 bestScore = -10000, best = 0;
  for (Int16 c = k.firstCountry; c <= k.lastCountry; ++c) {
    if (state_.owner[c] != state_.currentArmy || !HostileNeighbourIn(continent, c, state_.currentArmy))
      continue;
    const Int16 a = PlacementAdvantage(c);
    if (a > bestScore) {
      best = c;
      bestScore = a;
    } else if (a == bestScore) {
      const Int16 d = ExposureScore(best), e = ExposureScore(c);
      if (d < e || (d == e && static_cast<float>(war_.Random().Next()) > 0.66f)) best = c;
    }
  }
  Int16 strength = best != 0 ? static_cast<Int16>(state_.units[best] + state_.unitsToPlace) : Int16{0};

  // A country next to a border of the continent, with an enemy inside it, can
  // gather the units to break in when the best one inside is too weak.
  for (Int16 b : k.borders) {
    if (b == 0) break;
    const Int16 m = FirstOwnNeighbour(b, state_.currentArmy);
    if (m < 1) continue;
    Int16 e = CInt(state_.units[m] + state_.unitsToPlace - 1 -
                   ReferenceSize() / static_cast<double>(state_.cardFactor));
    if (e < 1) e = 1;
    if (state_.owner[m] == state_.currentArmy && strength < e &&
        HostileNeighbourIn(continent, m, state_.currentArmy)) {
      best = m;
      Note([continent](ComputerState& n) { n.targetContinent = continent; });
      strength = static_cast<Int16>(state_.units[m] + state_.unitsToPlace);
    }
  }
  if (strength == 0) {
    Note([](ComputerState& n) { n.targetContinent = 0; });
    return false;
  }
  PlaceAll(best);
  return true;
}

}  // namespace kavlor
