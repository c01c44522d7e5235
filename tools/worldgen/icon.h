#pragma once
// The program's icon for the desktop: the game's globe, round on a clear
// background, as PNGs of every size a desktop theme asks for and as a
// scalable SVG drawing.

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/raster/bitmap.h"
#include "tools/worldgen/description.h"
#include "tools/worldgen/territory.h"

namespace worldgen {

inline constexpr int kIconSizes[] = {16, 24, 32, 48, 64, 128, 256};
inline constexpr double kIconBox = 256;  // the SVG's drawing box

struct IconImage {
  rt::Bitmap bitmap;
  std::vector<std::uint8_t> alpha;  // one byte a pixel, 0 clear, 255 solid
};
IconImage IconPicture(const Territory& territory, int size);

// The continent (1 to 6) shown at a point of the icon's disc, u and v from -1
// to 1; 0 for the sea.
int IconContinentAt(const Territory& territory, double u, double v);

// Continent k's outlines at index k - 1: closed polygons in the SVG's box,
// filled by the nonzero rule (holes run the other way).
std::vector<std::vector<std::vector<Point>>> IconOutlines(const Territory& territory);

std::string IconSvg(const Territory& territory);

}  // namespace worldgen
