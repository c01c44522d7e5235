#include "tools/worldgen/world_file.h"

#include <fstream>
#include <iterator>

namespace worldgen {

namespace {

void PutInt16(std::vector<std::uint8_t>& out, std::size_t at, int value, const std::string& what) {
  if (value < -32768 || value > 32767) throw WorldFileError(what + " does not fit in 16 bits");
  const auto bits = static_cast<std::uint16_t>(value);
  out[at] = static_cast<std::uint8_t>(bits & 0xFF);
  out[at + 1] = static_cast<std::uint8_t>(bits >> 8);
}

int GetInt16(std::span<const std::uint8_t> bytes, std::size_t at) {
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8)));
}

}  // namespace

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
    const std::size_t base = i * kRecordSize;
    const std::string who = "country " + std::to_string(i + 1);
    if (r.name.size() > kNameSize) throw WorldFileError(who + ": the name is longer than 30 characters");
    for (std::size_t k = 0; k < kNameSize; ++k)
      out[base + k] = static_cast<std::uint8_t>(k < r.name.size() ? r.name[k] : ' ');
    const int fields[] = {r.mapLeft,  r.mapTop,  r.mapWidth, r.mapHeight,
                          r.maskLeft, r.maskTop, r.labelX,   r.labelY};
    std::size_t at = base + kNameSize;
    for (int value : fields) PutInt16(out, at, value, who), at += 2;
    for (int value : r.neighbours) PutInt16(out, at, value, who), at += 2;
  }
  return out;
}

std::vector<CountryRecord> DecodeWorldFile(std::span<const std::uint8_t> bytes) {
  if (bytes.size() != kRecordCount * kRecordSize)
    throw WorldFileError("the world file holds " + std::to_string(bytes.size()) + " bytes, not 3000");
  std::vector<CountryRecord> records(42);
  for (std::size_t i = 0; i < records.size(); ++i) {
    CountryRecord& r = records[i];
    const std::size_t base = i * kRecordSize;
    r.name.assign(bytes.begin() + base, bytes.begin() + base + kNameSize);
    r.name.erase(r.name.find_last_not_of(' ') + 1);
    int* fields[] = {&r.mapLeft,  &r.mapTop,  &r.mapWidth, &r.mapHeight,
                     &r.maskLeft, &r.maskTop, &r.labelX,   &r.labelY};
    std::size_t at = base + kNameSize;
    for (int* field : fields) *field = GetInt16(bytes, at), at += 2;
    for (int& n : r.neighbours) n = GetInt16(bytes, at), at += 2;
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
