/*
 * Feeds small medium descriptions to CompleteAndCheck and compares the findings, and the entries
 * it adds, with what is expected. The fixture's Check writes the text to medium.txt, parses it and
 * keeps the completed description in the shared medium member, so a test has to call Check before
 * it looks at medium or writes it out. Expected line numbers are counted from the nine lines of
 * kSound. The last two tests go on to WriteMedium, one to read an icon's categories back and one
 * to see what a failed write leaves behind.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "setup/script/script.h"
#include "setup/script/source_files.h"
#include "tests/runtime/win32/temp_dir.h"
#include "tools/mksetup/description.h"
#include "tools/mksetup/medium_checks.h"
#include "tools/mksetup/medium_writer.h"

namespace mksetup {
namespace {

// A medium that needs nothing added and draws no finding; each case below
// puts its mistake after line 9.
const std::string kSound =
    "[Setup]\n"                                     // 1
    "ProductName = Pebble\n"                        // 2
    "ProductVersionName = Pebble 1.0\n"             // 3
    "DefaultFolderName = Pebble\n"                  // 4
    "DefaultProgramFolder = Pebble\n"               // 5
    "MinNtVersion = 4.0\n"                          // 6
    "Uninstallable = yes\n"                         // 7
    "[Files]\n"                                     // 8
    "Source: pebble.sh; Dest: {app}\\pebble.sh\n";  // 9

std::string Without(std::string text, const std::string& line) {
  return text.erase(text.find(line), line.size());
}

class MediumChecksTest : public ::testing::Test {
 protected:
  TempDir dir;
  CompletionOptions options;

  void SetUp() override {
    dir.Write("pebble.sh", "#!/bin/sh\necho pebble\n");
    dir.Write("readme.txt", "Pebble\n");
    // The uninstaller's content doesn't matter here; the tests compare its path and destination.
    options.uninstaller = dir.Write("kavlor-uninstall", "an uninstaller");
  }

  // Replaces medium, and CompleteAndCheck then adds to it in place, so references into the earlier
  // medium must not be used after another call.
  std::vector<Finding> Check(const std::string& description) {
    medium = ReadDescription(dir.Write("medium.txt", description));
    return CompleteAndCheck(medium, options);
  }

  // A file of `size` bytes that takes no room: its size is all the checks may look at.
  std::string Sparse(const std::string& name, off_t size) {
    // The file has to exist before truncate can stretch it to the wanted size.
    const std::string path = dir.Write(name, "");
    // An EXPECT and not an ASSERT, because a fatal assertion can't be used in a function that
    // returns a value.
    EXPECT_EQ(::truncate(path.c_str(), size), 0);
    return path;
  }

  MediumDescription medium;
};

TEST_F(MediumChecksTest, EachMistakeIsToldWithItsLineAndWhatWouldWork) {
  // 3 GB is 3221225472 bytes. The ll suffix matters: 3 << 30 doesn't fit an int.
  Sparse("huge.bin", 3ll << 30);
  // 16 << 20 is 16777216, so this is one byte more than the 16 MB that Setup shows.
  Sparse("long-licence.txt", (16 << 20) + 1);
  struct Case {
    std::string description;
    bool error;
    std::string message;  // after "medium.txt"
  };
  const std::string sound = kSound;
  const Case cases[] = {
      {sound + "Source: readme.txt; Dest: {app}\\README.txt\nSource: readme.txt; Dest: {app}\\readme.TXT\n",
       true, ":11: Dest {app}\\readme.TXT is installed twice: also by line 10"},
      {sound + "[Icons]\nName: Pebble; Target: {app}\\pebbel.sh; Categories: Game\n", true,
       ":11: Target {app}\\pebbel.sh is installed by nothing in [Files]"},
      {sound + "[Run]\nFile: {app}\\setup-pebble.sh\n", true,
       ":11: File {app}\\setup-pebble.sh is installed by nothing in [Files]"},
      {sound + "Source: huge.bin; Dest: {app}\\huge.bin\n", true,
       "huge.bin\" is 3221225472 bytes; a file on a medium holds at most 2147483647 (2 GB - 1)"},
      {sound + "[Setup]\nLicenseFile = long-licence.txt\n", true,
       ":11: \"" + dir / "long-licence.txt" + "\" is 16777217 bytes, longer than Setup shows (16 MB)"},
      {Without(sound, "DefaultFolderName = Pebble\n"), true,
       ":1: [Setup] gives no DefaultFolderName, the folder Setup proposes under Program Files; write "
       "DefaultFolderName = Pebble"},
      {Without(sound, "DefaultProgramFolder = Pebble\n") +
           "[Icons]\nName: Pebble; Target: {app}\\pebble.sh; Categories: Game\n",
       true,
       ":1: [Setup] gives no DefaultProgramFolder, the program folder that holds the [Icons]; write "
       "DefaultProgramFolder = Pebble"},
      {Without(sound, "MinNtVersion = 4.0\n"), true,
       ":1: [Setup] gives no MinNtVersion, so the medium refuses NT, the machine's system (NT 4.0 unless the "
       "machine is told otherwise); write MinNtVersion = 4.0"},
      {sound + "[Setup]\nMinNtVersion = 0\n", true,
       ":11: MinNtVersion and MinWindowsVersion are 0, so the medium installs on no system; write "
       "MinNtVersion = 4.0"},
      {sound + "Source: readme.txt; Dest: {app}\\" + std::string(30, 'd') + "\\" + std::string(20, 'e') +
           "\\r.txt\n",
       true,
       ":10: the folder {app}\\" + std::string(30, 'd') + "\\" + std::string(20, 'e') +
           " that Dest needs is longer than [Dirs] can make (47 characters)"},
      // Legal, and likely wrong.
      {sound + "[Setup]\nMinNtVersion = 0\nMinWindowsVersion = 4.0\n", false,
       ":11: warning: MinNtVersion = 0 refuses NT"},
      {sound + "Source: readme.txt; Dest: {sys}\\pebble.dll\n", false,
       ":10: warning: Dest {sys}\\pebble.dll lies in a system folder, where other installations may use it "
       "too, "
       "but uninstalling removes it; give it Flags: sharedfile"},
      {sound + "[Icons]\nName: Notes; Target: {win}\\notepad.exe; Categories: Utility\n", false,
       ":11: warning: Target {win}\\notepad.exe is installed by nothing in [Files]; it must be on the "
       "machine "
       "already"},
      {Without(sound, "Uninstallable = yes\n") + "[UninstallDelete]\nPath: {app}\\pebble.log\n", false,
       ":10: warning: [UninstallDelete] does nothing on a medium that is not uninstallable"},
      {sound + "[Icons]\nName: Pebble; Target: {app}\\pebble.sh\n", false,
       ":11: warning: the entry Pebble has no Categories, so the desktop's menu files it under Other"},
      {Without(sound, "ProductVersionName = Pebble 1.0\n"), false,
       ":1: warning: [Setup] gives no ProductVersionName, the name Setup shows in its windows and in the "
       "list "
       "of installed programs; write ProductVersionName = Pebble 1.0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.description);
    const std::vector<Finding> findings = Check(c.description);
    // A mistake must draw exactly one finding, with no follow-up findings. On failure the second
    // finding is shown if there is one: with a single finding 1 % 1 gives index 0, and the test
    // for empty keeps the modulo from dividing by zero.
    ASSERT_EQ(findings.size(), 1u) << (findings.empty() ? "" : findings[1 % findings.size()].Text());
    EXPECT_EQ(findings[0].error, c.error);
    const std::string text = findings[0].Text();
    // The message is looked for anywhere in the text, since some cases give only a part from its
    // middle.
    EXPECT_NE(text.find(c.message), std::string::npos) << text;
    EXPECT_TRUE(text.starts_with(dir / "medium.txt:")) << text;
  }
  // The unchanged text draws nothing, so the findings above come from the changes alone.
  EXPECT_TRUE(Check(sound).empty());
}

TEST_F(MediumChecksTest, AnUninstallableMediumGetsTheUninstallerItLacksOrSaysWhatToAdd) {
  ASSERT_TRUE(Check(kSound).empty());
  // The completed entry goes behind the described ones, so it is the last. This reference is valid
  // only until the next Check replaces medium.
  const FileEntry& added = medium.files.back();
  EXPECT_EQ(added.source, options.uninstaller);
  EXPECT_EQ(added.record.destName, kUninstallerDest);
  EXPECT_EQ(added.record.fileFlags, setup::ffSharedFile);

  // One the description installs itself is left as it is.
  ASSERT_TRUE(Check(kSound + "Source: readme.txt; Dest: {win}\\uninstal.exe; Flags: sharedfile\n").empty());
  // Two entries are pebble.sh and the described uninstaller; a third would mean one was added
  // although the medium had its own. The description spells the destination in lower case, so the
  // comparison has to ignore case.
  EXPECT_EQ(medium.files.size(), 2u);

  options.uninstaller.clear();
  const std::vector<Finding> findings = Check(kSound);
  ASSERT_EQ(findings.size(), 1u);
  EXPECT_EQ(
      findings[0].Text(),
      dir /
          "medium.txt:7: Uninstallable = yes, but nothing installs the uninstaller that the Uninstall entry "
          "starts, and mksetup has none to add; add to [Files] Source: /usr/bin/kavlor-uninstall; Dest: "
          "{win}\\Uninstal.exe; Flags: sharedfile");
}

TEST_F(MediumChecksTest, TheFoldersFilesNeedAreAddedToDirsOnce) {
  ASSERT_TRUE(Check(kSound + "Source: readme.txt; Dest: {app}\\Help\\a.txt\n"
                             "Source: readme.txt; Dest: {app}\\docs\\img\\b.txt\n"
                             "Source: readme.txt; Dest: {app}\\docs\\img\\c.txt\n"
                             "Source: readme.txt; Dest: {app}\\DOCS\\d.txt\n"
                             "Source: readme.txt; Dest: C:\\Tools\\e.txt\n"
                             "[Dirs]\nName: {app}\\help\n")
                  .empty());
  std::vector<std::string> dirs;
  for (const auto& d : medium.dirs) dirs.push_back(d.dirName);
  // {app}\DOCS lies above {app}\docs\img, which Setup makes with its parents.
  EXPECT_EQ(dirs, (std::vector<std::string>{"{app}\\help", "{app}\\docs\\img", "C:\\Tools"}));
  // lines.dirs runs parallel to medium.dirs, and an added folder carries the line of the first
  // file that needs it.
  EXPECT_EQ(medium.lines.dirs, (std::vector<int>{16, 11, 14}));
}

TEST_F(MediumChecksTest, AnEntrysCategoriesReachTheScriptAsTheDesktopWritesThem) {
  ASSERT_TRUE(
      Check(kSound + "[Icons]\nName: Pebble; Target: {app}\\pebble.sh; Categories: Game, StrategyGame\n")
          .empty());
  WriteMedium(medium, dir / "cd");
  setup::THostSourceFiles files;
  const setup::TSetupScript script =
      setup::ReadScript(files, setup::HostToWindowsPath(dir / "cd") + "\\SETUP.0", 0);
  // The description separates names with a comma and a blank; the script holds them with a
  // semicolon after each, the last one included.
  EXPECT_EQ(script.icons.at(0).categories, "Game;StrategyGame;");
}

TEST_F(MediumChecksTest, AFailedWriteLeavesTheEarlierMediumAndNoScratch) {
  ASSERT_TRUE(Check(kSound).empty());
  WriteMedium(medium, dir / "cd");
  std::ifstream in(dir / "cd/SETUP.0", std::ios::binary);
  // Keeps the bytes of the good medium to compare with after the failed writes.
  const std::string before{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};

  // The checks must pass while readme.txt still exists, so that the failure comes from the writing
  // itself.
  ASSERT_TRUE(Check(kSound + "Source: readme.txt; Dest: {app}\\README.TXT\n").empty());
  std::filesystem::remove(dir / "readme.txt");  // gone between the checks and the writing
  EXPECT_THROW(WriteMedium(medium, dir / "cd"), std::runtime_error);
  // The single file goes into the same folder, so anything it left there would show in the listing
  // below too.
  EXPECT_THROW(WriteSingleFile(medium, options.uninstaller, dir / "cd/pebble.run"), std::runtime_error);
  std::vector<std::string> left;
  for (const auto& entry : std::filesystem::directory_iterator(dir / "cd"))
    left.push_back(entry.path().filename().string());
  // A directory iterator gives names in no set order, so they are sorted before the comparison.
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"SETUP.0", "SETUP.1"}));
  std::ifstream after(dir / "cd/SETUP.0", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(after), std::istreambuf_iterator<char>()), before);
}

}  // namespace
}  // namespace mksetup
