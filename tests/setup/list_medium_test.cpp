/*
 * Runs ListMedium over small media built by mksetup and checks its exit status and the text it
 * puts on its two streams. SetUp writes a folder medium split into 16KB disks before each test.
 * The sound medium is listed as a folder and again as a single file. The damage test changes or
 * removes a file in fresh copies, so the original folder stays intact from one case to the next.
 */
#include "setup/list_medium.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tests/runtime/win32/temp_dir.h"
#include "tools/mksetup/description.h"
#include "tools/mksetup/medium_writer.h"

namespace setup {
namespace {

class ListMediumTest : public ::testing::Test {
 protected:
  TempDir dir;
  std::ostringstream out, err;

  void SetUp() override {
    // The 16 letters carry four bits each, so 60000 bytes pack to roughly 30000 at best. With
    // DiskSize at 16KB the data must then spill over several SETUP files, which the damage test
    // relies on. The fixed seed makes the content the same on each run.
    std::string noise(60000, ' ');
    std::uint32_t seed = 7;
    for (char& c : noise) c = static_cast<char>('a' + ((seed = seed * 1103515245 + 12345) >> 16) % 16);
    dir.Write("noise.bin", noise);
    dir.Write("readme.txt", "read me\n");
    const std::string description = dir.Write(
        "medium.txt",
        "[Setup]\nProductName = Kavlor\nProductVersionName = Kavlor 1.0.2\nMinNtVersion = 3.51\nDiskSize = "
        "16KB\n"
        "[Files]\nSource: noise.bin; Dest: {app}\\noise.bin; Version: 1.0.2.0; Time: 2026-12-01 12:00:00\n"
        "Source: readme.txt; Dest: {app}\\README.TXT; Flags: readme\n"
        "[Registry]\nRoot: HKCU; Subkey: Software\\Kavlor; ValueName: Bits; Type: binary; Data: 01 ff\n");
    medium = mksetup::ReadDescription(description);
    mksetup::WriteMedium(medium, dir / "cd");
  }

  // Both streams are emptied first, so a test sees the text of its latest call only.
  int List(const std::string& path) {
    out.str("");
    err.str("");
    return ListMedium(path, out, err);
  }

  // XOR with 0x55 flips four bits, so the byte read always differs from the byte put back. The
  // read moves the file position, hence the second seek before writing.
  void Damage(const std::string& path, std::size_t at) {
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    file.seekg(static_cast<std::streamoff>(at));
    const char byte = static_cast<char>(file.get() ^ 0x55);
    file.seekp(static_cast<std::streamoff>(at));
    file.put(byte);
  }

  mksetup::MediumDescription medium;
};

TEST_F(ListMediumTest, ASoundMediumIsListedAndChecked) {
  ASSERT_EQ(List(dir / "cd"), 0) << err.str();
  const std::string text = out.str();
  // The total is 60000 bytes of noise plus the 8 of "read me\n".
  for (const char* line : {"Product: Kavlor\n", "Windows NT: 3.51 or later\n", "Windows 95 family: refused\n",
                           "Files: 2, 60008 bytes\n", "  {app}\\noise.bin  size 60000  compressed ",
                           "version 1.0.2.0  time 2026-12-01 12:00:00  disk 1-",
                           "HKCU\\Software\\Kavlor  \"Bits\" binary 01 ff  flags -\n",
                           "Checked: every block and the data of all 2 files are sound\n"}) {
    EXPECT_NE(text.find(line), std::string::npos) << line << "\nin\n" << text;
  }
  EXPECT_EQ(err.str(), "");

  // The stand-alone start program is 10 bytes long, newline included, and the script follows it
  // directly: hence "script at 10".
  mksetup::WriteSingleFile(medium, dir.Write("start", "#!/bin/sh\n"), dir / "one.run");
  EXPECT_EQ(List(dir / "one.run"), 0) << err.str();
  EXPECT_NE(out.str().find("(single file, script at 10, data at "), std::string::npos) << out.str();
}

TEST_F(ListMediumTest, DamageGivesSetupsOwnMessageAndAFailingStatus) {
  std::filesystem::copy(dir / "cd", dir / "data", std::filesystem::copy_options::recursive);
  // This byte lies in the packed data of noise.bin, so the listing blames that file alone and
  // still counts the other as sound.
  Damage(dir / "data/SETUP.2", 5000);
  EXPECT_EQ(List(dir / "data"), 1);
  EXPECT_EQ(err.str(), "{app}\\noise.bin: The source file is corrupted\n1 of 2 files are damaged\n");

  std::filesystem::copy(dir / "cd", dir / "script", std::filesystem::copy_options::recursive);
  // Damage in SETUP.0 stops the listing as a whole: one general message, no file named.
  Damage(dir / "script/SETUP.0", 40);
  EXPECT_EQ(List(dir / "script"), 1);
  EXPECT_EQ(err.str(), "The setup files are corrupted. Please obtain a new copy of the program.\n");

  std::filesystem::copy(dir / "cd", dir / "short", std::filesystem::copy_options::recursive);
  std::filesystem::remove(dir / "short/SETUP.3");
  EXPECT_EQ(List(dir / "short"), 1);
  EXPECT_NE(err.str().find("The file \"SETUP.3\" could not be located in \"Z:"), std::string::npos)
      << err.str();

  EXPECT_EQ(List(dir / "nowhere"), 1);
  EXPECT_EQ(
      err.str(),
      "The Setup Script File, which is required by Setup, was not found. If problem presists, please contact "
      "the Program Vendor.\n");
  // A file that exists but is no medium gets a different message from a path where nothing is
  // found.
  EXPECT_EQ(List(dir / "readme.txt"), 1);
  EXPECT_NE(err.str().find("incompatible with this version of Setup"), std::string::npos) << err.str();
}

}  // namespace
}  // namespace setup
