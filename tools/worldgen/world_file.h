#pragma once
// The world data file the game reads at start-up: 50 records of 60 bytes, the
// country name blank-padded to 30 bytes, then fifteen little-endian 16-bit
// integers. Records 43 to 50 are unused and written as zeros.

#include <array>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/rules/world_record.h"

namespace worldgen {

// The record's layout is the game's own (game/rules/world_record.h).
inline constexpr int kRecordCount = kavlor::kWorldRecordCount;
inline constexpr int kRecordSize = kavlor::kWorldRecordSize;
inline constexpr int kNameSize = kavlor::kWorldNameSize;
inline constexpr int kMaxNeighbours = kavlor::kWorldNeighbours;

// The game's own record of a country; the generator's names carry no padding.
using kavlor::CountryRecord;

class WorldFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// `records` holds the 42 countries; the rest of the file is zeros. Throws
// WorldFileError for a name longer than the field or a value out of 16 bits.
std::vector<std::uint8_t> EncodeWorldFile(const std::vector<CountryRecord>& records);
// Reads records 1 to 42 back; the trailing blanks of the names are dropped.
std::vector<CountryRecord> DecodeWorldFile(std::span<const std::uint8_t> bytes);

void WriteFile(const std::string& path, std::span<const std::uint8_t> bytes);
std::vector<std::uint8_t> ReadFile(const std::string& path);

}  // namespace worldgen
