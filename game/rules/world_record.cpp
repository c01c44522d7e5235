/*
 * Converts one record of the world data file to a CountryRecord and back. Both directions walk the
 * numbers in the order Fields gives, then the neighbours, so a decoded record encodes to the same
 * bytes. Only encoding checks anything: the name's length and the 16-bit range.
 */
#include "game/rules/world_record.h"

#include "runtime/forbidden.h"

namespace kavlor {

namespace {

// The order is the file's own, so moving an entry changes the format. A const record yields
// pointers to const, which lets the encoder use it too.
template <typename Record>
auto Fields(Record& r) {
  return std::array{&r.mapLeft,  &r.mapTop,  &r.mapWidth, &r.mapHeight,
                    &r.maskLeft, &r.maskTop, &r.labelX,   &r.labelY};
}

}  // namespace

std::vector<int> CountryRecord::NeighbourList() const {
  std::vector<int> list;
  for (int n : neighbours) {
    // Later slots do not count: 3, 7, 0, 9 gives 3 and 7.
    if (n == 0) break;
    list.push_back(n);
  }
  return list;
}

CountryRecord DecodeWorldRecord(std::span<const std::uint8_t, kWorldRecordSize> bytes) {
  CountryRecord r;
  r.name.assign(bytes.begin(), bytes.begin() + kWorldNameSize);
  std::size_t at = kWorldNameSize;
  auto next = [&] {
    const auto bits = static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
    at += 2;
    // The signed cast restores negatives: bytes FF FF make 65535 and come out as -1.
    return static_cast<int>(static_cast<std::int16_t>(bits));
  };
  for (int* field : Fields(r)) *field = next();
  for (int& n : r.neighbours) n = next();
  return r;
}

void EncodeWorldRecord(const CountryRecord& record, std::span<std::uint8_t, kWorldRecordSize> bytes) {
  if (record.name.size() > kWorldNameSize)
    throw std::invalid_argument("the name is longer than " + std::to_string(kWorldNameSize) + " characters");
  for (std::size_t k = 0; k < kWorldNameSize; ++k)
    bytes[k] = static_cast<std::uint8_t>(k < record.name.size() ? record.name[k] : ' ');
  std::size_t at = kWorldNameSize;
  auto put = [&](int value) {
    if (value < -32768 || value > 32767)
      throw std::invalid_argument(std::to_string(value) + " does not fit in 16 bits");
    const auto bits = static_cast<std::uint16_t>(value);
    bytes[at] = static_cast<std::uint8_t>(bits & 0xFF);
    bytes[at + 1] = static_cast<std::uint8_t>(bits >> 8);
    at += 2;
  };
  for (const int* field : Fields(record)) put(*field);
  for (int n : record.neighbours) put(n);
}

}  // namespace kavlor
