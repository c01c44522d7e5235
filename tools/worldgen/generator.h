#pragma once
// From the description to every file the game carries: the world (map, mask
// sheet, world data file) and the other pictures.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "runtime/raster/bitmap.h"
#include "tools/worldgen/description.h"
#include "tools/worldgen/territory.h"
#include "tools/worldgen/world_layout.h"

namespace worldgen {

struct GeneratedWorld {
  Territory territory;
  rt::Bitmap map;
  Layout layout;
};

// Throws GenerationError when the description cannot make a playable world.
GeneratedWorld GenerateWorld(const Description& description);

struct Picture {
  std::string fileName;
  rt::Bitmap bitmap;
  bool palette = false;  // written as an 8-bit palette PNG
};
// Every picture of the game, the map and the mask sheet first.
std::vector<Picture> AllPictures(const GeneratedWorld& world);

// The map, the mask sheet, the dice and cards and the headings drawn again
// for denser screens, at 2 and 3 pixels a design pixel ("map@2x.png", ...):
// the same places, every rectangle of a sheet `step` times the design's.
std::vector<Picture> DensePictures(const Description& description, const GeneratedWorld& world);

// The desktop's icons, as files of the folder "icons": kavlor-N.png for every
// size N of kIconSizes, with transparency, and kavlor.svg.
struct IconFile {
  std::string fileName;
  std::vector<std::uint8_t> bytes;
};
std::vector<IconFile> IconFiles(const GeneratedWorld& world);

// The map as the game shows it in a war: every country painted through the
// mask in an army colour, with a count of one to three digits.
rt::Bitmap PaintPreview(const std::vector<CountryRecord>& records, const rt::Bitmap& map,
                        const rt::Bitmap& mask);

}  // namespace worldgen
