#pragma once
// Bytes that hardly compress, the same for the same seed: the payload of a
// test medium whose copy should take many chunks.

#include <cstddef>
#include <cstdint>
#include <string>

inline std::string Noise(std::size_t size, std::uint32_t seed) {
  std::string bytes(size, ' ');
  for (char& ch : bytes) ch = static_cast<char>((seed = seed * 1103515245 + 12345) >> 16);
  return bytes;
}
