// Writes the version reader's fuzz seeds (a PE32, a PE32+ and an ELF sample)
// into the folder given.

#include <filesystem>
#include <fstream>

#include "tests/runtime/win32/version_samples.h"

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  const std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder);
  const auto version = version_samples::Version(1, 0, 2, 0);
  const std::pair<const char*, std::vector<std::uint8_t>> samples[] = {
      {"pe32.exe", version_samples::PeImage(version)},
      {"pe32plus.exe", version_samples::PeImage(version, true)},
      {"note.elf", version_samples::ElfImage(version)}};
  for (const auto& [name, bytes] : samples) {
    std::ofstream(folder / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  return 0;
}
