// A single-file medium is a program with the medium appended: Setup finds it
// behind its own program image, and tells a file cut short from a plain
// program.

#include "setup/own_medium.h"

#include <gtest/gtest.h>

#include <fstream>

#include "setup/script/errors.h"
#include "setup/script/single_file.h"
#include "setup/script/source_files.h"
#include "tests/runtime/win32/temp_dir.h"
#include "tools/mksetup/description.h"
#include "tools/mksetup/medium_writer.h"

namespace setup {
namespace {

// Checks two things on real files: that FindOwnMedium tells a whole appended medium, a damaged one
// and a file without one apart, and that THostSourceFiles opens host files by Windows paths. The
// first test writes a single-file medium, reads the offsets from its trailer and cuts copies at
// lengths reckoned from them; the second needs just a folder with one file.
TEST(OwnMedium, IsFoundBehindTheProgramImageAndADamagedOneIsTold) {
  TempDir dir;
  dir.Write("readme.txt", "read me\n");
  const std::string description = dir.Write(
      "medium.txt", "[Setup]\nProductName = Kavlor\n[Files]\nSource: readme.txt; Dest: {app}\\README\n");
  // Any program serves as the start program: this test's own.
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe");
  const std::string image = dir / "kavlor-setup.run";
  mksetup::WriteSingleFile(mksetup::ReadDescription(description), program, image);
  THostSourceFiles files;
  const auto offsets = ReadSingleFileTrailer(*files.OpenForReading(HostToWindowsPath(image)));
  ASSERT_TRUE(offsets);
  // The medium starts right behind the program's last byte, so the offset of the script is also
  // the program's length; the cuts below count on that.
  ASSERT_EQ(static_cast<std::uintmax_t>(offsets->scriptOffset), std::filesystem::file_size(program));

  const TOwnMedium sound = FindOwnMedium(image);
  EXPECT_EQ(sound.kind, TOwnMedium::Appended);
  EXPECT_EQ(sound.arguments, (std::vector<std::string>{"/SL", image, std::to_string(offsets->scriptOffset),
                                                       std::to_string(offsets->dataOffset)}));

  const auto copy = [&](const std::string& name, std::uintmax_t size) {
    const std::string path = dir / name;
    std::filesystem::copy_file(image, path);
    std::filesystem::resize_file(path, size);
    return path;
  };
  const std::uintmax_t whole = std::filesystem::file_size(image);
  struct Case {
    const char* what;
    std::string path;
    TOwnMedium::Kind kind;
  };
  // The length of the program is the dividing line: cut to exactly that, no trace of a medium is
  // left and the answer is None, while one byte more or less is Damaged. The script file is about
  // as short as the 100-byte cut but is no program image, so it is None.
  const Case cases[] = {
      {"the program alone", program.string(), TOwnMedium::None},
      {"cut short by a byte", copy("short.run", whole - 1), TOwnMedium::Damaged},
      {"cut short behind the program", copy("bare.run", offsets->scriptOffset + 1), TOwnMedium::Damaged},
      {"cut back to the program", copy("program.run", offsets->scriptOffset), TOwnMedium::None},
      {"no program at all", dir.Write("script.sh", "#!/bin/sh\n" + std::string(100, '#')), TOwnMedium::None},
      {"cut inside the program's headers", copy("cut.run", 100), TOwnMedium::Damaged},
      {"cut inside the program, behind what is loaded", copy("cut-image.run", offsets->scriptOffset - 1),
       TOwnMedium::Damaged},
  };
  for (const Case& c : cases) EXPECT_EQ(FindOwnMedium(c.path).kind, c.kind) << c.what;
}

TEST(HostFiles, DriveZIsTheHostRootAndNamesMatchWithoutCase) {
  TempDir dir;
  dir.Write("Media/cd/setup.1", "data");
  THostSourceFiles files;
  const std::string cd = HostToWindowsPath(dir / "Media/cd");
  EXPECT_TRUE(cd.starts_with("Z:\\"));
  EXPECT_TRUE(files.FileExists(cd + "\\SETUP.1"));
  // Two steps up from Media/cd lead back to the temporary folder, and the way down again is
  // matched without case too.
  EXPECT_TRUE(files.FileExists(cd + "\\..\\..\\MEDIA\\CD\\Setup.1"));
  EXPECT_FALSE(files.FileExists(cd));  // a folder is no file
  EXPECT_FALSE(files.FileExists("C:\\setup.1"));
  EXPECT_EQ(files.OpenForReading(cd + "\\SETUP.1")->Size(), 4u);
  EXPECT_THROW(files.OpenForReading(cd + "\\SETUP.2"), ESetupError);
  EXPECT_EQ(HostToWindowsPath("/"), "Z:\\");
}

}  // namespace
}  // namespace setup
