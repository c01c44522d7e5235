/*
 * Finds a picture by comparing its name in turn and returns the bitmap its painter makes. Six
 * pictures have painters that take a step, so they come at design size or denser; the remaining
 * names go to SmallPicture and exist at design size only. Each name list must agree with the
 * comparison chain it belongs to, because a name that no branch matches throws.
 */
#include "setup/art/drawing.h"

#include <stdexcept>

#include "setup/art/motifs.h"
#include "setup/art/small_pictures.h"

#include "runtime/forbidden.h"

namespace setup::art {

std::vector<std::string> PictureNames() {
  std::vector<std::string> names{"WIZARD",     "PAGE_FOLDER", "PAGE_GROUP",
                                 "PAGE_READY", "SETUP_ICON",  "NEW_DISK"};
  for (const char* small : {"NFC_FLOPPY", "NFC_HARD", "NFC_NETWORK", "NFC_CDROM", "NFC_RAM",
                            "NFC_CLOSEDFOLDER", "NFC_OPENFOLDER", "NFC_CURRENTFOLDER"}) {
    names.emplace_back(small);
    names.push_back(std::string(small) + "95");
  }
  return names;
}

rt::Bitmap DrawPicture(std::string_view name) {
  if (name == "WIZARD") return WizardPicture();
  if (name == "PAGE_FOLDER") return FolderPagePicture();
  if (name == "PAGE_GROUP") return GroupPagePicture();
  if (name == "PAGE_READY") return ReadyPagePicture();
  if (name == "SETUP_ICON") return SetupIconPicture();
  if (name == "NEW_DISK") return NewDiskPicture();
  // An empty result means the name is not a small picture either, and control falls through to the
  // throw.
  if (auto small = SmallPicture(name)) return std::move(*small);
  throw std::invalid_argument("Setup has no picture named " + std::string(name));
}

rt::Bitmap DrawCopyAnimation(int step) { return CopyAnimationStrip(step); }

std::vector<std::string> DenseNames() {
  return {"WIZARD", "PAGE_FOLDER", "PAGE_GROUP", "PAGE_READY", "SETUP_ICON", "NEW_DISK"};
}

rt::Bitmap DrawDensePicture(std::string_view name, int step) {
  if (name == "WIZARD") return WizardPicture(step);
  if (name == "PAGE_FOLDER") return FolderPagePicture(step);
  if (name == "PAGE_GROUP") return GroupPagePicture(step);
  if (name == "PAGE_READY") return ReadyPagePicture(step);
  if (name == "SETUP_ICON") return SetupIconPicture(step);
  if (name == "NEW_DISK") return NewDiskPicture(step);
  // NFC_HARD95 and its like end here too, since this chain does not ask SmallPicture.
  throw std::invalid_argument("Setup has no dense drawing of " + std::string(name));
}

}  // namespace setup::art
