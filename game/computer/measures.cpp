// How the computer players judge the board: a reference army size that scales
// every threshold, tests on a country's neighbours, and the worth of a
// continent. Only ContinentValue draws a random number; nothing here changes
// the game.

#include <cmath>
#include <cstdint>

#include "game/model/vb_math.h"
#include "game/model/zarvo_form.h"

#include "runtime/forbidden.h"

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

Int16 ZarvoForm1::AverageUnits() const {
  std::int32_t sum = 0;
  for (Int16 c = 1; c <= kCountries; ++c) sum += units[c];
  return Int(sum / 42.0);
}

Int16 ZarvoForm1::ReferenceSize() const {
  if (cardMode == 2) return static_cast<Int16>(Int(setValue / 2.0 + AverageUnits()) + 7);
  return static_cast<Int16>(AverageUnits() + 18);
}

bool ZarvoForm1::HasHostileNeighbour(Int16 country, Int16 army, Int16 excluded) const {
  if (country == 0) return false;
  return AnyNeighbour(world[country], [&](Int16 n) { return owner[n] != army && n != excluded; });
}

bool ZarvoForm1::HostileNeighbourIn(Int16 continent, Int16 country, Int16 army) const {
  return AnyNeighbour(world[country],
                      [&](Int16 n) { return owner[n] != army && ContinentOf(n) == continent; });
}

bool ZarvoForm1::IsBorderCountry(Int16 country) const {
  const Int16 k = ContinentOf(country);
  if (k == 0) return false;
  for (Int16 b : continents[k].borders) {
    if (b == 0) return false;
    if (b == country) return true;
  }
  return false;
}

Int16 ZarvoForm1::FirstOwnNeighbour(Int16 country, Int16 army) const {
  Int16 found = 0;
  AnyNeighbour(world[country], [&](Int16 n) {
    if (owner[n] == army) found = n;
    return found != 0;
  });
  return found;
}

// Every country round it lies in a continent the army holds whole: nobody can attack it.
bool ZarvoForm1::IsSheltered(Int16 country) const {
  return !AnyNeighbour(world[country], [&](Int16 n) { return !HoldsContinent(ContinentOf(n)); });
}

Int16 ZarvoForm1::StrongestThreat(Int16 continent, int borderIndex) const {
  const Int16 b = continents[continent].borders[borderIndex - 1];
  if (b == 0) return 0;
  Int16 strongest = 0;
  AnyNeighbour(world[b], [&](Int16 n) {
    if (owner[n] != currentArmy && units[n] > strongest) strongest = units[n];
    return false;
  });
  return strongest;
}

// The margin the country would have over its strongest rival in its own
// continent if every unit still to place went there.
Int16 ZarvoForm1::PlacementAdvantage(Int16 country) const {
  const Int16 k = ContinentOf(country);
  bool any = false;
  int best = 0;
  AnyNeighbour(world[country], [&](Int16 n) {
    if (owner[n] != currentArmy && ContinentOf(n) == k) {
      const int margin = units[country] + unitsToPlace - units[n];
      if (!any || margin > best) best = margin;
      any = true;
    }
    return false;
  });
  return any ? static_cast<Int16>(best) : Int16{-10000};
}

// Low for a target with few hostile countries of the base's continent round
// it; country 42 starts a point lower.
Int16 ZarvoForm1::ExposureScore(Int16 country) const {
  const Int16 reference = ContinentOf(computerClick);
  Int16 score = country == 42 ? -1 : 0;
  if (IsBorderCountry(country)) {
    AnyNeighbour(world[country], [&](Int16 m) {
      const Int16 k = ContinentOf(m);
      if (k != reference && HostileNeighbourIn(k, m, currentArmy)) score = 1;
      return score == 1;
    });
  }
  AnyNeighbour(world[country], [&](Int16 m) {
    if (owner[m] != currentArmy && ContinentOf(m) == reference) score = static_cast<Int16>(score + 2);
    return false;
  });
  return score;
}

// The free third continent of missions 11 and 12 names none.
bool ZarvoForm1::IsMissionContinent(Int16 continent, Int16 army) const {
  const Int16 m = armies[army].mission;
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

std::int32_t ZarvoForm1::ContinentValue(Int16 continent, Int16 army, Int16 base) {
  std::int32_t v = base;
  if (IsMissionContinent(continent, army)) v = (25 - 4 * CountPlayers()) * (ReferenceSize() + base);
  std::int32_t total = 0;
  for (Int16 c = continents[continent].firstCountry; c <= continents[continent].lastCountry; ++c) {
    if (owner[c] == army) v += units[c];
    total += units[c];
  }
  const std::int32_t s = 6 * total;
  std::int32_t w = 0;
  if (s != 0) {
    const std::int32_t q = CLng(static_cast<double>(v) / s * 100);
    w = q > 15000 ? 12001 : q + 1;
  }
  const double r = Env().random.Next();
  if (ReferenceSize() > 20) return CLng(w * (2 * r + 0.2));
  return CLng(w * (0.5 * r + 0.75));
}
