#pragma once
// The one decompression driver every reader of Setup's compressed data uses.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>

namespace setup {

inline constexpr std::size_t kInflateBufferSize = 32000;

// Hands out up to `max` compressed bytes into `buffer`; 0 means no more input.
using TInflateReader = std::function<std::size_t(std::uint8_t* buffer, std::size_t max)>;
// Stores `count` output bytes and returns how many it accepted.
using TInflateWriter = std::function<std::size_t(const std::uint8_t* buffer, std::size_t count)>;

struct TInflateResult {
  bool ok = false;            // false: the writer refused output
  std::uint32_t adler32 = 1;  // of all output the writer accepted
};

// Inflates one zlib stream (32 KB window) from `reader` into `writer` through
// two fixed 32000-byte buffers, until the reader has no more input. Raises
// EZlibDataError for bad data, including input left over behind the end of
// the stream (which would otherwise never be used up); EZlibInternalError for
// an unexpected decompressor state; std::bad_alloc when zlib is out of memory.
TInflateResult InflateStream(const TInflateReader& reader, const TInflateWriter& writer);

std::uint32_t Adler32(std::span<const std::uint8_t> bytes, std::uint32_t start = 1);

}  // namespace setup
