// A whole medium, SETUP.0 and its data files packed one after another (each
// a little-endian uint32 length and its bytes; see fuzz/pack_medium.cpp): the
// script is read and every file's data streamed across the disks.

#include <cstdint>
#include <string>

#include "setup/script/data_files.h"
#include "setup/script/errors.h"
#include "setup/script/memory_files.h"
#include "setup/script/script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  setup::TMemorySourceFiles files;
  std::size_t at = 0;
  for (int disk = 0; disk < 8 && size - at >= 4; ++disk) {
    const std::uint32_t length = setup::GetUInt32(data + at);
    at += 4;
    const std::size_t part = std::min<std::size_t>(length, size - at);
    files.Add("Z:\\cd\\SETUP." + std::to_string(disk),
              std::string(reinterpret_cast<const char*>(data + at), part));
    at += part;
  }
  setup::TFailingDiskPrompt prompt;
  try {
    const setup::TSetupScript script = setup::ReadScript(files, "Z:\\cd\\SETUP.0", 0);
    setup::TDataFiles dataFiles(files, prompt, "Z:\\cd");
    std::uint64_t written = 0;
    for (std::size_t i = 0; i < script.files.size() && i < 64; ++i) {
      try {
        dataFiles.ReadFileData(script.files[i], script.fileLocations[i],
                               [&](const std::uint8_t*, std::size_t count) { written += count; });
      } catch (const setup::ESetupError&) {
      }
    }
  } catch (const setup::ESetupError&) {
  }
  return 0;
}
