// kavlor-setup --silent on a machine of its own: one line per phase, the
// script's defaults, and a failure that says so and takes everything back.
#include "setup/silent_install.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <sstream>

#include "runtime/win32/process.h"
#include "setup/install/undo.h"
#include "setup/uninstall/uninstaller.h"
#include "tests/runtime/win32/machine_fixture.h"
#include "tests/setup/machine_snapshot.h"
#include "tests/setup/noise.h"
#include "tools/mksetup/description.h"
#include "tools/mksetup/medium_writer.h"

namespace setup {
namespace {

class SilentInstallTest : public MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    machine->refreshDesktopDatabase = false;
    temp.Write("game.dat", Noise(50000, 9));
    MakeMedium();
  }
  void MakeMedium(const std::string& folder = "Kavlor", const std::string& group = "Games",
                  const std::string& icon = "Kavlor", const std::string& more = "") {
    temp.Write("medium.txt",
               "[Setup]\nProductName = Kavlor\nProductVersionName = Kavlor 1.0.2\nDefaultFolderName = " +
                   folder + "\nDefaultProgramFolder = " + group +
                   "\nMinNtVersion = 4.0\nUninstallable = yes\nDiskSize = 24KB\n"
                   "[Files]\nSource: game.dat; Dest: {app}\\game.dat\n"
                   "[Icons]\nName: " +
                   icon + "; Target: {app}\\game.dat\n" + more);
    std::filesystem::remove_all(temp / "cd");
    mksetup::WriteMedium(mksetup::ReadDescription(temp / "medium.txt"), temp / "cd");
  }
  int Run(TSilentOptions options) {
    options.programFolder = Win(temp / "cd");
    return RunSilentInstall(*machine, random, options, out, err);
  }

  std::string RegistryString(const std::string& subkey, const std::string& name) {
    rt::HKey key{};
    if (machine->registry().OpenKey(rt::HKEY_LOCAL_MACHINE, subkey, rt::KEY_READ, key) != rt::ERROR_SUCCESS)
      return "(no key " + subkey + ")";
    rt::RegValue value;
    machine->registry().QueryValue(key, name, value);
    machine->registry().CloseKey(key);
    return std::string(value.data.begin(), std::find(value.data.begin(), value.data.end(), '\0'));
  }

  rt::Random random{3};
  std::ostringstream out, err;
};

TEST_F(SilentInstallTest, InstallsWithTheMediumsDefaultsAndSaysWhatItDoes) {
  EXPECT_EQ(Run({}), 0) << err.str();
  // Comparing the whole output fixes the order of the phases and also rules out extra lines.
  EXPECT_EQ(
      out.str(),
      "Installing Kavlor 1.0.2 into C:\\Program Files\\Kavlor\nCreating Folders...\nCopying Program "
      "files...\nCreating Program icons...\nCreating Uninstall information...\nKavlor 1.0.2 is installed\n");
  // The full size shows that the contents were joined across the disks.
  EXPECT_EQ(ReadHost(Host("C:\\Program Files\\Kavlor\\game.dat")).size(), 50000u);
  EXPECT_TRUE(std::filesystem::exists(temp / "data-dirs/applications/Games/Kavlor.desktop"));
}

// As the wizard's folder page: with less room than the medium's files need,
// and nobody to ask whether to go on, nothing is made.
TEST_F(SilentInstallTest, ADriveWithoutRoomStopsItBeforeAnythingIsMade) {
  const std::string before = MachineSnapshot(*machine, temp.Path());
  machine->driveFreeBytes = 40 * 1024;
  EXPECT_EQ(Run({}), 1);
  EXPECT_EQ(
      err.str(),
      "kavlor-setup: Setup requires at least 48 KB of free space to install, but the selected drive only "
      "has 40 KB available. Nothing was installed; choose another folder with --dir.\n");
  EXPECT_EQ(out.str(), "");
  EXPECT_EQ(MachineSnapshot(*machine, temp.Path()), before);
  machine->driveFreeBytes = 50000;
  EXPECT_EQ(Run({}), 0) << err.str();
}

// The log gets all that both streams get and each file copied, even when
// nobody reads standard output any more.
TEST_F(SilentInstallTest, TheLogHoldsTheWholeInstallationWhenNobodyReadsItsOutput) {
  std::ostringstream log;
  out.setstate(std::ios::badbit);
  TSilentOptions options;
  options.log = &log;
  EXPECT_EQ(Run(options), 0) << err.str();
  EXPECT_EQ(log.str(),
            "Installing Kavlor 1.0.2 into C:\\Program Files\\Kavlor\nCreating Folders...\nCopying Program "
            "files...\n  C:\\Program Files\\Kavlor\\game.dat\nCreating Program icons...\nCreating Uninstall "
            "information...\nKavlor 1.0.2 is installed\nkavlor-setup: finished: installed\n");
  log.str("");
  options.dir = "C:\\Kav*lor";
  EXPECT_EQ(Run(options), 1);
  EXPECT_EQ(log.str(), err.str() + "kavlor-setup: finished: not installed\n");
}

// Run as root on a machine that is not the default one, the entries for all
// users go into the system's menus only when asked (--system-menus, or the
// machine's own setting), each time in that machine's own folder there.
TEST_F(SilentInstallTest, AnotherMachineWritesTheSystemsMenusOnlyWhenAsked) {
  if (::geteuid() != 0) GTEST_SKIP() << "the menus for all users are root's";
  rt::Machine other(temp / "other");
  other.refreshDesktopDatabase = false;
  const std::string folder =
      std::filesystem::path(Host(other.ShellFolder("Programs", false))).filename().string();
  struct Case {
    const char* what;
    std::function<void()> ask;
    std::string menu;
  };
  const Case cases[] = {
      {"not asked", [] {}, temp / ("data-home/applications/" + folder)},
      {"asked on the command line", [&] { other.systemMenusAsked = true; },
       temp / ("data-dirs/applications/" + folder)},
      {"asked by the machine's setting",
       [&] {
         other.systemMenusAsked = false;
         other.SetSystemMenus(rt::AdminSetting::yes);
       },
       temp / ("data-dirs/applications/" + folder)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.ask();
    out.str("");
    TSilentOptions options;
    options.programFolder = Win(temp / "cd");
    ASSERT_EQ(RunSilentInstall(other, random, options, out, err), 0) << err.str();
    EXPECT_TRUE(std::filesystem::exists(c.menu + "/Games/Kavlor.desktop")) << out.str();
    EXPECT_NE(out.str().find("The menu entries are in " + c.menu + "/Games"), std::string::npos) << out.str();
    EXPECT_FALSE(std::filesystem::exists(temp / "data-dirs/applications/Games"));
    std::ostringstream report;
    rt::ScriptedMessageBoxes none;
    EXPECT_EQ(
        RunUninstall(
            other, {"C:\\Program Files\\Kavlor\\UNINST0.000", "C:\\Program Files\\Kavlor\\UNINST1.000", true},
            none, report),
        kUninstallDone)
        << report.str();
    EXPECT_FALSE(std::filesystem::exists(c.menu + "/Games"));
  }
}

TEST_F(SilentInstallTest, AMissingDiskEndsTheInstallationAndTakesItBack) {
  // SETUP.1 stays, so the script is readable and the failure comes when the data continues on the
  // second disk.
  std::filesystem::remove(temp / "cd/SETUP.2");
  TSilentOptions options;
  options.dir = "C:\\Games\\Kavlor";
  options.noIcons = true;
  EXPECT_EQ(Run(options), 1);
  EXPECT_NE(err.str().find("SETUP.2"), std::string::npos) << err.str();
  EXPECT_NE(err.str().find("[Abort]\nkavlor-setup: the installation did not finish"), std::string::npos)
      << err.str();
  // The parent folder is checked, not just Kavlor inside it: the installation had to create
  // C:\Games as well, so taking back has to remove both.
  EXPECT_FALSE(std::filesystem::exists(Host("C:\\Games")));
}

// A folder given with what the system drops from a name (a trailing dot, a
// trailing backslash) is the folder the files go to, and the one Setup names
// everywhere: its text, the registry, the uninstall log and the menu entry.
// The uninstaller named in the registry takes it all away again.
TEST_F(SilentInstallTest, AFolderIsNamedAsTheSystemMakesItEverywhereItIsRecorded) {
  MakeMedium("Kavlor", "Games", "Kavlor; WorkingDir: {app}",
             "[Registry]\nRoot: HKLM; Subkey: Software\\Kavlor; ValueName: Path; Type: string; Data: {app}; "
             "Flags: uninsdeletekey\n");
  const std::string folder = "C:\\Games\\Kavlor";
  const std::string before = MachineSnapshot(*machine, temp.Path());
  for (const std::string given : {"C:\\Games\\Kavlor.", "C:\\Games\\Kavlor\\", "C:\\Games\\Kavlor. ."}) {
    SCOPED_TRACE(given);
    out.str("");
    TSilentOptions options;
    options.dir = given;
    ASSERT_EQ(Run(options), 0) << err.str();
    EXPECT_NE(out.str().find("into " + folder + "\n"), std::string::npos) << out.str();
    EXPECT_TRUE(std::filesystem::exists(temp / "root/drive_c/Games/Kavlor/game.dat"));
    EXPECT_EQ(RegistryString("Software\\Kavlor", "Path"), folder);

    const std::string uninstallKey =
        "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Kavlor 1.0.2_is1";
    const std::vector<std::string> command =
        rt::SplitCommandLine(RegistryString(uninstallKey, "UninstallString"));
    ASSERT_EQ(command.size(), 4u);
    EXPECT_EQ(command[2], folder + "\\UNINST0.000");
    EXPECT_EQ(command[3], folder + "\\UNINST1.000");
    const std::string bytes = ReadHost(Host(command[3]));
    const TUndoChanges log = ReadUndoLog(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    for (const TUndoRecord& record : log.Records()) {
      std::istringstream strings(RawUndoRecord(record).strings);
      for (std::string path; std::getline(strings, path, '\0');) {
        if (path.starts_with("C:\\Games\\")) {
          EXPECT_TRUE(path == folder || path.starts_with(folder + "\\")) << path;
        }
      }
    }
    const std::string entry = ReadHost(temp / "data-dirs/applications/Games/Kavlor.desktop");
    EXPECT_NE(entry.find("\nPath=" + Host(folder) + "\n"), std::string::npos) << entry;

    std::ostringstream report;
    rt::ScriptedMessageBoxes messages;
    EXPECT_EQ(RunUninstall(*machine, {command[2], command[3], true}, messages, report), kUninstallDone)
        << report.str();
    EXPECT_NE(report.str().find("removed " + folder + "\n"), std::string::npos) << report.str();
    EXPECT_EQ(MachineSnapshot(*machine, temp.Path()), before) << report.str();
  }
}

// The wizard's rules hold for the options and for the medium's defaults: a
// folder or program folder the wizard would refuse, or an icon name that
// would leave the program folder, is refused in the rule's words before
// anything is made.
TEST_F(SilentInstallTest, FoldersAndNamesTheWizardRefusesAreRefusedBeforeAnythingIsMade) {
  const std::string characters = "The directory name cannot include any of the following characters";
  const std::string groupCharacters = "The group name cannot include any of the following characters";
  const std::string invalid = "The filename, directory name, or volume label syntax is incorrect.";
  const struct {
    std::string dir, group;             // the options
    std::string folder, program, icon;  // the medium's; empty: the usual
    std::string said;
  } cases[] = {
      {"C:\\Games\\Kav*lor", "", "", "", "", characters},
      {"C:Games", "", "", "", "", "You must enter a full path with drive letter"},
      {"Q:\\Games", "", "", "", "", "The drive you selected does not exist."},
      {"C:\\Games\\CON", "", "", "", "", invalid},
      {"", "..\\..\\Outside", "", "", "", groupCharacters},
      {"", "..", "", "", "", invalid},
      {"", "", "Kav|lor", "", "", characters},
      {"", "", "", "Games\\Kavlor", "", groupCharacters},
      {"", "", "", "", "..\\..\\Kavlor", "The setup files name the icon \"..\\..\\Kavlor\""},
  };
  // One snapshot serves the whole loop, so anything a refused run left behind would also fail the
  // cases after it.
  const std::string before = MachineSnapshot(*machine, temp.Path());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dir + c.group + c.folder + c.program + c.icon);
    // The medium is rebuilt for each case, since an unusual default from the previous one would
    // otherwise be refused in place of the case's own fault.
    MakeMedium(c.folder.empty() ? "Kavlor" : c.folder, c.program.empty() ? "Games" : c.program,
               c.icon.empty() ? "Kavlor" : c.icon);
    out.str("");
    err.str("");
    TSilentOptions options;
    options.dir = c.dir;
    options.group = c.group;
    EXPECT_EQ(Run(options), 1);
    EXPECT_NE(err.str().find(c.said), std::string::npos) << err.str();
    // Even the "Installing" line must not appear, which places the refusal ahead of the first
    // phase.
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(MachineSnapshot(*machine, temp.Path()), before);
  }
}

// A script or data file that is a named pipe nobody writes is refused at
// once, naming the file; nothing is installed.
TEST_F(SilentInstallTest, ANamedPipeForTheScriptOrADataFileFailsAtOnceNamingIt) {
  // Opening a pipe for reading normally blocks until someone opens it for writing, so an ordinary
  // open would hang this test instead of failing it.
  for (const std::string name : {"SETUP.0", "SETUP.1"}) {
    SCOPED_TRACE(name);
    const std::string path = temp / ("cd/" + name);
    // The real file is set aside and put back at the end of the round; otherwise the second round
    // would stop at the SETUP.0 pipe and not reach SETUP.1.
    std::filesystem::rename(path, path + ".real");
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    err.str("");
    EXPECT_EQ(Run({}), 1);
    // The message has to give the Windows form of the path, not the host path at which the pipe
    // was made.
    EXPECT_NE(err.str().find(Win(temp / "cd") + "\\" + name), std::string::npos) << err.str();
    EXPECT_NE(err.str().find("The system cannot open the device or file specified."), std::string::npos)
        << err.str();
    EXPECT_FALSE(std::filesystem::exists(Host("C:\\Program Files\\Kavlor")));
    std::filesystem::remove(path);
    std::filesystem::rename(path + ".real", path);
  }
}

}  // namespace
}  // namespace setup
