// The installation on a machine of its own, from a medium made by mksetup:
// what it puts in place, the rules for files already there, and that a
// failure or a cancel at any point gives the machine back as it was.
#include "setup/install/engine.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "runtime/win32/desktop_entry.h"
#include "setup/install/journal.h"
#include "setup/install/shared_files.h"
#include "setup/uninstall/uninstaller.h"
#include "tests/setup/install/engine_fixture.h"
#include "tools/machine/export.h"

namespace setup {
namespace {

TEST_F(EngineTest, AnInstallationPutsEverythingInPlaceAndTheUninstallerTakesItAllAway) {
  const std::string before = Snapshot();
  ASSERT_TRUE(Install());
  EXPECT_TRUE(answers.shown.empty());
  EXPECT_EQ(ReadHost(Host("C:\\Program Files\\Kavlor\\README.TXT")), "Read me.\n");
  EXPECT_EQ(ReadHost(Host("C:\\Program Files\\Kavlor\\big.dat")).size(), 70000u);
  EXPECT_TRUE(std::filesystem::is_directory(Host("C:\\Program Files\\Kavlor\\Saves")));
  EXPECT_TRUE(std::filesystem::exists(temp / "data-dirs/applications/Kavlor/Kavlor.desktop"));
  char path[64] = {};
  machine->GetPrivateProfileString("Game", "Path", "", path, sizeof path, "C:\\WINDOWS\\KAVLOR.INI");
  EXPECT_STREQ(path, "C:\\Program Files\\Kavlor");
  const nlohmann::json registry = ExportMachine(*machine)["registry"];
  const std::string key =
      "HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Kavlor 1.0.2_is1";
  ASSERT_TRUE(registry.contains(key)) << registry.dump(1);
  EXPECT_EQ(registry[key]["UninstallString"]["data"],
            "\"C:\\WINDOWS\\Uninstal.exe\" /U \"C:\\Program Files\\Kavlor\\UNINST0.000\" \"C:\\Program "
            "Files\\Kavlor\\UNINST1.000\"");

  // The user says Yes to removing it all, the shared file included.
  std::ostringstream report;
  EXPECT_EQ(RunUninstall(
                *machine,
                {"C:\\Program Files\\Kavlor\\UNINST0.000", "C:\\Program Files\\Kavlor\\UNINST1.000", false},
                answers, report),
            kUninstallDone);
  ASSERT_EQ(answers.shown.size(), 3u);
  EXPECT_EQ(answers.shown[1].title, "Remove Shared File?");
  EXPECT_EQ(Snapshot(), before);
}

// The menu's cache is brought up to date once for a whole installation, a
// rollback or an uninstall, however many entries each of them changes.
TEST_F(EngineTest, TheMenuIsRefreshedOncePerInstallationRollbackAndUninstall) {
  std::string description = ReadHost(temp / "medium.txt");
  description.insert(
      description.find("[INI]"),
      "Name: Kavlor Readme; Target: {app}\\README.TXT\nName: Kavlor Saves; Target: {app}\\Saves\n");
  MakeMedium(description);
  machine->refreshDesktopDatabase = true;
  std::vector<std::string> refreshed;
  machine->onRefreshMenu = [&refreshed](const std::string& folder) { refreshed.push_back(folder); };
  const std::vector<std::string> once{temp / "data-dirs/applications"};

  Progress progress;
  progress.onStatus = [&](const std::string& status) {
    if (status == "Creating registry entries...") abortInstaller();
  };
  EXPECT_FALSE(Install(&progress));  // cancelled after the icons: rolled back
  EXPECT_EQ(refreshed, once);
  refreshed.clear();
  ASSERT_TRUE(Install());
  EXPECT_EQ(refreshed, once);
  refreshed.clear();
  std::ostringstream report;
  EXPECT_EQ(
      RunUninstall(*machine,
                   {"C:\\Program Files\\Kavlor\\UNINST0.000", "C:\\Program Files\\Kavlor\\UNINST1.000", true},
                   answers, report),
      kUninstallDone);
  EXPECT_EQ(refreshed, once);
}

// An installation on a machine that is not the default names it wherever a
// program is started for it later: in the uninstall entry and the menu. A
// machine chosen with KAVLOR_MACHINE alone is such a one: the desktop, which
// has no such variable, would not find it. Its entries go to its own menu
// folder in the user's menu, not the system's, even for an administrator.
TEST_F(EngineTest, OnAMachineThatIsNotTheDefaultTheEntryAndTheMenuNameIt) {
  machine.reset();
  std::filesystem::remove(temp / "data-home/kavlor-machine");
  std::filesystem::remove_all(temp / "root");
  machine = std::make_unique<rt::Machine>(temp / "root");
  machine->refreshDesktopDatabase = false;
  const std::string before = Snapshot();
  ASSERT_TRUE(Install());
  const nlohmann::json registry = ExportMachine(*machine)["registry"];
  EXPECT_EQ(
      registry["HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Kavlor "
               "1.0.2_is1"]["UninstallString"]["data"],
      "\"C:\\WINDOWS\\Uninstal.exe\" --machine \"" + machine->Root() +
          "\" /U \"C:\\Program Files\\Kavlor\\UNINST0.000\" \"C:\\Program Files\\Kavlor\\UNINST1.000\"");
  const std::string menu = Host(machine->ShellFolder("Programs", false));
  EXPECT_EQ(std::filesystem::path(menu).parent_path(), temp / "data-home/applications");
  const auto exec = rt::DesktopEntryExec(menu + "/Kavlor/Kavlor.desktop");
  ASSERT_TRUE(exec);
  EXPECT_EQ(exec->rfind("env KAVLOR_MACHINE=" + machine->Root() + " ", 0), 0u) << *exec;
  EXPECT_FALSE(std::filesystem::exists(temp / "data-dirs/applications/Kavlor"));

  std::ostringstream report;
  EXPECT_EQ(RunUninstall(
                *machine,
                {"C:\\Program Files\\Kavlor\\UNINST0.000", "C:\\Program Files\\Kavlor\\UNINST1.000", false},
                answers, report),
            kUninstallDone)
      << report.str();
  EXPECT_EQ(Snapshot(), before);
}

// Under each system the machine can be: what the installation made, the
// uninstaller takes away, down to the last file, key and menu entry.
TEST_F(EngineTest, UnderEverySystemTheUninstallerLeavesTheMachineAsItWas) {
  for (const rt::WindowsVersion version : {rt::WindowsVersion::win95, rt::WindowsVersion::nt351}) {
    machine->SetVersion(version);
    const std::string before = Snapshot();
    ASSERT_TRUE(Install()) << rt::VersionName(version);
    std::ostringstream report;
    EXPECT_EQ(RunUninstall(*machine, {state.appDir + "\\UNINST0.000", state.appDir + "\\UNINST1.000", false},
                           answers, report),
              kUninstallDone)
        << rt::VersionName(version);
    // Without shared counts (Windows NT 3.51) a shared file is never taken away.
    if (version == rt::WindowsVersion::nt351) std::filesystem::remove(Host(state.systemDir + "\\shared.dll"));
    EXPECT_EQ(Snapshot(), before) << rt::VersionName(version);
  }
}

TEST_F(EngineTest, InstallingTheSameAgainCopiesNothingAndTakesTheNextUninstallName) {
  // A menu entry naming the installation's own uninstall files.
  std::string description = ReadHost(temp / "medium.txt");
  description.insert(
      description.find("[INI]"),
      "Name: Uninstall; Target: {app}\\big.dat; Parameters: /U \"{uninstdata}\" \"{uninstlog}\"\n");
  MakeMedium(description);
  const auto entry = [this] {
    const auto exec = rt::DesktopEntryExec(temp / "data-dirs/applications/Kavlor/Uninstall.desktop");
    return exec ? rt::ExecArguments(*exec, "") : std::nullopt;
  };
  const std::string app = Host("C:\\Program Files\\Kavlor");
  ASSERT_TRUE(Install());
  EXPECT_EQ(entry(), (std::vector<std::string>{app + "/big.dat", "/U", app + "/UNINST0.000",
                                               app + "/UNINST1.000", ""}));
  const auto written = std::filesystem::last_write_time(Host("C:\\Program Files\\Kavlor\\big.dat"));
  ASSERT_TRUE(Install());
  EXPECT_EQ(entry(), (std::vector<std::string>{app + "/big.dat", "/U", app + "/UNINST0.001",
                                               app + "/UNINST1.001", ""}));
  EXPECT_TRUE(answers.shown.empty()) << answers.shown[0].text;
  EXPECT_EQ(std::filesystem::last_write_time(Host("C:\\Program Files\\Kavlor\\big.dat")), written);
  const nlohmann::json registry = ExportMachine(*machine)["registry"];
  EXPECT_TRUE(registry.contains(
      "HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Kavlor 1.0.2_is2"));
  EXPECT_EQ(registry["HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows\\CurrentVersion\\SharedDLLs"]
                    ["C:\\WINDOWS\\SYSTEM32\\shared.dll"]["data"],
            2);
}

TEST_F(EngineTest, AReadOnlyFileAnsweredWithRetryIsMadeWritableAndCopied) {
  ASSERT_TRUE(machine->CreateDirectory("C:\\Program Files\\Kavlor"));
  WriteFile("C:\\Program Files\\Kavlor\\README.TXT", "old");
  machine->SetFileAttributes("C:\\Program Files\\Kavlor\\README.TXT", rt::FILE_ATTRIBUTE_READONLY);
  answers.onRetryQuestion = rt::MsgResult::Retry;
  ASSERT_TRUE(Install());
  ASSERT_EQ(answers.shown.size(), 1u);
  EXPECT_EQ(answers.shown[0].title, "C:\\Program Files\\Kavlor\\README.TXT");
  EXPECT_EQ(ReadHost(Host("C:\\Program Files\\Kavlor\\README.TXT")), "Read me.\n");
}

// Names that differ only in case: the file the name resolves to (an exact
// match, else the first in sorted order) is replaced, and neither is lost,
// not even when the installation then fails.
TEST_F(EngineTest, AFileNameMatchingTwoFilesInCaseReplacesOneAndLosesNeither) {
  ASSERT_TRUE(machine->CreateDirectory("C:\\Program Files\\Kavlor"));
  const std::string folder = Host("C:\\Program Files\\Kavlor");
  temp.Write("media/mixed.txt", "new\n");
  std::string description = ReadHost(temp / "medium.txt");
  description.insert(description.find("[Icons]"),
                     "Source: media/mixed.txt; Dest: {app}\\Mixed.txt; Time: 2026-12-01 12:00:00\n");
  MakeMedium(description);
  for (const bool fails : {false, true}) {
    std::ofstream(folder + "/mixed.txt") << "lower\n";
    std::ofstream(folder + "/MIXED.txt") << "upper\n";
    // A cancel after the copy, so that a rollback plays over both files.
    Progress progress;
    progress.onStatus = [&](const std::string& status) {
      if (fails && status == "Creating registry entries...") abortInstaller();
    };
    EXPECT_EQ(Install(&progress), !fails);
    EXPECT_EQ(ReadHost(folder + "/MIXED.txt"), "new\n") << "failing: " << fails;
    EXPECT_EQ(ReadHost(folder + "/mixed.txt"), "lower\n") << "failing: " << fails;
  }
}

// Every operation the installation makes, made to fail in turn and answered
// with Abort, leaves the machine exactly as it was.
TEST_F(EngineTest, AFailureAtAnyPointIsRolledBackCompletely) {
  const std::string before = Snapshot();
  int points = 0;
  for (int n = 1;; ++n) {
    answers.shown.clear();
    const bool installed =
        Install(nullptr, [&] { machine->InjectFault(rt::opAll, n, rt::ERROR_ACCESS_DENIED); });
    const bool fired = !machine->FaultPending();
    machine->ClearFault();
    if (!fired) break;  // past the last operation: nothing failed
    ++points;
    // Some failures are ridden out (a failed look-up, a Retry question): the
    // installation then finishes, else nothing of it may remain.
    if (!installed) {
      ASSERT_EQ(Snapshot(), before) << "failing operation " << n;
    }
    if (installed) {
      std::ostringstream report;
      rt::ScriptedMessageBoxes none;
      RunUninstall(*machine,
                   {"C:\\Program Files\\Kavlor\\UNINST0.000", "C:\\Program Files\\Kavlor\\UNINST1.000", true},
                   none, report);
      std::filesystem::remove(Host("C:\\WINDOWS\\SYSTEM32\\shared.dll"));
      ASSERT_EQ(Snapshot(), before) << "failing operation " << n << " then uninstalled";
    }
  }
  EXPECT_GT(points, 20);
  RecordProperty("operations", points);
}

TEST_F(EngineTest, CancelDuringTheCopyStopsWithinAChunkAndRollsBack) {
  const std::string before = Snapshot();
  Progress progress;
  int calls = 0;
  progress.onMessages = [&] {
    if (++calls == 3) abortInstaller();
  };
  EXPECT_FALSE(Install(&progress));
  EXPECT_EQ(calls, 3);
  EXPECT_TRUE(answers.shown.empty());
  EXPECT_EQ(Snapshot(), before);
}

}  // namespace
}  // namespace setup
