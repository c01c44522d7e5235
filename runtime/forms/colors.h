#pragma once
// The system colours the forms use, as fixed values so every machine draws the same.

#include "runtime/raster/bitmap.h"

namespace rt {

inline constexpr Color kColorButtonFace = Rgb(192, 192, 192);
inline constexpr Color kColorActiveBorder = Rgb(212, 208, 200);
inline constexpr Color kColorWindow = Rgb(255, 255, 255);
inline constexpr Color kColorWindowText = Rgb(0, 0, 0);
inline constexpr Color kColorButtonShadow = Rgb(128, 128, 128);
inline constexpr Color kColorButtonHighlight = Rgb(255, 255, 255);
inline constexpr Color kColorGrayText = Rgb(128, 128, 128);
inline constexpr Color kColorHighlight = Rgb(0, 0, 128);  // a selected row or text
inline constexpr Color kColorHighlightText = Rgb(255, 255, 255);

}  // namespace rt
