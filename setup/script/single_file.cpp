/*
 * Reads and builds the trailer that ends a single-file medium. Both functions rely on one layout,
 * the signature at byte 0, the script offset at 8 and the data offset at 12, so a change to one
 * needs the same change in the other.
 */
#include "setup/script/single_file.h"

#include <cstring>

#include "runtime/forbidden.h"

namespace setup {

std::optional<TSingleFileOffsets> ReadSingleFileTrailer(TSourceFile& file) {
  const std::uint64_t size = file.Size();
  // Without this test the subtraction below would wrap for a file shorter than the trailer.
  if (size < kSingleFileTrailerSize) return {};
  std::uint8_t trailer[kSingleFileTrailerSize];
  file.Seek(size - kSingleFileTrailerSize);
  if (file.Read(trailer, sizeof trailer) != sizeof trailer ||
      std::memcmp(trailer, kSingleFileSignature, sizeof kSingleFileSignature) != 0) {
    return {};
  }
  const TSingleFileOffsets offsets{static_cast<std::int32_t>(GetUInt32(trailer + 8)),
                                   static_cast<std::int32_t>(GetUInt32(trailer + 12))};
  // A stored offset of 2^31 or more turns negative in the cast and is refused here. In a file of
  // 1000 bytes the highest offset accepted is 999.
  if (offsets.scriptOffset < 0 || offsets.dataOffset < 0 ||
      static_cast<std::uint64_t>(offsets.scriptOffset) >= size ||
      static_cast<std::uint64_t>(offsets.dataOffset) >= size) {
    return {};
  }
  return offsets;
}

Bytes MakeSingleFileTrailer(const TSingleFileOffsets& offsets) {
  Bytes trailer(kSingleFileSignature, kSingleFileSignature + sizeof kSingleFileSignature);
  // Grows the 8 signature bytes to 16, making the room the two writes below need.
  trailer.resize(kSingleFileTrailerSize);
  PutUInt32(trailer.data() + 8, static_cast<std::uint32_t>(offsets.scriptOffset));
  PutUInt32(trailer.data() + 12, static_cast<std::uint32_t>(offsets.dataOffset));
  return trailer;
}

}  // namespace setup
