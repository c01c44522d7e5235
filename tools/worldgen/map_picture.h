#pragma once
// Paints the map picture from the territory: pure blue sea with a lighter rim
// along the coasts, white countries inside black borders, dotted connection
// lines across the sea and the continent names in yellow.

#include "runtime/raster/bitmap.h"
#include "tools/worldgen/description.h"
#include "tools/worldgen/territory.h"

namespace worldgen {

inline constexpr rt::Color kRimNear = rt::Rgb(104, 136, 255);
inline constexpr rt::Color kRimFar = rt::Rgb(40, 72, 255);
inline constexpr rt::Color kSeaLinkColor = rt::Rgb(216, 232, 255);
inline constexpr rt::Color kContinentNameColor = rt::Rgb(255, 255, 0);

// The pixels a sea connection's path runs through, in order (one pixel apart).
std::vector<std::pair<int, int>> TracePath(const std::vector<Point>& path);

// `territory` drawn at `step` pixels a design pixel (from BuildDenseTerritory
// above 1): every width, dot and letter is measured in design pixels.
rt::Bitmap PaintMap(const Description& description, const Territory& territory, int step = 1);

}  // namespace worldgen
