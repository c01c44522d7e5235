/*
 * Reads and writes blocks whose header and contents each carry a checksum. Both readers check the
 * header first and hand it to one shared routine, which fills a buffer of the expected size by a
 * plain read or by inflating, so the file must stand at the block's first byte. The writer builds
 * the same layout in memory and fills the header's own checksum last, because it covers the other
 * three fields.
 */
#include "setup/script/block.h"

#include <zlib.h>

#include <algorithm>
#include <stdexcept>

#include "setup/script/errors.h"
#include "setup/script/inflate.h"
#include "setup/script/messages.h"

#include "runtime/forbidden.h"

namespace setup {
namespace {

struct TBlockHeader {
  std::uint32_t storedLength = 0;
  std::uint32_t length = 0;
  std::uint32_t checksum = 0;
};

[[noreturn]] void Corrupted() { throw EZlibDataError(msg::kZlibDataCorrupted); }

TBlockHeader ReadBlockHeader(TSourceFile& file, std::uint32_t expectedSize) {
  std::uint8_t bytes[kBlockHeaderSize];
  if (file.Read(bytes, sizeof bytes) != sizeof bytes) Corrupted();
  const TBlockHeader header{GetUInt32(bytes + 4), GetUInt32(bytes + 8), GetUInt32(bytes + 12)};
  // The checksum covers bytes 4 to 15, so the stored length is verified before it decides how the
  // data is read and how much of it.
  if (header.length != expectedSize || Adler32({bytes + 4, 12}) != GetUInt32(bytes)) Corrupted();
  return header;
}

void ReadBlockData(TSourceFile& file, const TBlockHeader& header, std::span<std::uint8_t> buffer) {
  std::uint32_t checksum = 1;
  if (header.storedLength == kStoredRaw) {
    if (file.Read(buffer.data(), buffer.size()) != buffer.size()) Corrupted();
    checksum = Adler32(buffer);
  } else {
    std::uint32_t left = header.storedLength;
    std::size_t written = 0;
    const TInflateResult result = InflateStream(
        [&](std::uint8_t* into, std::size_t max) {
          // Capping the request at `left` keeps the inflater out of the bytes behind this block.
          // Once `left` is 0 the read returns 0, which InflateStream takes as the end of input.
          const std::size_t got = file.Read(into, std::min<std::size_t>(max, left));
          left -= static_cast<std::uint32_t>(got);
          return got;
        },
        [&](const std::uint8_t* from, std::size_t count) {
          // Output beyond the buffer is refused, not written. With 100 bytes of room, 90 of them
          // filled, a chunk of 20 has 10 taken; the short count makes InflateStream return with
          // `ok` false.
          const std::size_t taken = std::min(count, buffer.size() - written);
          std::copy_n(from, taken, buffer.data() + written);
          written += taken;
          return taken;
        });
    // A short stream whose checksum matches its short output would leave the
    // rest of the buffer unfilled: the length must come out exactly.
    if (!result.ok || written != buffer.size()) Corrupted();
    checksum = result.adler32;
  }
  if (checksum != header.checksum) Corrupted();
}

}  // namespace

void ReadBlock(TSourceFile& file, std::span<std::uint8_t> buffer) {
  const TBlockHeader header = ReadBlockHeader(file, static_cast<std::uint32_t>(buffer.size()));
  ReadBlockData(file, header, buffer);
}

std::string ReadTextBlock(TSourceFile& file, std::int32_t size) {
  // Zero is refused as well, not answered with an empty string.
  if (size <= 0 || size > kMaxTextSize) Corrupted();
  const TBlockHeader header = ReadBlockHeader(file, static_cast<std::uint32_t>(size));
  // The min keeps the subtraction from wrapping round when the position lies beyond the end of the
  // file.
  const std::uint64_t rest = file.Size() - std::min(file.Size(), file.Position());
  // zlib's deflate cannot pack more than 1032 bytes into one stored byte.
  const std::uint64_t mostFromRest = header.storedLength == kStoredRaw ? rest : rest * 1032 + 64;
  // With 10 bytes left in the file, compressed data may claim at most 10 * 1032 + 64 = 10384
  // bytes, so a size of 20000 stops here.
  if (static_cast<std::uint64_t>(size) > mostFromRest) Corrupted();
  std::string text(static_cast<std::size_t>(size), '\0');
  ReadBlockData(file, header, {reinterpret_cast<std::uint8_t*>(text.data()), text.size()});
  return text;
}

Bytes MakeBlock(std::span<const std::uint8_t> data, int level) {
  if (level < 0 || level > 9) throw std::invalid_argument("compression level must be 0 to 9");
  Bytes block(kBlockHeaderSize);
  std::uint32_t stored = kStoredRaw;
  if (level > 0) {
    uLongf packedSize = compressBound(static_cast<uLong>(data.size()));
    Bytes packed(packedSize);
    if (compress2(packed.data(), &packedSize, data.data(), static_cast<uLong>(data.size()), level) != Z_OK) {
      throw std::runtime_error("zlib could not compress a block");
    }
    // A result of equal size counts as no gain and the data stays raw. Empty data therefore ends
    // up raw too, as a header alone.
    if (packedSize < data.size()) {
      stored = static_cast<std::uint32_t>(packedSize);
      block.insert(block.end(), packed.begin(), packed.begin() + static_cast<std::ptrdiff_t>(packedSize));
    }
  }
  if (stored == kStoredRaw) block.insert(block.end(), data.begin(), data.end());
  PutUInt32(block.data() + 4, stored);
  PutUInt32(block.data() + 8, static_cast<std::uint32_t>(data.size()));
  PutUInt32(block.data() + 12, Adler32(data));
  PutUInt32(block.data(), Adler32({block.data() + 4, 12}));
  return block;
}

}  // namespace setup
