#pragma once
// Draws Setup's pictures from nothing. The build runs it once (setup_artgen)
// and Setup carries the result as PNGs; see pictures.h for the names.

#include <string>
#include <string_view>
#include <vector>

#include "runtime/raster/bitmap.h"

namespace setup::art {

// Every name Picture knows.
std::vector<std::string> PictureNames();
// Throws std::invalid_argument for a name it does not know.
rt::Bitmap DrawPicture(std::string_view name);
rt::Bitmap DrawCopyAnimation(int step = 1);
// The names drawn again for denser screens, and the drawing at `step` (2 or
// 3) pixels a design pixel: all but the small pixel-drawn drive and folder
// pictures, which are enlarged.
std::vector<std::string> DenseNames();
rt::Bitmap DrawDensePicture(std::string_view name, int step);

}  // namespace setup::art
