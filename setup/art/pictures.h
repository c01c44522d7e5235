#pragma once
// The pictures Setup shows: the wizard's, the drive and folder pictures of the
// folder controls, the new-disk picture, the file-copy animation and Setup's
// own icon. All of them are ours, drawn for Setup at build time (drawing.h)
// and carried inside it as PNGs.

#include <string_view>

#include <functional>
#include <memory>

#include "runtime/raster/bitmap.h"

namespace setup::art {

// Where a drive or folder picture shows the control's background: the lists
// replace this colour by the row's colour (normal or selected).
inline constexpr rt::Color kKeyColor = rt::Rgb(255, 0, 255);

// Names and sizes:
//   "WIZARD"                          119 x 246  the wizard's large left picture
//   "PAGE_FOLDER", "PAGE_GROUP",
//   "PAGE_READY"                       32 x 32   the small pictures of the folder,
//                                                program-folder and ready pages
//   "SETUP_ICON"                       32 x 32   Setup's icon (the welcome and last pages)
//   "NEW_DISK"                         48 x 48   the new-disk dialog's picture
//   "NFC_FLOPPY", "NFC_HARD", "NFC_NETWORK", "NFC_CDROM", "NFC_RAM",
//   "NFC_CLOSEDFOLDER", "NFC_OPENFOLDER", "NFC_CURRENTFOLDER",
//   and each of them with "95" appended    16 x 16   (background in kKeyColor)
// Throws std::invalid_argument for a name it does not know.
rt::Bitmap Picture(std::string_view name);
// Its drawings for denser screens (NAME@2x.png, NAME@3x.png), decoded once;
// null at a step it has none for.
std::function<std::shared_ptr<const rt::Bitmap>(int step)> Steps(std::string_view name);

// The file-copy clip: kCopyFrames frames of kCopyFrameWidth x kCopyFrameHeight
// side by side, for an rt::Animation.
inline constexpr int kCopyFrames = 26;
inline constexpr int kCopyFrameWidth = 272;
inline constexpr int kCopyFrameHeight = 60;
rt::Bitmap CopyAnimation();
inline constexpr std::string_view kCopyAnimationFile = "COPY_ANIMATION.png";

}  // namespace setup::art
