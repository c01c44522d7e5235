// Kavlor's own medium, the whole road: installed by kavlor-setup --silent
// from DISK1 (asking for nothing, DISK2 found beside it), the installed game
// plays a war from where Setup put it, its menu entries are valid, and the
// uninstaller named in the registry takes everything away again.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "runtime/win32/process.h"
#include "tests/runtime/win32/machine_fixture.h"
#include "tests/setup/machine_snapshot.h"

namespace {

std::string Quoted(const std::string& path) { return "'" + path + "'"; }

class RoadTest : public MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    setenv("KAVLOR_MACHINE", (temp / "root").c_str(), 1);
  }
  void TearDown() override { unsetenv("KAVLOR_MACHINE"); }

  std::string Snapshot() { return MachineSnapshot(*machine, temp.Path()); }
  int Run(const std::string& command) {
    const int status = std::system((command + " >>" + Quoted(temp / "log.txt") + " 2>&1").c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string Log() { return ReadHost(temp / "log.txt"); }
};

TEST_F(RoadTest, FromTheTwoDiskMediumToPlayingAndBackLeavesNothingBehind) {
  const std::string before = Snapshot();
  ASSERT_EQ(Run(Quoted(std::string(KAVLOR_MEDIA) + "/DISK1/kavlor-setup") + " --silent"), 0) << Log();

  const std::string app = Host("C:\\Program Files\\Kavlor");
  EXPECT_EQ(Run(Quoted(app + "/kavlor") + " --autoplay --wars 1 --seed 1"), 0) << Log();
  const std::string menu = temp / "data-dirs/applications/Kavlor";
  for (const char* entry : {"Kavlor.desktop", "Kavlor Uninstall.desktop"}) {
    EXPECT_EQ(Run("desktop-file-validate " + Quoted(menu + "/" + entry)), 0) << Log();
  }
  const std::string game = ReadHost(menu + "/Kavlor.desktop");
  EXPECT_NE(game.find("Exec=\"" + app + "/kavlor\""), std::string::npos) << game;

  rt::HKey key{};
  ASSERT_EQ(
      machine->registry().OpenKey(rt::HKEY_LOCAL_MACHINE,
                                  "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Kavlor 1.0.2_is1",
                                  rt::KEY_READ, key),
      rt::ERROR_SUCCESS);
  rt::RegValue value;
  ASSERT_EQ(machine->registry().QueryValue(key, "UninstallString", value), rt::ERROR_SUCCESS);
  machine->registry().CloseKey(key);
  const std::vector<std::string> uninstall =
      rt::SplitCommandLine(std::string(value.data.begin(), value.data.end()).c_str());
  ASSERT_EQ(uninstall.size(), 4u);
  std::string command = Quoted(Host(uninstall[0])) + " --silent";
  for (std::size_t i = 1; i < uninstall.size(); ++i) command += " " + Quoted(uninstall[i]);
  EXPECT_EQ(Run(command), 0) << Log();
  EXPECT_EQ(Snapshot(), before) << Log();
}

}  // namespace
