#pragma once
// Turns the painted territory into what the game reads: each country's
// rectangle, label spot and neighbour list, and the mask sheet that holds the
// silhouettes of all countries side by side.

#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/raster/bitmap.h"
#include "tools/worldgen/description.h"
#include "tools/worldgen/territory.h"
#include "tools/worldgen/world_file.h"

namespace worldgen {

class GenerationError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Land contacts shorter than this many pixel edges are corners, not borders.
inline constexpr int kMinContact = 8;

struct Layout {
  std::vector<CountryRecord> records;  // countries 1 to 42
  rt::Bitmap mask;
};

// The neighbours of every country (index 1 to 42): land borders and sea links.
// Countries that touch only at a corner are a problem, and no neighbours.
std::vector<std::vector<int>> Neighbours(const Description& description, const Territory& territory,
                                         std::vector<std::string>& problems);

// Adds a problem when a country has no room for its count, too many
// neighbours, or no place left in the mask sheet.
Layout LayOut(const Description& description, const Territory& territory, std::vector<std::string>& problems);

}  // namespace worldgen
