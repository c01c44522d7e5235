// An installation interrupted outright (killed in a process of its own, as a
// crash or a power cut would end it) is taken back the next time Setup
// starts, from its journal, even when the kill cut its rollback short; and
// only one Setup at a time installs on a machine.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "setup/install/journal.h"
#include "setup/install/shared_files.h"
#include "tests/setup/install/engine_fixture.h"
#include "tools/machine/export.h"

namespace setup {
namespace {

class InterruptionTest : public EngineTest {
 protected:
  struct ChildEnd {
    bool killed = false;
    bool installed = false;
  };

  // Installs in a child process with a machine of its own on the same root.
  // `arm` places the kill points: the child dies at the k-th call of `point`.
  ChildEnd InstallInChild(int k,
                          const std::function<void(Progress&, const std::function<void()>& point)>& arm) {
    const pid_t child = fork();
    if (child == 0) {
      machine = std::make_unique<rt::Machine>(temp / "root");
      machine->refreshDesktopDatabase = false;
      int points = 0;
      const std::function<void()> point = [&points, k] {
        if (++points == k) raise(SIGKILL);
      };
      Progress progress;
      arm(progress, point);
      _exit(Install(&progress) ? 0 : 1);
    }
    int status = 0;
    EXPECT_EQ(waitpid(child, &status, 0), child);
    return {WIFSIGNALED(status), WIFEXITED(status) && WEXITSTATUS(status) == 0};
  }

  // Every operation of the machine and every file it looks at in use.
  void ArmOperations(const std::function<void()>& point) {
    machine->beforeOperation = point;
    machine->fileInUse = [point](const std::string&) {
      point();
      return false;
    };
  }
  // Those, and every pause between chunks of a copy.
  void ArmEverywhere(Progress& progress, const std::function<void()>& point) {
    ArmOperations(point);
    progress.onMessages = point;
  }

  // An installation in a child killed at the k-th point of any kind.
  ChildEnd InstallKilledAt(int k) {
    return InstallInChild(k,
                          [this](Progress& progress, const auto& point) { ArmEverywhere(progress, point); });
  }

  // The interrupted installation taken back as the next Setup's start does
  // (a child killed while it read its medium has no journal yet).
  void RollBackAsTheNextSetup(int k) {
    rt::Dde dde(*machine);
    answers.shown.clear();
    const bool journal = machine->ReadJournal(kInstallJournal).has_value();
    EXPECT_EQ(RollBackInterruptedInstallation(*machine, answers, dde), journal) << "killed at point " << k;
    EXPECT_FALSE(RollBackInterruptedInstallation(*machine, answers, dde)) << "the journal is gone";
  }
};

TEST_F(InterruptionTest, AnInstallationKilledAnywhereIsTakenBackAtTheNextStart) {
  const std::string before = Snapshot();
  int killed = 0;
  for (int k = 1;; ++k) {
    const ChildEnd end = InstallKilledAt(k);
    if (!end.killed) {
      ASSERT_TRUE(end.installed);
      break;  // the installation got to its end before the k-th point
    }
    ++killed;
    RollBackAsTheNextSetup(k);
    ASSERT_EQ(Snapshot(), before) << "killed at point " << k;
  }
  EXPECT_GT(killed, 50);
  RecordProperty("killed", killed);
}

// Killed in the middle of a write from the icons on (a menu entry, an INI
// file, the journal), as a full disk's SIGXFSZ ends it: the next start takes
// it all back, and no temporary file of a menu entry or a profile is left,
// nor the folder that would hold it.
TEST_F(InterruptionTest, AKillInsideAWriteOfTheMenuEntriesOrProfilesIsTakenBackWhole) {
  const std::string before = Snapshot();
  int killed = 0;
  for (int k = 1;; ++k) {
    const ChildEnd end = InstallInChild(k, [this, k](Progress& progress, const auto&) {
      progress.onStatus = [this, k](const std::string& text) {
        if (text != "Creating Program icons...") return;
        machine->beforeOperation = [k, points = 0]() mutable {
          if (++points != k) return;
          // The next write past the first byte of any file is the last.
          signal(SIGXFSZ, SIG_DFL);
          const rlimit noCore{0, 0}, oneByte{1, 1};
          setrlimit(RLIMIT_CORE, &noCore);
          setrlimit(RLIMIT_FSIZE, &oneByte);
        };
      };
    });
    if (!end.killed) {
      ASSERT_TRUE(end.installed);
      break;
    }
    ++killed;
    RollBackAsTheNextSetup(k);
    ASSERT_EQ(Snapshot(), before) << "killed inside the write after point " << k;
  }
  EXPECT_GT(killed, 3);
  RecordProperty("killed", killed);
}

// A machine that holds things of its own where the installation goes: a file
// it replaces, a shared file another program counts on; and a medium with a
// file that is never to be uninstalled.
class ExistingFilesTest : public InterruptionTest {
 protected:
  void SetUp() override {
    InterruptionTest::SetUp();
    temp.Write("media/keep.txt", "kept\n");
    std::string description = ReadHost(temp / "medium.txt");
    const std::string shared = "Flags: sharedfile; Time: 2026-12-01 12:00:00\n";
    description.insert(description.find(shared) + shared.size(),
                       "Source: media/keep.txt; Dest: {app}\\KEEP.TXT; Flags: neveruninstall; "
                       "Time: 2026-12-01 12:00:00\n");
    MakeMedium(description);
    ASSERT_TRUE(machine->CreateDirectory("C:\\Program Files\\Kavlor"));
    WriteFile(kReadme, "The user's own notes.\n");
    WriteFile(kShared, "shared");  // the same bytes the medium brings
    IncreaseSharedCount(machine->registry(), kShared, false);
  }

  // A file that was there keeps its old or its new contents, whole; the
  // never-uninstall file stays once it is in place. Both are then put back
  // as they were, so the rest can be compared with the machine before.
  void CheckAndPutBackKeptFiles(bool keepWasThere, int k) {
    const std::string readme = ReadHost(Host(kReadme));
    EXPECT_TRUE(readme == "The user's own notes.\n" || readme == "Read me.\n")
        << "killed at point " << k << ": \"" << readme << "\"";
    EXPECT_EQ(std::filesystem::exists(Host(kKeep)), keepWasThere) << "killed at point " << k;
    std::filesystem::remove(Host(kKeep));
    std::ofstream(Host(kReadme), std::ios::binary | std::ios::trunc) << "The user's own notes.\n";
  }

  static constexpr char kReadme[] = "C:\\Program Files\\Kavlor\\README.TXT";
  static constexpr char kKeep[] = "C:\\Program Files\\Kavlor\\KEEP.TXT";
  static constexpr char kShared[] = "C:\\WINDOWS\\SYSTEM32\\shared.dll";
};

TEST_F(ExistingFilesTest, AKillNeverLosesAFileThatWasThereNorOneNeverToBeUninstalled) {
  const std::string before = Snapshot();
  int killed = 0;
  for (int k = 1;; ++k) {
    const ChildEnd end = InstallKilledAt(k);
    if (!end.killed) break;
    ++killed;
    const bool keepWasThere = std::filesystem::exists(Host(kKeep));
    RollBackAsTheNextSetup(k);
    CheckAndPutBackKeptFiles(keepWasThere, k);
    ASSERT_EQ(Snapshot(), before) << "killed at point " << k;
  }
  EXPECT_GT(killed, 50);
}

// The installation is cancelled at its last step and its rollback killed at
// each of its operations in turn: the next start goes on where it stopped,
// and undoes nothing twice (the other program's shared file keeps its count
// and stays).
TEST_F(ExistingFilesTest, ARollbackKilledAnywhereGoesOnWhereItStopped) {
  const std::string before = Snapshot();
  int killed = 0;
  for (int k = 1;; ++k) {
    const ChildEnd end = InstallInChild(k, [this](Progress& progress, const auto& point) {
      progress.onStatus = [this, point](const std::string& status) {
        if (status != "Creating registry entries...") return;
        abortInstaller();
        ArmOperations(point);
      };
    });
    if (!end.killed) {
      ASSERT_FALSE(end.installed);
      CheckAndPutBackKeptFiles(true, k);
      ASSERT_EQ(Snapshot(), before) << "the rollback that was not killed";
      break;
    }
    ++killed;
    RollBackAsTheNextSetup(k);
    CheckAndPutBackKeptFiles(true, k);
    ASSERT_EQ(Snapshot(), before) << "rollback killed at point " << k;
  }
  EXPECT_GT(killed, 10);
}

TEST_F(ExistingFilesTest, ARollbackSaysWhichFilesItLeaves) {
  Progress progress;
  progress.onStatus = [this](const std::string& status) {
    if (status == "Creating registry entries...") abortInstaller();
  };
  ASSERT_FALSE(Install(&progress));
  EXPECT_EQ(leftByRollBack, (std::vector<std::string>{kReadme, kShared, kKeep}));
}

// A medium of a few hundred files, copied in batches whose intents share a
// sync and whose file records share a commit: a kill anywhere in a batch, at
// its edges or between two, is still taken back exactly.
class ManyFilesTest : public InterruptionTest {
 protected:
  void SetUp() override {
    InterruptionTest::SetUp();
    std::string description =
        "[Setup]\nProductName = Many\nDefaultFolderName = Many\nMinNtVersion = 3.51\nMinWindowsVersion = "
        "4.0\n"
        "Uninstallable = yes\n[Files]\n";
    for (int i = 0; i < kFiles; ++i) {
      const std::string name = "f" + std::to_string(i) + ".txt";
      temp.Write("media/many/" + name, "file " + std::to_string(i) + "\n");
      description += "Source: media/many/" + name + "; Dest: {app}\\" + (i % 2 ? "Sub\\" : "") + name +
                     "; Time: 2026-12-01 12:00:00\n";
    }
    MakeMedium(description);
    ASSERT_TRUE(machine->CreateDirectory("C:\\Program Files\\Kavlor"));
    ASSERT_TRUE(machine->CreateDirectory("C:\\Program Files\\Kavlor\\Sub"));
    WriteFile("C:\\Program Files\\Kavlor\\f10.txt", "there before\n");
  }
  static constexpr int kFiles = 300;
};

TEST_F(ManyFilesTest, AKillAnywhereInTheBatchesIsTakenBackExactly) {
  const std::string before = Snapshot();
  int killed = 0;
  // A prime stride meets every step of a file's copy somewhere in the run.
  for (int k = 1;; k += 31) {
    const ChildEnd end = InstallKilledAt(k);
    if (!end.killed) {
      ASSERT_TRUE(end.installed);
      break;
    }
    ++killed;
    RollBackAsTheNextSetup(k);
    const std::string replaced = ReadHost(Host("C:\\Program Files\\Kavlor\\f10.txt"));
    EXPECT_TRUE(replaced == "there before\n" || replaced == "file 10\n") << "killed at point " << k;
    WriteFile("C:\\Program Files\\Kavlor\\f10.txt", "there before\n");
    ASSERT_EQ(Snapshot(), before) << "killed at point " << k;
  }
  EXPECT_GT(killed, 60);
  RecordProperty("killed", killed);
}

// A Setup that waits (here: in the middle of its copy) keeps its machine: a
// second Setup neither takes its journal for an interrupted one nor starts;
// once the first is gone without ending, the next start takes it back.
class TwoSetupsTest : public InterruptionTest {
 protected:
  // Starts an installation in a child that stops at its first pause in the
  // copy until `go` is written to; true once it stands there.
  pid_t StartWaitingSetup(int (&go)[2]) {
    int ready[2];
    EXPECT_EQ(pipe(ready), 0);
    EXPECT_EQ(pipe(go), 0);
    const pid_t child = fork();
    if (child == 0) {
      machine = std::make_unique<rt::Machine>(temp / "root");
      machine->refreshDesktopDatabase = false;
      Progress progress;
      bool waited = false;
      progress.onMessages = [&] {
        if (waited) return;
        waited = true;
        char byte = 1;
        if (write(ready[1], &byte, 1) != 1 || read(go[0], &byte, 1) != 1) _exit(3);
      };
      _exit(Install(&progress) ? 0 : 1);
    }
    char byte = 0;
    EXPECT_EQ(read(ready[0], &byte, 1), 1);
    close(ready[0]);
    close(ready[1]);
    return child;
  }
};

TEST_F(TwoSetupsTest, ASecondSetupLeavesARunningInstallationAloneAndSaysSo) {
  int go[2];
  const pid_t first = StartWaitingSetup(go);
  rt::Dde dde(*machine);
  EXPECT_FALSE(RollBackInterruptedInstallation(*machine, answers, dde));
  EXPECT_FALSE(LockMachineForSetup(*machine, answers));
  ASSERT_EQ(answers.shown.size(), 1u);
  EXPECT_EQ(answers.shown[0].text,
            "Another Setup is running on this computer. Please finish it first, then run Setup again.");
  answers.shown.clear();
  EXPECT_FALSE(Install()) << "a second installation while the first runs";

  char byte = 1;
  ASSERT_EQ(write(go[1], &byte, 1), 1);
  int status = 0;
  ASSERT_EQ(waitpid(first, &status, 0), first);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the first Setup finishes its installation";
  const nlohmann::json registry = ExportMachine(*machine)["registry"];
  const std::string key =
      "HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Kavlor 1.0.2_is1";
  ASSERT_TRUE(registry.contains(key));
  EXPECT_TRUE(registry[key].contains("UninstallString"));
  EXPECT_TRUE(std::filesystem::exists(Host("C:\\Program Files\\Kavlor\\big.dat")));
  EXPECT_FALSE(machine->ReadJournal(kInstallJournal));
  EXPECT_TRUE(LockMachineForSetup(*machine, answers)) << "the machine is free again";
}

TEST_F(TwoSetupsTest, ASetupKilledWhileAnotherWaitsIsTakenBackByTheNextStart) {
  const std::string before = Snapshot();
  int go[2];
  const pid_t first = StartWaitingSetup(go);
  EXPECT_FALSE(LockMachineForSetup(*machine, answers));
  kill(first, SIGKILL);
  int status = 0;
  ASSERT_EQ(waitpid(first, &status, 0), first);
  close(go[0]);
  close(go[1]);
  answers.shown.clear();
  ASSERT_TRUE(LockMachineForSetup(*machine, answers)) << "the kernel dropped the killed Setup's lock";
  rt::Dde dde(*machine);
  EXPECT_TRUE(RollBackInterruptedInstallation(*machine, answers, dde));
  EXPECT_EQ(Snapshot(), before);
}

}  // namespace
}  // namespace setup
