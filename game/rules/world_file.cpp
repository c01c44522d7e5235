/*
 * Loads the table of countries from a file of fixed-size records and refuses one whose neighbour
 * lists or rectangles don't hold together. ReadWorldFile fetches the bytes, ParseWorld decodes
 * them record by record and turns the names into UTF-8, and Check then goes over the finished
 * table. The faults found here are thrown as WorldFileError with the file's name in front, so a
 * caller gets either a table that passed or none.
 */
#include "game/rules/world_file.h"

#include <array>
#include <fstream>
#include <vector>

#include "runtime/forbidden.h"

namespace kavlor {

namespace {

// The printable characters of Windows-1252 from 0x80 to 0x9F; 0 where the code page has none.
constexpr char32_t kHighControls[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                        0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                        0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                        0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Writes one to three bytes, enough for code points up to 0xFFFF; the callers' values stay below
// that. 0x20AC becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

std::string Describe(const WorldTable& world, int country) {
  return "country " + std::to_string(country) + " (" + Trimmed(world[country].name) + ")";
}

// A neighbour list ends at its first 0.
template <typename Visit>
void ForEachNeighbour(const CountryRecord& record, Visit visit) {
  // Slots after the first 0 are never visited, even if they hold a number.
  for (Int16 n : record.neighbours) {
    if (n == 0) return;
    visit(n);
  }
}

bool Names(const CountryRecord& record, int country) {
  bool found = false;
  // The visitor can't end the walk early, so the result is gathered with "or" to keep an earlier
  // match.
  ForEachNeighbour(record, [&](int n) { found = found || n == country; });
  return found;
}

// The right and bottom edges may touch the area's end: left 700 with width 50 fits an area 750
// wide. An empty rectangle passes as well.
bool Inside(int left, int top, int width, int height, int areaWidth, int areaHeight) {
  return left >= 0 && top >= 0 && width >= 0 && height >= 0 && left + width <= areaWidth &&
         top + height <= areaHeight;
}

// Throws at the first fault. The order of the passes matters: the later ones use neighbour numbers
// as indexes, which holds only once the first pass has found them all between 1 and kCountries.
// Records above kCountries are decoded but not checked.
void Check(const WorldTable& world, const std::string& fileName, const PictureSizes& pictures) {
  auto fault = [&](const std::string& what) { throw WorldFileError(fileName + ": " + what); };
  for (int c = 1; c <= kCountries; ++c) {
    ForEachNeighbour(world[c], [&](Int16 n) {
      if (n < 1 || n > kCountries)
        fault(Describe(world, c) + " names neighbour " + std::to_string(n) +
              ", which is not a country from 1 to " + std::to_string(kCountries) + ".");
    });
  }
  // Every link must be named from both ends. The search below relies on this: since each link runs
  // both ways, reaching all countries from country 1 means that each can be reached from every
  // other.
  for (int c = 1; c <= kCountries; ++c) {
    ForEachNeighbour(world[c], [&](Int16 n) {
      if (!Names(world[n], c))
        fault(Describe(world, c) + " names " + Describe(world, n) + " as a neighbour, but " +
              Describe(world, n) + " does not name country " + std::to_string(c) + ".");
    });
  }
  // A country nobody can reach can never be conquered: a war on such a world
  // would never end.
  std::array<bool, kCountries + 1> reached{};
  std::vector<int> pending{1};
  reached[1] = true;
  while (!pending.empty()) {
    const int c = pending.back();
    pending.pop_back();
    ForEachNeighbour(world[c], [&](Int16 n) {
      if (!reached[n]) {
        // Marked when pushed, not when popped, so a country enters `pending` only once and the
        // search ends despite loops in the map.
        reached[n] = true;
        pending.push_back(n);
      }
    });
  }
  for (int c = 2; c <= kCountries; ++c)
    if (!reached[c]) fault(Describe(world, c) + " cannot be reached from " + Describe(world, 1) + ".");
  for (int c = 1; c <= kCountries; ++c) {
    const CountryRecord& r = world[c];
    const std::string size = std::to_string(r.mapWidth) + " x " + std::to_string(r.mapHeight);
    if (!Inside(r.mapLeft, r.mapTop, r.mapWidth, r.mapHeight, pictures.mapWidth, pictures.mapHeight))
      fault("the rectangle of " + Describe(world, c) + ", " + size + " at (" + std::to_string(r.mapLeft) +
            ", " + std::to_string(r.mapTop) + "), lies outside the map picture of " +
            std::to_string(pictures.mapWidth) + " x " + std::to_string(pictures.mapHeight) + ".");
    // The silhouette has no size of its own: it takes the map rectangle's width and height, as the
    // hit test does when it shifts a map point onto the mask.
    if (!Inside(r.maskLeft, r.maskTop, r.mapWidth, r.mapHeight, pictures.maskWidth, pictures.maskHeight))
      fault("the silhouette of " + Describe(world, c) + ", " + size + " at (" + std::to_string(r.maskLeft) +
            ", " + std::to_string(r.maskTop) + "), lies outside the mask picture of " +
            std::to_string(pictures.maskWidth) + " x " + std::to_string(pictures.maskHeight) + ".");
  }
}

}  // namespace

std::string AnsiToUtf8(std::span<const std::uint8_t> bytes) {
  std::string out;
  for (std::uint8_t b : bytes) {
    char32_t c = b;
    // Only 0x80 to 0x9F need the table; other bytes equal their code point, so 0xE9 becomes
    // U+00E9. A byte with no character, such as 0x81, becomes '?'.
    if (b >= 0x80 && b < 0xA0) c = kHighControls[b - 0x80] ? kHighControls[b - 0x80] : U'?';
    AppendUtf8(out, c);
  }
  return out;
}

WorldTable ParseWorld(std::span<const std::uint8_t> bytes, const std::string& fileName,
                      const PictureSizes& pictures) {
  constexpr std::size_t kNeeded = static_cast<std::size_t>(kCountrySlots) * kWorldRecordSize;
  // Only too few bytes are refused; a longer span passes and its tail is not read.
  if (bytes.size() < kNeeded)
    throw WorldFileError(fileName + ": the file holds " + std::to_string(bytes.size()) +
                         " bytes; a world needs " + std::to_string(kNeeded) + " (" +
                         std::to_string(kCountrySlots) + " records of " + std::to_string(kWorldRecordSize) +
                         " bytes).");
  WorldTable world;
  for (int n = 1; n <= kCountrySlots; ++n) {
    // Records lie in the file from 0 but are numbered from 1, so record 1 starts at byte 0. Entry
    // 0 of the table is left as constructed.
    const std::span<const std::uint8_t> bytesOf =
        bytes.subspan(static_cast<std::size_t>(n - 1) * kWorldRecordSize, kWorldRecordSize);
    CountryRecord& r = world[n];
    r = DecodeWorldRecord(bytesOf.first<kWorldRecordSize>());
    // Replaces the decoded name with the UTF-8 form of the record's first kWorldNameSize bytes.
    // Trailing blanks stay in; Describe trims them for its messages.
    r.name = AnsiToUtf8(bytesOf.first(kWorldNameSize));
  }
  Check(world, fileName, pictures);
  return world;
}

WorldTable ReadWorldFile(const std::string& path, const PictureSizes& pictures) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw WorldFileError(path + ": the file is missing or cannot be read.");
  // The records are all the game reads; anything after them is ignored.
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(kCountrySlots) * kWorldRecordSize);
  file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // A short file makes the read stop early; cutting the buffer to what really came lets ParseWorld
  // refuse it and report the true size, instead of decoding zeros as records.
  bytes.resize(static_cast<std::size_t>(file.gcount()));
  return ParseWorld(bytes, path, pictures);
}

}  // namespace kavlor
