#pragma once
// Checks a finished world the way the game will use it: the world data file's
// records, the map picture and the mask sheet together. Each problem is one
// readable sentence; an empty list means the world is fit to play.

#include <string>
#include <vector>

#include "runtime/raster/bitmap.h"
#include "tools/worldgen/world_file.h"

namespace worldgen {

std::vector<std::string> ValidateWorld(const std::vector<CountryRecord>& records, const rt::Bitmap& map,
                                       const rt::Bitmap& mask);

// Which country's silhouette covers each white pixel of the map (0 elsewhere,
// -1 where several do); row by row over the map.
std::vector<int> SilhouetteOwners(const std::vector<CountryRecord>& records, const rt::Bitmap& map,
                                  const rt::Bitmap& mask);

}  // namespace worldgen
