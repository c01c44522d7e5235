// Setup's start before any window, on a machine of its own with a medium that
// lies on the host (drive Z:).
#include "setup/install/startup.h"

#include <gtest/gtest.h>

#include "setup/install/machine_files.h"
#include "setup/script/errors.h"
#include "tests/runtime/win32/machine_fixture.h"
#include "tools/mksetup/description.h"
#include "tools/mksetup/medium_writer.h"

namespace setup {
namespace {

// Runs StartSetup against a small medium and checks the state it returns or the error text that
// stops it. MakeMedium has to come first, as it writes both medium.txt and the medium in cd that
// Start points to. Tests change the version or the administrator setting of the machine between
// starts, and each start takes them in afresh. StopText turns a start into a string, so refusals
// and successes can stand in one table. The tests at the end cover helpers for version texts,
// quoting and temporary names.
class StartupTest : public MachineTest {
 protected:
  // A medium in the host folder "cd" that needs the given versions.
  void MakeMedium(const std::string& minWindows = "4.0", const std::string& minNt = "4.0") {
    temp.Write("game.dat", "the game");
    // Write returns the path of the file, so this holds where medium.txt lies and not its text.
    const std::string description =
        temp.Write("medium.txt",
                   "[Setup]\nProductName = Kavlor\nUninstallable = yes\nAlwaysRestart = yes\n"
                   "MinWindowsVersion = " +
                       minWindows + "\nMinNtVersion = " + minNt +
                       "\n[Files]\nSource: game.dat; Dest: {app}\\game.dat\n");
    mksetup::WriteMedium(mksetup::ReadDescription(description), temp / "cd");
  }
  TSetupStart Start(const std::vector<std::string>& arguments = {}) {
    TMachineSourceFiles files(*machine);
    return StartSetup(*machine, random, files, arguments, Win(temp / "cd"));
  }
  // Gives the text of the ESetupError that ended the start, or "started" when there was none. An
  // exception of another type is not caught and fails the test.
  std::string StopText(const std::vector<std::string>& arguments = {}) {
    try {
      Start(arguments);
    } catch (const ESetupError& error) {
      return error.what();
    }
    return "started";
  }

  rt::Random random{5};
};

TEST_F(StartupTest, FromTheMediumFolderSetupKnowsItsFoldersAndTheUser) {
  MakeMedium();
  const TSetupStart start = Start();
  EXPECT_EQ(start.state.sourceDir, Win(temp / "cd"));
  EXPECT_FALSE(start.state.singleFileMode);
  EXPECT_EQ(start.script.header.productName, "Kavlor");
  EXPECT_EQ(start.state.windowsDir, "C:\\WINDOWS");
  EXPECT_EQ(start.state.systemDir, "C:\\WINDOWS\\SYSTEM32");
  EXPECT_EQ(start.state.programFilesDir, "C:\\Program Files\\");
  // The medium says AlwaysRestart = yes, so the restart is already noted before anything is
  // installed.
  EXPECT_TRUE(start.state.restartNeeded);
  EXPECT_TRUE(start.state.folderInUse);

  machine->SetAdmin(rt::AdminSetting::no);
  EXPECT_FALSE(Start().state.isAdmin);
  machine->SetAdmin(rt::AdminSetting::yes);
  EXPECT_TRUE(Start().state.isAdmin);
  machine->SetVersion(rt::WindowsVersion::win95);
  // The setting is put back to no, so that the true below can only come from the version.
  machine->SetAdmin(rt::AdminSetting::no);
  EXPECT_TRUE(Start().state.isAdmin) << "everybody is administrator on the 95 family";
  EXPECT_EQ(Start().state.systemDir, "C:\\WINDOWS\\SYSTEM");
}

TEST_F(StartupTest, TheScriptsVersionTestStopsSetupWithItsOwnWords) {
  struct Case {
    rt::WindowsVersion machine;
    const char* minWindows;
    const char* minNt;
    std::string expected;
  };
  // Only the minimum of the machine's own family counts, and "0" there means that the family is
  // not supported at all. An equal version is enough: NT 3.51 starts with a minimum of 3.51.
  const Case cases[] = {
      {rt::WindowsVersion::nt4, "4.0", "0", "This program will not run on Windows NT."},
      {rt::WindowsVersion::nt351, "4.0", "4.0", "This program requires Windows NT version 4.0 or later."},
      {rt::WindowsVersion::nt351, "4.0", "3.51", "started"},
      {rt::WindowsVersion::win95, "0", "4.0", "This program must be run on Windows NT."},
      {rt::WindowsVersion::win95, "4.10", "4.0", "This program requires Windows version 4.1 or later."},
      {rt::WindowsVersion::win95, "4.0", "0", "started"},
  };
  for (const Case& c : cases) {
    MakeMedium(c.minWindows, c.minNt);
    machine->SetVersion(c.machine);
    EXPECT_EQ(StopText(), c.expected) << c.minWindows << " / " << c.minNt;
  }
}

TEST_F(StartupTest, OnlyFourParametersWithAnExactSlashSLAreASingleFile) {
  MakeMedium();
  mksetup::MediumDescription description = mksetup::ReadDescription(temp / "medium.txt");
  temp.Write("start", "#!/bin/sh\n");
  std::filesystem::create_directories(temp / "one");
  mksetup::WriteSingleFile(description, temp / "start", temp / "one/kavlor.run");
  const std::string single = temp / "one/kavlor.run";

  // The offsets the start program would pass: read back from the trailer.
  std::string bytes = ReadHost(single);
  // Reads four bytes, lowest first, as a signed number and gives it as decimal text, as it would
  // stand on a command line: 10 27 00 00 is 0x2710 and becomes "10000". The top byte is widened to
  // unsigned before its shift, as 0x80 or more shifted by 24 does not fit a signed int.
  auto int32At = [&](std::size_t at) {
    return std::to_string(static_cast<std::int32_t>(
        std::uint8_t(bytes[at]) | std::uint8_t(bytes[at + 1]) << 8 | std::uint8_t(bytes[at + 2]) << 16 |
        std::uint32_t(std::uint8_t(bytes[at + 3])) << 24));
  };
  // The file ends with the script offset and then the data offset, four bytes each.
  const std::string scriptOffset = int32At(bytes.size() - 8), dataOffset = int32At(bytes.size() - 4);
  const TSetupStart start = Start({"/SL", single, scriptOffset, dataOffset});
  EXPECT_TRUE(start.state.singleFileMode);
  EXPECT_EQ(start.state.sourceDir, Win(temp / "one"));
  EXPECT_EQ(start.state.scriptOffset, std::stoi(scriptOffset));
  EXPECT_EQ(start.script.header.productName, "Kavlor");

  // Not single-file: the script is looked for beside the program instead.
  std::filesystem::remove(temp / "cd/SETUP.0");
  // With SETUP.0 gone from cd, a start that is not taken as a single file must fail, which shows
  // how the parameters were understood. The lower-case /sl is such a start.
  const std::string notFound = StopText({"/sl", single, scriptOffset, dataOffset});
  // rfind with position 0 can match only at the beginning, so this compares the start of the
  // message and leaves the rest open.
  EXPECT_EQ(notFound.rfind("The Setup Script File, which is required by Setup, was not found.", 0), 0u);
  EXPECT_EQ(StopText({"/SL", single, scriptOffset}), notFound);
  // Four parameters with the exact /SL are taken as a single file, so a bad number is reported as
  // such and does not fall back to the search for the script.
  EXPECT_EQ(StopText({"/SL", single, "12x", dataOffset}), "'12x' is not a valid offset for /SL");
}

TEST(SetupHelpersTest, VersionTextsQuotingAndTemporaryNames) {
  // The minor number counts hundredths: it is written with two digits and a closing zero is
  // dropped. So 10 gives "4.1", 5 gives "4.05", and 0 keeps one digit as "4.0".
  EXPECT_EQ(WindowsVersionText(4, 0), "4.0");
  EXPECT_EQ(WindowsVersionText(4, 10), "4.1");
  EXPECT_EQ(WindowsVersionText(3, 51), "3.51");
  EXPECT_EQ(WindowsVersionText(4, 5), "4.05");
  // Blanks at the ends are trimmed first, and quotes are added only if blanks remain inside. Text
  // already in quotes does not get a second pair.
  EXPECT_EQ(QuoteIfBlank("  C:\\Program Files\\Kavlor\\kavlor "), "\"C:\\Program Files\\Kavlor\\kavlor\"");
  EXPECT_EQ(QuoteIfBlank("\"C:\\Program Files\\k\""), "\"C:\\Program Files\\k\"");
  EXPECT_EQ(QuoteIfBlank(" C:\\kavlor "), "C:\\kavlor");
}

TEST_F(StartupTest, ATemporaryNameIsOneNoFileHasYet) {
  // Takes the first name the search will try, so that it has to go on to the next number.
  WriteFile("C:\\is800001.tmp", "taken");
  random.Queue(0.5);  // start number 0x800000; the search begins behind it
  EXPECT_EQ(MakeTempFileName(*machine, random, "C:\\"), "C:\\is800002.tmp");
  random.Queue(0.0);
  // The folder has no closing backslash here, and one is put in; the number is padded to six
  // digits.
  EXPECT_EQ(MakeTempFileName(*machine, random, "C:\\WINDOWS"), "C:\\WINDOWS\\is000001.tmp");
}

}  // namespace
}  // namespace setup
