// The start program of a single-file medium hands its own path and the two
// offsets from its trailer to the kavlor-setup beside it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "setup/script/errors.h"
#include "setup/script/single_file.h"
#include "setup/script/source_files.h"
#include "tests/runtime/win32/temp_dir.h"
#include "tools/mksetup/description.h"
#include "tools/mksetup/medium_writer.h"

namespace setup {
namespace {

TEST(StartProgram, StartsSetupBesideItWithItsOwnOptionsAndTheSingleFileCommandLine) {
  TempDir dir;
  dir.Write("readme.txt", "read me\n");
  const std::string description = dir.Write(
      "medium.txt", "[Setup]\nProductName = Kavlor\n[Files]\nSource: readme.txt; Dest: {app}\\README\n");
  const std::string image = dir / "media/kavlor-setup.run";
  std::filesystem::create_directories(dir / "media");
  mksetup::WriteSingleFile(mksetup::ReadDescription(description), KAVLOR_SETUP_START, image);
  // A stand-in Setup that writes down how it was started.
  const std::string setup = dir.Write("media/kavlor-setup", "#!/bin/sh\nprintf '%s|' \"$@\" > \"$0.args\"\n");
  // The start program executes this file, so its owner needs the execute bit.
  std::filesystem::permissions(setup, std::filesystem::perms::owner_all);

  // The quotes make a b one argument with a space in it; a start program that joined and split its
  // arguments again would hand on two.
  ASSERT_EQ(std::system(("'" + image + "' --silent --machine 'a b'").c_str()), 0);
  THostSourceFiles files;
  // The expected offsets come from the image just written, so the check holds whatever the size of
  // the start program in front of the data.
  const auto offsets = ReadSingleFileTrailer(*files.OpenForReading(HostToWindowsPath(image)));
  ASSERT_TRUE(offsets);
  std::ifstream args(setup + ".args");
  const std::string line((std::istreambuf_iterator<char>(args)), std::istreambuf_iterator<char>());
  EXPECT_EQ(line, "--silent|--machine|a b|/SL|" + image + "|" + std::to_string(offsets->scriptOffset) + "|" +
                      std::to_string(offsets->dataOffset) + "|");
}

TEST(HostFiles, DriveZIsTheHostRootAndNamesMatchWithoutCase) {
  TempDir dir;
  dir.Write("Media/cd/setup.1", "data");
  THostSourceFiles files;
  const std::string cd = HostToWindowsPath(dir / "Media/cd");
  EXPECT_TRUE(cd.starts_with("Z:\\"));
  EXPECT_TRUE(files.FileExists(cd + "\\SETUP.1"));
  // Two steps up and down again through names in another case: the folders on the way have to
  // match without case, not just the file name.
  EXPECT_TRUE(files.FileExists(cd + "\\..\\..\\MEDIA\\CD\\Setup.1"));
  EXPECT_FALSE(files.FileExists(cd));  // a folder is no file
  EXPECT_FALSE(files.FileExists("C:\\setup.1"));
  EXPECT_EQ(files.OpenForReading(cd + "\\SETUP.1")->Size(), 4u);
  EXPECT_THROW(files.OpenForReading(cd + "\\SETUP.2"), ESetupError);
  EXPECT_EQ(HostToWindowsPath("/"), "Z:\\");
}

}  // namespace
}  // namespace setup
