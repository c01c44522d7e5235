#pragma once
// A single-file medium: a start program with the script and the data
// appended, and a 16-byte trailer at the very end that tells the start
// program where they are (signature, int32 script offset, int32 data offset).
// The start program is Setup itself, which installs from its own file as if
// both offsets were given on its "/SL" command line (setup/own_medium.h);
// the data region begins with a data-file header that is never checked, so
// file offsets count from it exactly as in SETUP.1.

#include <cstdint>
#include <optional>

#include "setup/script/records.h"
#include "setup/script/source_files.h"

namespace setup {

inline constexpr char kSingleFileSignature[8] = {'v', 'q', 's', 'l', '1', '0', '0', 0x1A};
inline constexpr std::size_t kSingleFileTrailerSize = 16;

struct TSingleFileOffsets {
  std::int32_t scriptOffset = 0;
  std::int32_t dataOffset = 0;
};

// The offsets from the file's trailer, or nothing when it has none or they
// point outside the file.
std::optional<TSingleFileOffsets> ReadSingleFileTrailer(TSourceFile& file);
Bytes MakeSingleFileTrailer(const TSingleFileOffsets& offsets);

}  // namespace setup
