// Draws Setup's pictures into PNGs in the folder named on the command line,
// for the build to carry inside Setup.

#include <cstdio>
#include <exception>
#include <filesystem>

#include "runtime/raster/png.h"
#include "setup/art/drawing.h"
#include "setup/art/pictures.h"

#include "runtime/forbidden.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: setup_artgen FOLDER\n");
    return 2;
  }
  try {
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    for (const std::string& name : setup::art::PictureNames())
      rt::SavePng(setup::art::DrawPicture(name), (folder / (name + ".png")).string());
    rt::SavePng(setup::art::DrawCopyAnimation(), (folder / setup::art::kCopyAnimationFile).string());
    // The same for denser screens: NAME@2x.png and NAME@3x.png.
    for (int step : {2, 3}) {
      const std::string suffix = "@" + std::to_string(step) + "x.png";
      for (const std::string& name : setup::art::DenseNames())
        rt::SavePng(setup::art::DrawDensePicture(name, step), (folder / (name + suffix)).string());
      rt::SavePng(setup::art::DrawCopyAnimation(step), (folder / ("COPY_ANIMATION" + suffix)).string());
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "setup_artgen: %s\n", error.what());
    return 1;
  }
  return 0;
}
