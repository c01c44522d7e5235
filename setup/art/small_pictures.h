#pragma once
// The 16 x 16 drive and folder pictures, in the older and the later ("95") look.

#include <optional>
#include <string_view>

#include "runtime/raster/bitmap.h"

namespace setup::art {

// The picture of that name, or nothing when the name is not one of them.
std::optional<rt::Bitmap> SmallPicture(std::string_view name);

}  // namespace setup::art
