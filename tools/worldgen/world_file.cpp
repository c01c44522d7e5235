/*
 * Turns country records into the fixed-size world file image and back, and reads or writes whole
 * files as bytes. The layout of a record is left to the game's own codec; this code places the
 * records and reports size, encoding and file errors as WorldFileError.
 */
#include "tools/worldgen/world_file.h"

#include <fstream>
#include <iterator>

#include "game/rules/world_record.h"

namespace worldgen {

std::vector<std::uint8_t> EncodeWorldFile(const std::vector<CountryRecord>& records) {
  if (records.size() > kRecordCount) throw WorldFileError("more than 50 records");
  // The buffer is zeroed at full size first, so records beyond the given countries stay zero.
  std::vector<std::uint8_t> out(kRecordCount * kRecordSize, 0);
  for (std::size_t i = 0; i < records.size(); ++i) {
    try {
      kavlor::EncodeWorldRecord(records[i], std::span(out).subspan(i * kRecordSize).first<kRecordSize>());
    } catch (const std::invalid_argument& error) {
      throw WorldFileError("country " + std::to_string(i + 1) + ": " + error.what());
    }
  }
  return out;
}

std::vector<CountryRecord> DecodeWorldFile(std::span<const std::uint8_t> bytes) {
  if (bytes.size() != kRecordCount * kRecordSize)
    throw WorldFileError("the world file holds " + std::to_string(bytes.size()) + " bytes, not 3000");
  std::vector<CountryRecord> records(42);
  for (std::size_t i = 0; i < records.size(); ++i) {
    CountryRecord& c = records[i];
    c = kavlor::DecodeWorldRecord(bytes.subspan(i * kRecordSize).first<kRecordSize>());
    // An all-blank name gives npos, and npos + 1 wraps to 0, so erase clears the whole name.
    c.name.erase(c.name.find_last_not_of(' ') + 1);
  }
  return records;
}

void WriteFile(const std::string& path, std::span<const std::uint8_t> bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // A failed open leaves the stream in a failed state, so this test covers that too.
  if (!file) throw WorldFileError("cannot write " + path);
}

std::vector<std::uint8_t> ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw WorldFileError("cannot read " + path);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

}  // namespace worldgen
