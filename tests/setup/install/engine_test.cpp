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
#include "setup/install/machine_files.h"
#include "setup/install/shared_files.h"
#include "setup/install/startup.h"
#include "setup/uninstall/uninstaller.h"
#include "tests/runtime/win32/machine_fixture.h"
#include "tests/setup/machine_snapshot.h"
#include "tests/setup/noise.h"
#include "tools/machine/export.h"
#include "tools/mksetup/description.h"
#include "tools/mksetup/medium_writer.h"

namespace setup {
namespace {

// Answers every question as a user who wants to get on: Abort to
// Retry/Ignore, Yes to Yes/No, OK to the rest; and keeps what was asked.
class Answers : public rt::MessageBoxService {
 public:
  rt::MsgResult Show(const rt::MessageBoxRequest& request) override {
    shown.push_back(request);
    if (request.buttons == rt::MsgButtons::AbortRetryIgnore) return onRetryQuestion;
    if (request.buttons == rt::MsgButtons::YesNo) return onYesNo;
    return rt::ButtonsOf(request.buttons).front();
  }
  rt::MsgResult onRetryQuestion = rt::MsgResult::Abort;
  rt::MsgResult onYesNo = rt::MsgResult::Yes;
  std::vector<rt::MessageBoxRequest> shown;
};

class Progress : public TInstallProgress {
 public:
  void ProcessMessages() override {
    if (onMessages) onMessages();
  }
  std::function<void()> onMessages;
};

class EngineTest : public MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    machine->refreshDesktopDatabase = false;  // the desktop's cache file is not ours to compare
    temp.Write("media/big.dat", Noise(70000, 3));
    temp.Write("media/readme.txt", "Read me.\n");
    temp.Write("media/shared.dll", "shared");
    temp.Write(
        "medium.txt",
        "[Setup]\nProductName = Kavlor\nProductVersionName = Kavlor 1.0.2\nDefaultFolderName = Kavlor\n"
        "MinNtVersion = 3.51\nMinWindowsVersion = 4.0\nUninstallable = yes\nDiskSize = 32KB\n"
        "[Dirs]\nName: {app}\\Saves\n"
        "[Files]\nSource: media/big.dat; Dest: {app}\\big.dat; Version: 1.0.2.0; Time: 2026-12-01 12:00:00\n"
        "Source: media/readme.txt; Dest: {app}\\README.TXT; Flags: readme; Time: 2026-12-01 12:00:00\n"
        "Source: media/shared.dll; Dest: {sys}\\shared.dll; Flags: sharedfile; Time: 2026-12-01 12:00:00\n"
        "[Icons]\nName: Kavlor; Target: {app}\\big.dat; WorkingDir: {app}\n"
        "[INI]\nFile: {win}\\KAVLOR.INI; Section: Game; Key: Path; Value: {app}; Flags: uninsdeleteentry\n"
        "[Registry]\nRoot: HKCU; Subkey: Software\\Kavlor; ValueName: Path; Type: string; Data: {app}; "
        "Flags: uninsdeletevalue\n");
    mksetup::WriteMedium(mksetup::ReadDescription(temp / "medium.txt"), temp / "cd");
  }

  std::string Snapshot() { return MachineSnapshot(*machine, temp.Path()); }

  // `beforeRunning` comes after the start, just before the installation runs.
  bool Install(Progress* progress = nullptr, const std::function<void()>& beforeRunning = {}) {
    TMachineSourceFiles files(*machine);
    TSetupStart start = StartSetup(*machine, random, files, {}, Win(temp / "cd"));
    start.state.appDir = "C:\\Program Files\\Kavlor";
    start.state.groupName = "Kavlor";
    state = start.state;
    rt::Dde dde(*machine);
    TFailingDiskPrompt prompt;
    Progress none;
    TInstaller installer({*machine, answers, random, dde, files, prompt, state, start.script},
                         progress ? *progress : none);
    abortInstaller = [&installer] { installer.RequestAbort(); };
    if (beforeRunning) beforeRunning();
    const bool installed = installer.RunInstallation();
    abortInstaller = nullptr;
    EXPECT_TRUE(installer.UndoList().Empty());
    if (installed) {
      EXPECT_EQ(installer.Position(), installer.Maximum());
    }
    return installed;
  }

  rt::Random random{11};
  Answers answers;
  TSetupState state;
  std::function<void()> abortInstaller;
};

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

// An installation on a machine that is not the default names it wherever a
// program is started for it later: in the uninstall entry and the menu.
TEST_F(EngineTest, OnAMachineThatIsNotTheDefaultTheEntryAndTheMenuNameIt) {
  unsetenv("KAVLOR_MACHINE");
  const std::string before = Snapshot();
  ASSERT_TRUE(Install());
  const nlohmann::json registry = ExportMachine(*machine)["registry"];
  EXPECT_EQ(
      registry["HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Kavlor "
               "1.0.2_is1"]["UninstallString"]["data"],
      "\"C:\\WINDOWS\\Uninstal.exe\" --machine \"" + machine->Root() +
          "\" /U \"C:\\Program Files\\Kavlor\\UNINST0.000\" \"C:\\Program Files\\Kavlor\\UNINST1.000\"");
  const auto exec = rt::DesktopEntryExec(temp / "data-dirs/applications/Kavlor/Kavlor.desktop");
  ASSERT_TRUE(exec);
  EXPECT_EQ(exec->rfind("env KAVLOR_MACHINE=" + machine->Root() + " ", 0), 0u) << *exec;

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
  ASSERT_TRUE(Install());
  const auto written = std::filesystem::last_write_time(Host("C:\\Program Files\\Kavlor\\big.dat"));
  ASSERT_TRUE(Install());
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

// An installation killed outright at any of its file operations (in a
// process of its own, as a crash or a power cut would end it) is taken back
// the next time Setup starts, from its journal.
TEST_F(EngineTest, AnInstallationKilledAnywhereIsTakenBackAtTheNextStart) {
  const std::string before = Snapshot();
  int killed = 0;
  for (int k = 1;; ++k) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // A machine of the child's own: nothing of the parent's store is shared.
      machine = std::make_unique<rt::Machine>(temp / "root");
      machine->refreshDesktopDatabase = false;
      // Killed at the k-th of the file operations and the pauses between chunks.
      int points = 0;
      auto point = [&] {
        if (++points == k) raise(SIGKILL);
      };
      machine->fileInUse = [&](const std::string&) {
        point();
        return false;
      };
      Progress progress;
      progress.onMessages = point;
      _exit(Install(&progress) ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    if (!WIFSIGNALED(status)) {
      ASSERT_EQ(WEXITSTATUS(status), 0);
      break;  // the installation got to its end before the k-th operation
    }
    ++killed;
    rt::Dde dde(*machine);
    answers.shown.clear();
    EXPECT_TRUE(RollBackInterruptedInstallation(*machine, answers, dde)) << "killed at operation " << k;
    ASSERT_EQ(Snapshot(), before) << "killed at operation " << k;
    EXPECT_FALSE(RollBackInterruptedInstallation(*machine, answers, dde)) << "the journal is gone";
  }
  EXPECT_GT(killed, 3);
  RecordProperty("killed", killed);
}

}  // namespace
}  // namespace setup
