#pragma once
// A record of the world data file, which the game reads at start-up and the
// world generator writes: 50 records of 60 bytes, each the country's name in
// 30 single-byte characters padded with blanks, then fifteen little-endian
// 16-bit numbers (the rectangle on the map, the place on the mask sheet, the
// label's place and seven neighbours).

#include <array>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace kavlor {

inline constexpr int kWorldRecordCount = 50;
inline constexpr int kWorldRecordSize = 60;
inline constexpr int kWorldNameSize = 30;
inline constexpr int kWorldNeighbours = 7;

// A country: its name, where it lies on the map and on the mask sheet, where
// its count stands, and its neighbours. The one record of a country, in the
// game and in the world generator.
struct CountryRecord {
  std::string name;  // as the file holds it (padded with blanks), or as a reader made it
  int mapLeft = 0, mapTop = 0, mapWidth = 0, mapHeight = 0;
  int maskLeft = 0, maskTop = 0;
  int labelX = 0, labelY = 0;
  std::array<int, kWorldNeighbours> neighbours{};  // the list ends at the first 0

  std::vector<int> NeighbourList() const;
  bool operator==(const CountryRecord&) const = default;
};

// `bytes` is one record, kWorldRecordSize bytes long; the name keeps its padding.
CountryRecord DecodeWorldRecord(std::span<const std::uint8_t, kWorldRecordSize> bytes);
// Throws std::invalid_argument for a name longer than its field or a number
// outside 16 bits; the name is padded with blanks.
void EncodeWorldRecord(const CountryRecord& record, std::span<std::uint8_t, kWorldRecordSize> bytes);

}  // namespace kavlor
