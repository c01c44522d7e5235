#pragma once
// Compressed blocks: the framing of everything in the script. A block is a
// 16-byte header (Adler-32 of the next 12 bytes, stored length or 0xFFFFFFFF
// for raw data, uncompressed length, Adler-32 of the data) and its data.

#include <cstdint>
#include <span>
#include <string>

#include "setup/script/records.h"
#include "setup/script/source_files.h"

namespace setup {

inline constexpr std::uint32_t kStoredRaw = 0xFFFFFFFF;
inline constexpr std::size_t kBlockHeaderSize = 16;

// Reads one block at the file's position into `buffer`, whose size is the
// size the block must have. Raises EZlibDataError "zlib: Compressed data is
// corrupted" for any fault, a file that ends inside the block included.
void ReadBlock(TSourceFile& file, std::span<std::uint8_t> buffer);

// A text block of `size` bytes. Sizes that cannot be right (negative, beyond
// kMaxTextSize, or more than the rest of the file could hold) are refused
// before anything is allocated.
inline constexpr std::int32_t kMaxTextSize = 16 << 20;
std::string ReadTextBlock(TSourceFile& file, std::int32_t size);

// The writer's side: `data` as a block, compressed at `level` (0 to 9), or
// stored raw when compression does not make it smaller.
Bytes MakeBlock(std::span<const std::uint8_t> data, int level);

}  // namespace setup
