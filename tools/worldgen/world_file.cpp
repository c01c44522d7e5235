#include "tools/worldgen/world_file.h"

#include <fstream>
#include <iterator>

#include "game/rules/world_record.h"

namespace worldgen {

std::vector<int> CountryRecord::NeighbourList() const {
  std::vector<int> list;
  for (int n : neighbours) {
    if (n == 0) break;
    list.push_back(n);
  }
  return list;
}

std::vector<std::uint8_t> EncodeWorldFile(const std::vector<CountryRecord>& records) {
  if (records.size() > kRecordCount) throw WorldFileError("more than 50 records");
  std::vector<std::uint8_t> out(kRecordCount * kRecordSize, 0);
  for (std::size_t i = 0; i < records.size(); ++i) {
    const CountryRecord& r = records[i];
    const board::WorldRecord record{r.name,     r.mapLeft, r.mapTop, r.mapWidth, r.mapHeight,
                                    r.maskLeft, r.maskTop, r.labelX, r.labelY,   r.neighbours};
    try {
      board::EncodeWorldRecord(record, std::span(out).subspan(i * kRecordSize).first<kRecordSize>());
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
    const board::WorldRecord r =
        board::DecodeWorldRecord(bytes.subspan(i * kRecordSize).first<kRecordSize>());
    CountryRecord& c = records[i];
    c.name = r.name.substr(0, r.name.find_last_not_of(' ') + 1);
    c.mapLeft = r.mapLeft, c.mapTop = r.mapTop, c.mapWidth = r.mapWidth, c.mapHeight = r.mapHeight;
    c.maskLeft = r.maskLeft, c.maskTop = r.maskTop, c.labelX = r.labelX, c.labelY = r.labelY;
    c.neighbours = r.neighbours;
  }
  return records;
}

void WriteFile(const std::string& path, std::span<const std::uint8_t> bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!file) throw WorldFileError("cannot write " + path);
}

std::vector<std::uint8_t> ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw WorldFileError("cannot read " + path);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

}  // namespace worldgen
