#pragma once
// The pictures the game carries inside the program, drawn at build time from
// the world description by tools/worldgen.

#include <functional>
#include <memory>
#include <string_view>
#include <utility>

#include "runtime/raster/bitmap.h"
#include "runtime/raster/scaled.h"

namespace kavlor::art {

inline constexpr std::string_view kMap = "map.png";                 // 800 x 550 world map
inline constexpr std::string_view kMask = "mask.png";               // 738 x 508 country silhouettes
inline constexpr std::string_view kDiceAndCards = "dice.png";       // 241 x 231 dice faces and cards
inline constexpr std::string_view kSmallCards = "small_cards.png";  // cards of the army strip
inline constexpr std::string_view kStrip = "strip.png";             // 727 x 52 blue strip background
inline constexpr std::string_view kTransfer = "transfer.png";       // the transfer panel's heading
inline constexpr std::string_view kVictory = "victory.png";         // 466 x 114
inline constexpr std::string_view kSplashLogo = "splash_logo.png";  // the globe of the splash window
inline constexpr std::string_view kIcon = "icon.png";               // 32 x 32 program icon

// Decodes an embedded picture; throws rt::RasterError when there is none of that name.
rt::Bitmap Load(std::string_view fileName);
// The same, decoded once per process and shared by every form that shows it.
std::shared_ptr<const rt::Bitmap> Shared(std::string_view fileName);
// The shared picture with its drawings for denser screens ("map@2x.png" and
// "map@3x.png" beside "map.png", where worldgen draws them).
std::shared_ptr<const rt::ScaledPicture> SharedScaled(std::string_view fileName);
// Only its denser drawings, for a picture control: step 2 or 3, null where there is none.
std::function<std::shared_ptr<const rt::Bitmap>(int step)> DenseSteps(std::string_view fileName);
// An embedded picture's width and height, read without decoding it.
std::pair<int, int> Size(std::string_view fileName);

}  // namespace kavlor::art
