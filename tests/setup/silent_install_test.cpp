// kavlor-setup --silent on a machine of its own: one line per phase, the
// script's defaults, and a failure that says so and takes everything back.
#include "setup/silent_install.h"

#include <gtest/gtest.h>

#include <sstream>

#include "tests/runtime/win32/machine_fixture.h"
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
    temp.Write(
        "medium.txt",
        "[Setup]\nProductName = Kavlor\nProductVersionName = Kavlor 1.0.2\nDefaultFolderName = Kavlor\n"
        "DefaultProgramFolder = Games\nMinNtVersion = 4.0\nUninstallable = yes\nDiskSize = 24KB\n"
        "[Files]\nSource: game.dat; Dest: {app}\\game.dat\n"
        "[Icons]\nName: Kavlor; Target: {app}\\game.dat\n");
    mksetup::WriteMedium(mksetup::ReadDescription(temp / "medium.txt"), temp / "cd");
  }
  int Run(TSilentOptions options) {
    options.programFolder = Win(temp / "cd");
    return RunSilentInstall(*machine, random, options, out, err);
  }

  rt::Random random{3};
  std::ostringstream out, err;
};

TEST_F(SilentInstallTest, InstallsWithTheMediumsDefaultsAndSaysWhatItDoes) {
  EXPECT_EQ(Run({}), 0) << err.str();
  EXPECT_EQ(
      out.str(),
      "Installing Kavlor 1.0.2 into C:\\Program Files\\Kavlor\nCreating Folders...\nCopying Program "
      "files...\nCreating Program icons...\nCreating Uninstall information...\nKavlor 1.0.2 is installed\n");
  EXPECT_EQ(ReadHost(Host("C:\\Program Files\\Kavlor\\game.dat")).size(), 50000u);
  EXPECT_TRUE(std::filesystem::exists(temp / "data-dirs/applications/Games/Kavlor.desktop"));
}

TEST_F(SilentInstallTest, AMissingDiskEndsTheInstallationAndTakesItBack) {
  std::filesystem::remove(temp / "cd/SETUP.2");
  TSilentOptions options;
  options.dir = "C:\\Games\\Kavlor";
  options.noIcons = true;
  EXPECT_EQ(Run(options), 1);
  EXPECT_NE(err.str().find("SETUP.2"), std::string::npos) << err.str();
  EXPECT_NE(err.str().find("[Abort]\nkavlor-setup: the installation did not finish"), std::string::npos)
      << err.str();
  EXPECT_FALSE(std::filesystem::exists(Host("C:\\Games")));
}

}  // namespace
}  // namespace setup
