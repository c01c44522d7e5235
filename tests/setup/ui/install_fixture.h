/*
 * Sets up an installation that a test can run through the progress window. SetUp writes the source
 * files and a description, has mksetup build the medium in the cd folder and starts Setup from
 * there as the machine sees it. It then fills in the choices of folder and group, and Run hands
 * everything to the form. A test may change the start state or the machine between SetUp and Run.
 */
#pragma once
// The progress window over a small medium made by mksetup, on a machine of
// its own: a big file in a deep folder, a readme and a common-controls update.

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/win32/dde.h"
#include "setup/install/machine_files.h"
#include "setup/install/startup.h"
#include "setup/ui/install_form.h"
#include "tests/kit/headless.h"
#include "tests/runtime/win32/machine_fixture.h"
#include "tests/setup/noise.h"
#include "tools/mksetup/description.h"
#include "tools/mksetup/medium_writer.h"

namespace setup {

// The folder name has spaces in it, so paths built from it test that case too.
inline const std::string kApp = "C:\\Program Files\\Kavlor Games\\Kavlor World Conquest";

class InstallFormTest : public MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    machine->refreshDesktopDatabase = false;
    temp.Write("media/big.dat", Noise(300000, 5));
    temp.Write("media/readme.txt", "Read me.\n");
    temp.Write("media/update.exe", "update");
    temp.Write(
        "medium.txt",
        "[Setup]\nProductName = Kavlor\nProductVersionName = Kavlor 1.0.2\nDefaultFolderName = Kavlor\n"
        "MinNtVersion = 3.51\nMinWindowsVersion = 4.0\nUninstallable = yes\n"
        "[Dirs]\nName: {app}\\Saved Wars\\Campaigns\\Long Ago\n"
        "[Files]\nSource: media/big.dat; Dest: {app}\\Saved Wars\\Campaigns\\Long Ago\\big.dat\n"
        "Source: media/readme.txt; Dest: {app}\\README.TXT; Flags: readme\n"
        "Source: media/update.exe; Dest: {app}\\40COMUPD.EXE\n"
        "[Icons]\nName: Kavlor; Target: {app}\\big.dat; WorkingDir: {app}\n");
    mksetup::WriteMedium(mksetup::ReadDescription(temp / "medium.txt"), temp / "cd");
    files = std::make_unique<TMachineSourceFiles>(*machine);
    start = std::make_unique<TSetupStart>(StartSetup(*machine, h.random, *files, {}, Win(temp / "cd")));
    // No window asks for the folder and the group here, so they are set by hand before Run.
    start->state.appDir = kApp;
    start->state.groupName = "Kavlor";
    dde = std::make_unique<rt::Dde>(*machine);
  }

  // Returns what the form's RunInstallation returns. It needs SetUp to have run, since it
  // dereferences the pointers filled there.
  bool Run() {
    return form.RunInstallation(
        {*machine, h.messages, h.random, *dde, *files, prompt, start->state, start->script});
  }

  // Must stay above form: members are built in the order declared, and form is built from h.env.
  kit::Headless<> h;
  std::unique_ptr<TMachineSourceFiles> files;
  std::unique_ptr<TSetupStart> start;
  std::unique_ptr<rt::Dde> dde;
  TFailingDiskPrompt prompt;
  TInstallForm form{h.env};
};

}  // namespace setup
