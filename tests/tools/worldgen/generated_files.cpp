/*
 * Loads the built world data file, map picture and mask sheet into one shared object and answers
 * the tests' questions about it. Get runs Read on first use; Read splits the bytes into records,
 * loads both pictures and works out which silhouette covers each white map pixel. CountryAtPoint
 * and CountryClaiming turn the records into the boxes the board rules expect, so the tests
 * exercise the game's rules and not a copy of them. A data file that is missing or has the wrong
 * length throws.
 */
#include "tests/tools/worldgen/generated_files.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "game/rules/board_rules.h"
#include "runtime/raster/png.h"

namespace worldtest {

namespace {

int Int16At(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  // Low byte first; the signed cast keeps negative values, so FE FF becomes 0xFFFE and then -2.
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8)));
}

GeneratedWorld Read() {
  GeneratedWorld world;
  world.bytes = ReadBytes(KAVLOR_WORLD_FILE);
  // 50 records of 60 bytes. The loop and Int16At index without checks of their own, so this test
  // has to come first.
  if (world.bytes.size() != 3000) throw std::runtime_error("the world data file is not 3000 bytes long");
  for (std::size_t n = 0; n < 50; ++n) {
    const std::size_t base = n * 60;
    Record r;
    r.name.assign(world.bytes.begin() + base, world.bytes.begin() + base + 30);
    // Listed in file order, because entry i takes the two bytes at 30 + 2 * i of the record; the
    // seven neighbours follow at 46.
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
        // -1 is not 0, so a pixel claimed a third time stays at -1.
        owner = owner == 0 ? c : -1;
      }
  }
  return world;
}

}  // namespace

// For a name of blanks alone, npos + 1 wraps to 0 and the result is empty.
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
  static const std::vector<Zone> zones = [] {
    std::vector<Zone> list;
    for (int c = 1; c <= kavlor::board::kCountries; ++c) {
      if (!kavlor::board::HasLabelZone(c)) continue;
      const kavlor::board::LabelZone zone = kavlor::board::LabelZoneOf(c);
      list.push_back({c, zone.x0, zone.x1, zone.y0, zone.y1, zone.whole});
    }
    return list;
  }();
  return zones;
}

bool InZone(int country, int x, int y) { return kavlor::board::InLabelZone(x, y, country); }

namespace {
kavlor::board::CountryBox BoxOf(const Record& r) {
  return {r.mapLeft, r.mapTop, r.mapWidth, r.mapHeight, r.maskLeft, r.maskTop};
}
}  // namespace

int CountryClaiming(const GeneratedWorld& world, int x, int y) {
  // Where several countries would claim the point, the lowest number wins.
  for (int c = 1; c <= kavlor::board::kCountries; ++c)
    if (kavlor::board::PointInCountry(BoxOf(world.Country(c)), world.mask, c, x, y)) return c;
  return 0;
}

int CountryAtPoint(const GeneratedWorld& world, int x, int y) {
  return kavlor::board::CountryAt([&](int c) { return BoxOf(world.Country(c)); }, world.mask, x, y);
}

int ContinentOf(int country) {
  // Entry 0 of both tables is skipped. Country 15 lies in 14 to 20 and gives 3; 0 or 43 falls
  // through to 0.
  for (int k = 1; k <= 6; ++k)
    if (country >= kContinentFirst[k] && country <= kContinentLast[k]) return k;
  return 0;
}

bool IsSeaLabelled(int country) { return kavlor::board::IsSeaLabelled(country); }

}  // namespace worldtest
