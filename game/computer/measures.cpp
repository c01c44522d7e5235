// How the computer players judge the board: a reference army size that scales
// every threshold, tests on a country's neighbours, and the worth of a
// continent. Only ContinentValue draws a random number; nothing here changes
// the game.

#include <cmath>
#include <cstdint>

#include "game/computer/computer.h"
#include "game/war/vb_math.h"

#include "runtime/forbidden.h"

namespace kavlor {

namespace {

// CInt for values that outgrow 16 bits.
std::int32_t CLng(double x) { return static_cast<std::int32_t>(std::nearbyint(x)); }

// The neighbour list of a country, up to its first 0.
template <typename F>
bool AnyNeighbour(const CountryRecord& country, F&& test) {
  for (Int16 n : country.neighbours) {
    if (n == 0) return false;
    if (test(n)) return true;
  }
  return false;
}

}  // namespace

Int16 Computer::AverageUnits() const {
  std::int32_t sum = 0;
  for (Int16 c = 1; c <= kCountries; ++c) sum += state_.units[c];
  return Int(sum / 42.0);
}

Int16 Computer::ReferenceSize() const {
  if (state_.cardMode == 2) return static_cast<Int16>(Int(state_.setValue / 2.0 + AverageUnits()) + 7);
  return static_cast<Int16>(AverageUnits() + 18);
}

bool Computer::HasHostileNeighbour(Int16 country, Int16 army, Int16 excluded) const {
  if (country == 0) return false;
  return AnyNeighbour(state_.world[country],
                      [&](Int16 n) { return state_.owner[n] != army && n != excluded; });
}

bool Computer::HostileNeighbourIn(Int16 continent, Int16 country, Int16 army) const {
  return AnyNeighbour(state_.world[country],
                      [&](Int16 n) { return state_.owner[n] != army && war_.ContinentOf(n) == continent; });
}

bool Computer::IsBorderCountry(Int16 country) const {
  const Int16 k = war_.ContinentOf(country);
  if (k == 0) return false;
  for (Int16 b : state_.continents[k].borders) {
    if (b == 0) return false;
    if (b == country) return true;
  }
  return false;
}

Int16 Computer::FirstOwnNeighbour(Int16 country, Int16 army) const {
  Int16 found = 0;
  AnyNeighbour(state_.world[country], [&](Int16 n) {
    if (state_.owner[n] == army) found = n;
    return found != 0;
  });
  return found;
}

// Every country round it lies in a continent the army holds whole: nobody can attack it.
bool Computer::IsSheltered(Int16 country) const {
  return !AnyNeighbour(state_.world[country],
                       [&](Int16 n) { return !war_.HoldsContinent(war_.ContinentOf(n)); });
}

Int16 Computer::StrongestThreat(Int16 continent, int borderIndex) const {
  const Int16 b = state_.continents[continent].borders[borderIndex - 1];
  if (b == 0) return 0;
  Int16 strongest = 0;
  AnyNeighbour(state_.world[b], [&](Int16 n) {
    if (state_.owner[n] != state_.currentArmy && state_.units[n] > strongest) strongest = state_.units[n];
    return false;
  });
  return strongest;
}

// The margin the country would have over its strongest rival in its own
// continent if every unit still to place went there.
Int16 Computer::PlacementAdvantage(Int16 country) const {
  const Int16 k = war_.ContinentOf(country);
  bool any = false;
  int best = 0;
  AnyNeighbour(state_.world[country], [&](Int16 n) {
    if (state_.owner[n] != state_.currentArmy && war_.ContinentOf(n) == k) {
      const int margin = state_.units[country] + state_.unitsToPlace - state_.units[n];
      if (!any || margin > best) best = margin;
      any = true;
    }
    return false;
  });
  return any ? static_cast<Int16>(best) : Int16{-10000};
}

// Low for a target with few hostile countries of the base's continent round
// it; country 42 starts a point lower.
Int16 Computer::ExposureScore(Int16 country) const {
  const Int16 reference = war_.ContinentOf(state_.computerClick);
  Int16 score = country == 42 ? -1 : 0;
  if (IsBorderCountry(country)) {
    AnyNeighbour(state_.world[country], [&](Int16 m) {
      const Int16 k = war_.ContinentOf(m);
      if (k != reference && HostileNeighbourIn(k, m, state_.currentArmy)) score = 1;
      return score == 1;
    });
  }
  AnyNeighbour(state_.world[country], [&](Int16 m) {
    if (state_.owner[m] != state_.currentArmy && war_.ContinentOf(m) == reference)
      score = static_cast<Int16>(score + 2);
    return false;
  });
  return score;
}

// The free third continent of missions 11 and 12 names none.
bool Computer::IsMissionContinent(Int16 continent, Int16 army) const {
  const Int16 m = state_.armies[army].mission;
  switch (continent) {
    case 1:
      return m == 9 || m == 10;
    case 2:
      return m == 7 || m == 11;
    case 3:
      return m == 11 || m == 12;
    case 4:
      return m == 8 || m == 9;
    case 5:
      return m == 7 || m == 8;
    case 6:
      return m == 10 || m == 12;
    default:
      return false;
  }
}

std::int32_t Computer::ContinentValue(Int16 continent, Int16 army, Int16 base) {
  std::int32_t v = base;
  if (IsMissionContinent(continent, army)) v = (25 - 4 * state_.playerCount) * (ReferenceSize() + base);
  std::int32_t total = 0;
  for (Int16 c = state_.continents[continent].firstCountry; c <= state_.continents[continent].lastCountry;
       ++c) {
    if (state_.owner[c] == army) v += state_.units[c];
    total += state_.units[c];
  }
  const std::int32_t s = 6 * total;
  std::int32_t w = 0;
  if (s != 0) {
    const std::int32_t q = CLng(static_cast<double>(v) / s * 100);
    w = q > 15000 ? 12001 : q + 1;
  }
  const double r = war_.Random().Next();
  if (ReferenceSize() > 20) return CLng(w * (2 * r + 0.2));
  return CLng(w * (0.5 * r + 0.75));
}

}  // namespace kavlor
