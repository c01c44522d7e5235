// Packs a medium's SETUP.0, SETUP.1, ... into one seed for the data reader's
// fuzz target: for each file a little-endian uint32 length and its bytes.
// Usage: pack_medium OUTPUT MEDIUM_FOLDER

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: pack_medium OUTPUT MEDIUM_FOLDER\n";
    return 2;
  }
  std::ofstream out(argv[1], std::ios::binary);
  for (int disk = 0;; ++disk) {
    const std::filesystem::path path = std::filesystem::path(argv[2]) / ("SETUP." + std::to_string(disk));
    std::ifstream in(path, std::ios::binary);
    if (!in) break;
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto size = static_cast<std::uint32_t>(bytes.size());
    const char length[4] = {static_cast<char>(size), static_cast<char>(size >> 8),
                            static_cast<char>(size >> 16), static_cast<char>(size >> 24)};
    out.write(length, 4).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  return out ? 0 : 1;
}
