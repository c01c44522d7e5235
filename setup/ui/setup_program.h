#pragma once
// One run of Setup with its windows: the start-up before any window, the
// forms the steps lead through, and the end (a restart when chosen). The
// program shows it in Qt windows or drives it from the headless console.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/forms/form.h"
#include "runtime/win32/dde.h"
#include "runtime/win32/machine.h"
#include "runtime/win32/shell.h"
#include "setup/install/machine_files.h"
#include "setup/install/startup.h"
#include "setup/ui/about_form.h"
#include "setup/ui/choose_dir_form.h"
#include "setup/ui/install_form.h"
#include "setup/ui/main_form.h"
#include "setup/ui/new_disk_form.h"
#include "setup/ui/setup_context.h"
#include "setup/ui/wizard_form.h"

namespace setup {

struct TSetupProgramOptions {
  std::vector<std::string> arguments;  // the command line's parameters ("/SL ..." or none)
  std::string programFolder;           // Windows path of the folder Setup was started from
  int screenWidth = 1024;
  int screenHeight = 768;
  std::string version;  // Setup's own, for the about box
};

// The windows of a run, made once the script is read.
struct TSetupWindows {
  TSetupWindows(rt::Environment& env, TSetupContext& context, rt::ShellService& shell,
                const TSetupProgramOptions& options);

  TAboutForm about;
  TChooseDirForm chooseDir;
  TNewDiskForm newDisk;
  TNewDiskPrompt diskPrompt;
  TWizardForm wizard;
  TInstallForm installForm;
  TMainForm main;

  std::vector<rt::Form*> Forms();  // the background window first
};

class TSetupProgram {
 public:
  TSetupProgram(rt::Environment& env, rt::Machine& machine, rt::ShellService& shell,
                TSetupProgramOptions options);

  // The start-up: an interrupted installation is taken back, then the command
  // line, the script and the version test. False after the stop box when Setup
  // must end; else the windows exist and `Run` shows the first.
  bool Start();
  TSetupWindows& Windows() { return *windows_; }
  // Shows the background window; its first activation starts the steps.
  void Run();
  // After the loop: the restart when chosen. The exit status: 0 when
  // installed, 1 otherwise.
  int Finish();

  TSetupState& State() { return start_.state; }
  const TSetupScript& Script() const { return start_.script; }

 private:
  rt::Environment& env_;
  rt::Machine& machine_;
  rt::ShellService& shell_;
  TSetupProgramOptions options_;
  rt::Dde dde_;
  TMachineSourceFiles files_;
  TSetupStart start_;
  std::optional<TSetupContext> context_;
  std::unique_ptr<TSetupWindows> windows_;
};

}  // namespace setup
