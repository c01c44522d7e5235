#pragma once
// Which country owns each pixel of the map: the landmasses are filled, every
// land pixel goes to the nearest seed of the countries sharing its landmass,
// stray fragments are tidied away, and one-pixel black borders separate the
// countries from each other and from the sea.

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "tools/worldgen/description.h"

namespace worldgen {

struct Territory {
  int width = 0, height = 0;
  std::vector<std::int8_t> owner;      // 0 sea, else the country of the land pixel
  std::vector<std::uint8_t> interior;  // 1 for the white inside of a country, 0 for borders and sea
  // Pairs (a < b) of countries whose land touches, with the length of the contact.
  std::map<std::pair<int, int>, int> contacts;

  std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * width + x; }
  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  int OwnerAt(int x, int y) const { return Inside(x, y) ? owner[Index(x, y)] : 0; }
  bool InteriorOf(int x, int y, int country) const {
    return Inside(x, y) && interior[Index(x, y)] && owner[Index(x, y)] == country;
  }
};

Territory BuildTerritory(const Description& description, int width, int height);
// The same land at `step` pixels a design pixel, for denser screens: outlines
// and borders follow the description at that density, and every choice the
// design's tidying made (which country a fragment went to) stands.
Territory BuildDenseTerritory(const Description& description, const Territory& design, int step);

}  // namespace worldgen
