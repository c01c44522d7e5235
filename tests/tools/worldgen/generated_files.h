#pragma once
// The world the build generated, read back the way the game reads it: the
// world data file's raw records, the map picture and the mask sheet.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "runtime/raster/bitmap.h"

namespace worldtest {

struct Record {
  std::string name;  // all 30 bytes, padding included
  int mapLeft, mapTop, mapWidth, mapHeight, maskLeft, maskTop, labelX, labelY;
  std::array<int, 7> neighbours;

  std::string ShownName() const;        // without the trailing blanks
  std::vector<int> Neighbours() const;  // up to the first 0
};

struct GeneratedWorld {
  std::vector<std::uint8_t> bytes;  // the whole world data file
  std::vector<Record> records;      // records 1 to 50 at index 0 to 49
  rt::Bitmap map, mask;
  // Which country's silhouette covers each white map pixel (0: none, -1: several).
  std::vector<int> whiteOwner;

  const Record& Country(int c) const { return records[c - 1]; }
  int WhiteOwner(int x, int y) const { return whiteOwner[static_cast<std::size_t>(y) * map.Width() + x]; }
  static const GeneratedWorld& Get();  // read once for the whole test run
};

rt::Bitmap LoadArt(const std::string& fileName);
std::vector<std::uint8_t> ReadBytes(const std::string& path);

// The game's own hit test (its board rules) over the generated world.
int CountryAtPoint(const GeneratedWorld& world, int x, int y);
int CountryClaiming(const GeneratedWorld& world, int x, int y);  // without the corners

// The label zones of the game's hit test, listed; `whole` takes the entire rectangle.
struct Zone {
  int country, x0, x1, y0, y1;
  bool whole;
};
const std::vector<Zone>& LabelZones();
bool InZone(int country, int x, int y);

inline constexpr int kContinentFirst[7] = {0, 1, 10, 14, 21, 27, 39};
inline constexpr int kContinentLast[7] = {0, 9, 13, 20, 26, 38, 42};
int ContinentOf(int country);
bool IsSeaLabelled(int country);

}  // namespace worldtest
