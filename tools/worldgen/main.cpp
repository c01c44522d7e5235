// worldgen: draws the map, the mask sheet and every other picture of the game
// from the world description, writes the world data file, and refuses to
// write anything when the world would not play.

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "runtime/raster/png.h"
#include "tools/worldgen/description.h"
#include "tools/worldgen/generator.h"
#include "tools/worldgen/validator.h"
#include "tools/worldgen/world_file.h"

namespace {

constexpr const char* kUsage =
    "usage: worldgen DESCRIPTION ART_FOLDER WORLD_FILE [--preview PNG]\n"
    "  Draws the game's pictures into ART_FOLDER, the desktop icons into ART_FOLDER/icons,\n"
    "  and writes the world data file.\n"
    "  --preview PNG  also writes the map with every country painted and counted\n";

// Gives the exit status: 2 for wrong arguments, 1 for a world with problems, 0 once the files are
// written. Exceptions pass through to main, which turns them into 1 as well.
int Run(const std::vector<std::string>& args) {
  // The option is accepted only in fourth place with its path after it, so four arguments, or five
  // in another order, print the usage.
  if (args.size() != 3 && !(args.size() == 5 && args[3] == "--preview")) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  const worldgen::Description description = worldgen::LoadDescription(args[0]);
  const worldgen::GeneratedWorld world = worldgen::GenerateWorld(description);
  const std::vector<worldgen::Picture> pictures = worldgen::AllPictures(world);

  // Everything is checked as the game will read it back, before any file is written.
  std::vector<worldgen::Picture> dense = worldgen::DensePictures(description, world);
  // Runs parallel to pictures: encoded[i] holds the bytes of pictures[i], and the writing loop
  // pairs them by index, so neither list may be reordered in between.
  std::vector<std::vector<std::uint8_t>> encoded;
  for (const worldgen::Picture& picture : pictures)
    encoded.push_back(
        rt::EncodePng(picture.bitmap, picture.palette ? rt::PngKind::Palette : rt::PngKind::TrueColor));
  const std::vector<worldgen::IconFile> icons = worldgen::IconFiles(world);
  const std::vector<std::uint8_t> worldFile = worldgen::EncodeWorldFile(world.layout.records);
  const std::vector<worldgen::CountryRecord> records = worldgen::DecodeWorldFile(worldFile);
  // Relies on AllPictures putting the map first and the mask sheet second; another order there
  // would validate the wrong pictures.
  const rt::Bitmap map = rt::DecodePng(encoded[0]);
  const rt::Bitmap mask = rt::DecodePng(encoded[1]);
  const std::vector<std::string> problems = worldgen::ValidateWorld(records, map, mask);
  if (!problems.empty()) {
    std::fprintf(stderr, "worldgen: %s does not make a playable world:\n", args[0].c_str());
    // Caps a long report: 45 problems print 40 lines and then "... and 5 more".
    constexpr std::size_t kShown = 40;
    for (std::size_t i = 0; i < problems.size() && i < kShown; ++i)
      std::fprintf(stderr, "  - %s\n", problems[i].c_str());
    if (problems.size() > kShown) std::fprintf(stderr, "  ... and %zu more\n", problems.size() - kShown);
    return 1;
  }

  std::filesystem::create_directories(args[1]);
  for (std::size_t i = 0; i < pictures.size(); ++i)
    worldgen::WriteFile((std::filesystem::path(args[1]) / pictures[i].fileName).string(), encoded[i]);
  // The dense pictures were drawn before the check but are encoded only now, so a refused world
  // costs no time on them.
  for (const worldgen::Picture& picture : dense)
    worldgen::WriteFile(
        (std::filesystem::path(args[1]) / picture.fileName).string(),
        rt::EncodePng(picture.bitmap, picture.palette ? rt::PngKind::Palette : rt::PngKind::TrueColor));
  const std::filesystem::path iconFolder = std::filesystem::path(args[1]) / "icons";
  std::filesystem::create_directories(iconFolder);
  for (const worldgen::IconFile& icon : icons)
    worldgen::WriteFile((iconFolder / icon.fileName).string(), icon.bytes);
  worldgen::WriteFile(args[2], worldFile);
  // Uses the decoded records, map and mask that passed validation, not the generator's own copies.
  if (args.size() == 5) rt::SavePng(worldgen::PaintPreview(records, map, mask), args[4]);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    // Skips the program name, so args[0] is the description file.
    return Run(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const std::exception& error) {
    std::fprintf(stderr, "worldgen: %s\n", error.what());
    return 1;
  }
}
