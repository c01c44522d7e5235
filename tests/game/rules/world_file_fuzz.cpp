// The world data file reader on hostile bytes: it refuses or accepts, never
// crashes, and a world it accepts is one a war can be played on.

#include <cstdint>
#include <cstdlib>
#include <span>

#include "game/rules/world_file.h"

using namespace kavlor;

namespace {

const PictureSizes kPictures{800, 550, 738, 508};

bool Names(const CountryRecord& record, int country) {
  for (Int16 n : record.neighbours) {
    if (n == 0) return false;
    if (n == country) return true;
  }
  return false;
}

void CheckPlayable(const WorldTable& world) {
  bool reached[kCountries + 1] = {};
  int stack[kCountries] = {1}, top = 1;
  reached[1] = true;
  while (top > 0) {
    const int c = stack[--top];
    for (Int16 n : world[c].neighbours) {
      if (n == 0) break;
      if (n < 1 || n > kCountries || !Names(world[n], c)) std::abort();  // out of range or one-sided
      if (!reached[n]) reached[n] = true, stack[top++] = n;
    }
  }
  for (int c = 1; c <= kCountries; ++c)
    if (!reached[c]) std::abort();  // cut off: a war would never end
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    CheckPlayable(ParseWorld(std::span(data, size), "fuzz.dat", kPictures));
  } catch (const WorldFileError&) {
  }
  return 0;
}
