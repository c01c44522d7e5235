#pragma once
// PNG files to and from bitmaps, through libpng.

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "runtime/raster/bitmap.h"

namespace rt {

class RasterError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads palette, grey and true-colour PNGs of any bit depth; alpha is dropped,
// or given in `alpha` (one byte a pixel, 255 solid) when asked for.
// A damaged or truncated picture throws RasterError, never crashes.
Bitmap DecodePng(std::span<const std::uint8_t> data, std::vector<std::uint8_t>* alpha = nullptr);
Bitmap LoadPng(const std::string& path);  // RasterError names the file
// A PNG's width and height from its header, without decoding it; RasterError
// when the data does not start as a PNG does.
std::pair<int, int> PngSize(std::span<const std::uint8_t> data);

enum class PngKind {
  TrueColor,  // 24-bit RGB
  Palette,    // 8-bit palette; RasterError when the bitmap has more than 256 colours
};
std::vector<std::uint8_t> EncodePng(const Bitmap& bitmap, PngKind kind = PngKind::TrueColor);
void SavePng(const Bitmap& bitmap, const std::string& path, PngKind kind = PngKind::TrueColor);
// 32-bit RGBA, the opacity given one byte a pixel (0 clear, 255 solid), as
// icons need; RasterError when `alpha` does not match the bitmap.
std::vector<std::uint8_t> EncodePngWithAlpha(const Bitmap& bitmap, std::span<const std::uint8_t> alpha);

}  // namespace rt
