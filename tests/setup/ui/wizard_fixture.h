#pragma once
// A wizard on a machine of its own, over a script made in the test.

#include <memory>
#include <string>
#include <vector>

#include "runtime/win32/dde.h"
#include "setup/install/machine_files.h"
#include "setup/ui/wizard_form.h"
#include "tests/kit/headless.h"
#include "tests/runtime/win32/machine_fixture.h"

namespace setup {

class WizardTest : public MachineTest {
 protected:
  void SetUp() override {
    MachineTest::SetUp();
    script.header.productName = "Kavlor";
    script.header.productVersionName = "Kavlor 1.0.2";
    script.header.defaultFolderName = "Kavlor";
    script.header.defaultProgramFolder = "Kavlor";
    script.header.options = optUninstallable | optAllowNoIcons;
    script.totalSize = 2 * 1024 * 1024 + 100;
    state.programFilesDir = "C:\\Program Files\\";
    state.isAdmin = state.commonPrograms = true;
    state.folderInUse = true;
    machine->CreateDirectory("C:\\Program Files");
    ASSERT_TRUE(machine->CreateDirectory("C:\\Program Files\\Kavlor"));
  }

  // The license and both information texts.
  void WithTexts() {
    script.licenseText =
        std::string("Kavlor is free to play and to give away.\r\n\r\nIt comes without any promise.") + '\0';
    script.infoBeforeText = "Close Kavlor before you install it again.";
    script.infoAfterText = "Kavlor is installed. Start it from the menu.";
  }

  // The wizard, shown as the background window shows it at its first step.
  TWizardForm& Show() {
    Make();
    wizard->Show();
    return *wizard;
  }
  TWizardForm& Make() {
    dde = std::make_unique<rt::Dde>(*machine);
    files = std::make_unique<TMachineSourceFiles>(*machine);
    context = std::make_unique<TSetupContext>(TSetupContext{*machine, *dde, *files, state, script});
    wizard = std::make_unique<TWizardForm>(h.env, *context);
    wizard->startProgram = [this](const std::string& command) { started.push_back(command); };
    wizard->onStepMessage = [this] { ++stepMessages; };
    return *wizard;
  }

  // Next until the wizard stands on `page` (no questions on the way).
  void NextTo(TWizardPage page) {
    for (int guard = 0; wizard->pageNumber != page && guard < 8; ++guard) wizard->NextButtonClick();
    ASSERT_EQ(wizard->pageNumber, page);
  }

  kit::Headless<> h;
  TSetupScript script;
  TSetupState state;
  std::unique_ptr<rt::Dde> dde;
  std::unique_ptr<TMachineSourceFiles> files;
  std::unique_ptr<TSetupContext> context;
  std::unique_ptr<TWizardForm> wizard;
  std::vector<std::string> started;
  int stepMessages = 0;
};

}  // namespace setup
