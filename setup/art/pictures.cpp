#include "setup/art/pictures.h"

#include <stdexcept>
#include <string>

#include "setup/art/motifs.h"
#include "setup/art/small_pictures.h"

namespace setup::art {

rt::Bitmap Picture(std::string_view name) {
  // The two large ones take a moment to paint, and every window that shows them
  // asks again.
  if (name == "WIZARD") {
    static const rt::Bitmap wizard = WizardPicture();
    return wizard;
  }
  if (name == "PAGE_FOLDER") return FolderPagePicture();
  if (name == "PAGE_GROUP") return GroupPagePicture();
  if (name == "PAGE_READY") return ReadyPagePicture();
  if (name == "SETUP_ICON") return SetupIconPicture();
  if (name == "NEW_DISK") return NewDiskPicture();
  if (auto small = SmallPicture(name)) return std::move(*small);
  throw std::invalid_argument("Setup has no picture named " + std::string(name));
}

rt::Bitmap CopyAnimation() {
  static const rt::Bitmap strip = CopyAnimationStrip();
  return strip;
}

}  // namespace setup::art
