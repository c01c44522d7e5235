#pragma once
// What the tests of a bare war share: the world the build drew, and the
// attack a simple player would choose.

#include <string>
#include <utility>

#include "game/art/art.h"
#include "game/war/war.h"

namespace kavlor::test {

inline const WorldTable& BuildWorld() {
  static const WorldTable world = [] {
    const auto [mapWidth, mapHeight] = art::Size(art::kMap);
    const auto [maskWidth, maskHeight] = art::Size(art::kMask);
    return ReadWorldFile(std::string(KAVLOR_BUILD_DIR) + "/" + kWorldFileName,
                         {mapWidth, mapHeight, maskWidth, maskHeight});
  }();
  return world;
}

// The attack with the largest margin: from an own country of two or more
// units into a neighbour it outnumbers. {0, 0} when there is none.
inline std::pair<Int16, Int16> BestAttack(const War& war) {
  std::pair<Int16, Int16> best{0, 0};
  int margin = 0;
  for (Int16 from = 1; from <= kCountries; ++from) {
    if (war.owner[from] != war.currentArmy || war.units[from] < 2) continue;
    for (Int16 to : war.world[from].neighbours) {
      if (to == 0) break;
      if (war.owner[to] == war.currentArmy) continue;
      if (const int m = war.units[from] - war.units[to]; m > margin) {
        margin = m;
        best = {from, to};
      }
    }
  }
  return best;
}

}  // namespace kavlor::test
