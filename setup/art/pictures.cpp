#include "setup/art/pictures.h"

#include <stdexcept>
#include <string>

namespace setup::art {

// Plain stand-ins of the right sizes until the drawn pictures arrive.
rt::Bitmap Picture(std::string_view name) {
  if (name == "WIZARD") return rt::Bitmap(119, 246, rt::Rgb(0, 0, 128));
  if (name == "NEW_DISK") return rt::Bitmap(48, 48, rt::Rgb(128, 128, 128));
  if (name == "PAGE_FOLDER" || name == "PAGE_GROUP" || name == "PAGE_READY" || name == "SETUP_ICON")
    return rt::Bitmap(32, 32, rt::Rgb(0, 128, 128));
  if (name.starts_with("NFC_")) return rt::Bitmap(16, 16, kKeyColor);
  throw std::invalid_argument("Setup has no picture named " + std::string(name));
}

rt::Bitmap CopyAnimation() {
  return rt::Bitmap(kCopyFrames * kCopyFrameWidth, kCopyFrameHeight, rt::Rgb(192, 192, 192));
}

}  // namespace setup::art
