#include "tests/tools/worldgen/generated_files.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "runtime/raster/png.h"

namespace worldtest {

namespace {

int Int16At(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8)));
}

GeneratedWorld Read() {
  GeneratedWorld world;
  world.bytes = ReadBytes(KAVLOR_WORLD_FILE);
  if (world.bytes.size() != 3000) throw std::runtime_error("the world data file is not 3000 bytes long");
  for (std::size_t n = 0; n < 50; ++n) {
    const std::size_t base = n * 60;
    Record r;
    r.name.assign(world.bytes.begin() + base, world.bytes.begin() + base + 30);
    int* fields[] = {&r.mapLeft,  &r.mapTop,  &r.mapWidth, &r.mapHeight,
                     &r.maskLeft, &r.maskTop, &r.labelX,   &r.labelY};
    for (std::size_t i = 0; i < 8; ++i) *fields[i] = Int16At(world.bytes, base + 30 + 2 * i);
    for (std::size_t i = 0; i < 7; ++i) r.neighbours[i] = Int16At(world.bytes, base + 46 + 2 * i);
    world.records.push_back(r);
  }
  world.map = LoadArt("map.png");
  world.mask = LoadArt("mask.png");
  world.whiteOwner.assign(static_cast<std::size_t>(world.map.Width()) * world.map.Height(), 0);
  for (int c = 1; c <= 42; ++c) {
    const Record& r = world.Country(c);
    for (int y = 0; y < r.mapHeight; ++y)
      for (int x = 0; x < r.mapWidth; ++x) {
        const int mx = r.mapLeft + x, my = r.mapTop + y;
        if (world.mask.GetPixel(r.maskLeft + x, r.maskTop + y) != 0xFFFFFF) continue;
        if (world.map.GetPixel(mx, my) != 0xFFFFFF) continue;
        int& owner = world.whiteOwner[static_cast<std::size_t>(my) * world.map.Width() + mx];
        owner = owner == 0 ? c : -1;
      }
  }
  return world;
}

}  // namespace

std::string Record::ShownName() const { return name.substr(0, name.find_last_not_of(' ') + 1); }

std::vector<int> Record::Neighbours() const {
  std::vector<int> list;
  for (int n : neighbours) {
    if (n == 0) break;
    list.push_back(n);
  }
  return list;
}

const GeneratedWorld& GeneratedWorld::Get() {
  static const GeneratedWorld world = Read();
  return world;
}

std::vector<std::uint8_t> ReadBytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot read " + path);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

rt::Bitmap LoadArt(const std::string& fileName) {
  return rt::LoadPng(std::string(KAVLOR_ART_DIR) + "/" + fileName);
}

const std::vector<Zone>& LabelZones() {
  constexpr int kOpen = 100000;
  static const std::vector<Zone> zones = {
      {3, 168, kOpen, 78, 143, false},
      {9, 121, 172, 259, 308, false},
      {14, 0, 0, 0, 0, true},
      {15, -kOpen, 321, -kOpen, 225, false},
      {19, 351, 384, 236, kOpen, false},
      {26, 0, 0, 0, 0, true},
      {30, 516, 556, 295, kOpen, false},
      {37, 626, kOpen, 221, kOpen, false},
      {39, 560, 614, 348, 367, false},
      {41, 0, 0, 0, 0, true},
  };
  return zones;
}

bool InZone(int country, int x, int y) {
  for (const Zone& zone : LabelZones())
    if (zone.country == country)
      return zone.whole || (x >= zone.x0 && x <= zone.x1 && y >= zone.y0 && y <= zone.y1);
  return false;
}

int CountryClaiming(const GeneratedWorld& world, int x, int y) {
  for (int c = 1; c <= 42; ++c) {
    const Record& r = world.Country(c);
    if (x < r.mapLeft || x > r.mapLeft + r.mapWidth || y < r.mapTop || y > r.mapTop + r.mapHeight) continue;
    if (InZone(c, x, y)) return c;
    if (world.mask.GetPixel(x - r.mapLeft + r.maskLeft, y - r.mapTop + r.maskTop) == 0xFFFFFF) return c;
  }
  return 0;
}

int CountryAtPoint(const GeneratedWorld& world, int x, int y) {
  if (const int c = CountryClaiming(world, x, y)) return c;
  if (x <= 51 && y <= 203) return 38;
  if (x >= 697 && y <= 203) return 1;
  return 0;
}

int ContinentOf(int country) {
  for (int k = 1; k <= 6; ++k)
    if (country >= kContinentFirst[k] && country <= kContinentLast[k]) return k;
  return 0;
}

bool IsSeaLabelled(int country) { return country == 15 || country == 26 || country == 37; }

}  // namespace worldtest
