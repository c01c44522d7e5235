#pragma once
// Writes install media: the script SETUP.0 and the data files SETUP.1 ...,
// or one self-contained file. The same description and the same input files
// always give the same bytes.

#include <filesystem>
#include <vector>

#include "tools/mksetup/description.h"

namespace mksetup {

struct MediumSummary {
  int disks = 0;                               // data files written
  std::vector<std::filesystem::path> written;  // every file made, the script first
};

// SETUP.0 and SETUP.1..n in `folder` (made when missing). Data files left
// from an earlier, larger medium there are removed.
MediumSummary WriteMedium(const MediumDescription& medium, const std::filesystem::path& folder);

// `startProgram`'s bytes, then the script, then the data as one disk, then
// the trailer that tells the start program where they are.
MediumSummary WriteSingleFile(const MediumDescription& medium, const std::filesystem::path& startProgram,
                              const std::filesystem::path& output);

}  // namespace mksetup
