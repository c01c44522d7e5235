// A second version installed over the first: it takes the first over (one
// uninstall entry, the old records kept, the file it dropped removed by its
// uninstall), never replaces without asking a script changed since, and of
// two installations that name one file, whichever goes first leaves it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "runtime/win32/process.h"
#include "setup/install/installations.h"
#include "setup/silent_install.h"
#include "setup/uninstall/uninstaller.h"
#include "tests/runtime/win32/machine_fixture.h"
#include "tests/setup/machine_snapshot.h"
#include "tools/mksetup/description.h"
#include "tools/mksetup/medium_writer.h"

namespace setup {
namespace {

namespace fs = std::filesystem;

class UpgradeTest : public MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    machine->refreshDesktopDatabase = false;
    temp.Write("v1/pebble", "the program, 1.0\n");
    temp.Write("v1/start.sh", "#!/bin/sh\nexec pebble\n");
    temp.Write("v1/old.txt", "only in 1.0\n");
    temp.Write("v2/pebble", "the program, 1.0\n");
    temp.Write("v2/start.sh", "#!/bin/sh\nexec pebble --fast\n");
    temp.Write("common.txt", "named by two products\n");
    // 1.1 drops old.txt and changes start.sh, a script the packager versions.
    Medium("cd1", "Pebble", "Pebble 1.0",
           "Source: v1/pebble; Dest: {app}\\pebble; Time: 2026-12-01 12:00:00\n"
           "Source: v1/start.sh; Dest: {app}\\start.sh; Version: 1.0.0.0; Time: 2026-12-01 12:00:00\n"
           "Source: v1/old.txt; Dest: {app}\\old.txt; Time: 2026-12-01 12:00:00\n");
    Medium("cd2", "Pebble", "Pebble 1.1",
           "Source: v2/pebble; Dest: {app}\\pebble; Time: 2026-12-01 12:00:00\n"
           "Source: v2/start.sh; Dest: {app}\\start.sh; Version: 1.1.0.0; Time: 2027-01-01 12:00:00\n");
    before = Snapshot();
  }
  void Medium(const std::string& folder, const std::string& product, const std::string& name,
              const std::string& files, const std::string& dirs = "") {
    temp.Write(folder + ".txt", "[Setup]\nProductName = " + product + "\nProductVersionName = " + name +
                                    "\nDefaultFolderName = Pebble\nDefaultProgramFolder = Pebble\n"
                                    "MinNtVersion = 4.0\nUninstallable = yes\n" +
                                    dirs + "[Files]\n" + files);
    mksetup::WriteMedium(mksetup::ReadDescription(temp / (folder + ".txt")), temp / folder);
  }
  int Install(const std::string& medium, const std::string& dir = "") {
    TSilentOptions options;
    options.programFolder = Win(temp / medium);
    options.dir = dir;
    out.str("");
    err.str("");
    return RunSilentInstall(*machine, random, options, out, err);
  }
  std::vector<TInstallationEntry> Entries() { return InstallationEntries(*machine); }
  int Uninstall(const TInstallationEntry& entry) {
    report.str("");
    rt::ScriptedMessageBoxes none;
    return RunUninstall(*machine, {entry.firstFile, entry.logFile, true}, none, report);
  }
  std::string Read(const std::string& path) { return ReadHost(Host(path)); }
  std::string Snapshot() { return MachineSnapshot(*machine, temp.Path()); }

  static constexpr char kApp[] = "C:\\Program Files\\Pebble";
  rt::Random random{5};
  std::ostringstream out, err, report;
  std::string before;
};

TEST_F(UpgradeTest, TheSecondVersionTakesTheFirstOverAndItsUninstallLeavesNothing) {
  ASSERT_EQ(Install("cd1"), 0) << err.str();
  ASSERT_EQ(Install("cd2"), 0) << err.str();
  const std::vector<TInstallationEntry> entries = Entries();
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_TRUE(entries[0].key.ends_with("\\Pebble 1.1_is1")) << entries[0].key;
  EXPECT_EQ(entries[0].logFile, std::string(kApp) + "\\UNINST1.001");
  EXPECT_FALSE(fs::exists(Host(std::string(kApp) + "\\UNINST1.000")));
  EXPECT_EQ(Read(std::string(kApp) + "\\start.sh"), "#!/bin/sh\nexec pebble --fast\n");
  // Kept until the installation goes, which it names.
  EXPECT_EQ(Read(std::string(kApp) + "\\old.txt"), "only in 1.0\n");
  EXPECT_EQ(Uninstall(entries[0]), kUninstallDone) << report.str();
  EXPECT_NE(report.str().find("removed " + std::string(kApp) + "\\old.txt\n"), std::string::npos)
      << report.str();
  EXPECT_EQ(Snapshot(), before) << report.str();
}

// A script changed since it was installed is newer than the medium's, which
// is asked about (the unattended answer keeps it); an unchanged one is
// replaced by the newer medium's without a word.
TEST_F(UpgradeTest, AScriptChangedSinceItWasInstalledIsNotReplacedSilently) {
  ASSERT_EQ(Install("cd1"), 0) << err.str();
  const std::string script = Host(std::string(kApp) + "\\start.sh");
  std::ofstream(script, std::ios::trunc) << "#!/bin/sh\nexec pebble --mine\n";
  // Changed on 2027-06-01, after 1.1's copy was made.
  const timespec changed[2] = {{1811808000, 0}, {1811808000, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, script.c_str(), changed, 0), 0);
  ASSERT_EQ(Install("cd2"), 0) << err.str();
  EXPECT_EQ(ReadHost(script), "#!/bin/sh\nexec pebble --mine\n");
  EXPECT_NE(err.str().find("Existing file is newer than the one Setup is trying to install."),
            std::string::npos)
      << err.str();
  const std::vector<TInstallationEntry> entries = Entries();
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(Uninstall(entries[0]), kUninstallDone) << report.str();
  EXPECT_EQ(Snapshot(), before) << report.str();
}

// Two products whose logs both name a file: uninstalling either leaves it,
// and every file of the other, for the other; the second takes it away.
TEST_F(UpgradeTest, AFileTwoInstallationsNameStaysUntilTheLastGoes) {
  Medium("stone", "Stone", "Stone 2.0",
         "Source: common.txt; Dest: {win}\\common.txt; Time: 2026-12-01 12:00:00\n"
         "Source: v1/pebble; Dest: {app}\\stone; Time: 2026-12-01 12:00:00\n");
  Medium("pebble", "Pebble", "Pebble 1.0",
         "Source: common.txt; Dest: {win}\\common.txt; Time: 2026-12-01 12:00:00\n"
         "Source: v1/pebble; Dest: {app}\\pebble; Time: 2026-12-01 12:00:00\n");
  const std::string common = "C:\\WINDOWS\\common.txt";
  for (const bool stoneFirst : {true, false}) {
    SCOPED_TRACE(stoneFirst ? "Stone goes first" : "Pebble goes first");
    ASSERT_EQ(Install("stone", "C:\\Stone"), 0) << err.str();
    ASSERT_EQ(Install("pebble"), 0) << err.str();
    std::vector<TInstallationEntry> entries = Entries();
    ASSERT_EQ(entries.size(), 2u);
    const bool stoneListedFirst = entries[0].key.find("Stone") != std::string::npos;
    if (stoneListedFirst != stoneFirst) std::swap(entries[0], entries[1]);
    EXPECT_EQ(Uninstall(entries[0]), kUninstallDone) << report.str();
    EXPECT_NE(report.str().find("left " + common + " (another installation uses it)"), std::string::npos)
        << report.str();
    EXPECT_EQ(Read(common), "named by two products\n");
    EXPECT_TRUE(
        fs::exists(Host(stoneFirst ? std::string(kApp) + "\\pebble" : std::string("C:\\Stone\\stone"))));
    EXPECT_EQ(Uninstall(entries[1]), kUninstallDone) << report.str();
    EXPECT_EQ(Snapshot(), before) << report.str();
  }
}

}  // namespace
}  // namespace setup
