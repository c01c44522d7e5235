// The PNG reader on hostile bytes: a picture or RasterError, never a crash or
// a huge allocation; a picture it reads writes and reads back the same.

#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "runtime/raster/png.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    std::vector<std::uint8_t> alpha;
    const rt::Bitmap picture = rt::DecodePng(std::span(data, size), &alpha);
    if (alpha.size() != picture.Pixels().size()) std::abort();
    if (rt::DecodePng(std::span(data, size)).Pixels() != picture.Pixels()) std::abort();
    std::vector<std::uint8_t> again;
    if (rt::DecodePng(rt::EncodePngWithAlpha(picture, alpha), &again).Pixels() != picture.Pixels() ||
        again != alpha)
      std::abort();
  } catch (const rt::RasterError&) {
  }
  return 0;
}
