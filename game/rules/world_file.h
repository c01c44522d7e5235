#pragma once
// Reading the world data file: 50 records of 60 bytes, each a blank-padded
// name of 30 single-byte characters and fifteen little-endian 16-bit numbers.
//
// The game never runs on a damaged world: a missing or short file, a neighbour
// number outside 1 to 42, a neighbour list that is not symmetric, a country
// that cannot be reached from country 1 (a war there could never end), or a
// rectangle outside the pictures is refused with the file name and the first
// fault found.

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>

#include "game/rules/tables.h"

namespace kavlor {

inline constexpr const char* kWorldFileName = "Zarvo44INI.dat";

class WorldFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

using WorldTable = OneBased<CountryRecord, kCountrySlots>;

struct PictureSizes {
  int mapWidth, mapHeight;    // the map picture
  int maskWidth, maskHeight;  // the mask sheet
};

// Decodes the file's bytes; `fileName` only names the file in messages.
WorldTable ParseWorld(std::span<const std::uint8_t> bytes, const std::string& fileName,
                      const PictureSizes& pictures);
// Reads and decodes the file at `path`.
WorldTable ReadWorldFile(const std::string& path, const PictureSizes& pictures);

// A single-byte name of the file (Windows-1252) as UTF-8.
std::string AnsiToUtf8(std::span<const std::uint8_t> bytes);

}  // namespace kavlor
