/*
 * Builds one run of Setup and turns its outcome into an exit status. Start takes the machine's
 * lock, undoes an interrupted installation, reads the script and only then creates the windows;
 * Run shows the background window, and Finish is called once the loop has ended. The windows share
 * the machine, the files, the state and the script through context_, which refers to members of
 * TSetupProgram.
 */
#include "setup/ui/setup_program.h"

#include "setup/install/journal.h"
#include "setup/script/errors.h"

#include "runtime/forbidden.h"

namespace setup {

TSetupWindows::TSetupWindows(rt::Environment& env, TSetupContext& context, rt::ShellService& shell,
                             const TSetupProgramOptions& options)
    : about(env, options.version),
      chooseDir(env, context.machine),
      newDisk(env, context.machine, chooseDir),
      diskPrompt(newDisk),
      wizard(env, context),
      installForm(env),
      main(env, context, {wizard, installForm, about, diskPrompt, shell}, options.screenWidth,
           options.screenHeight) {
  // The wizard has no folder dialog of its own; its request is passed to the one that the new-disk
  // dialog uses as well.
  wizard.onChooseFolder = [this](const std::string& folder, const std::string& createName,
                                 const std::string& message) {
    return ChooseFolder(chooseDir, folder, createName, message);
  };
  chooseDir.ownerForm = &main;
  newDisk.ownerForm = &main;
}

std::vector<rt::Form*> TSetupWindows::Forms() {
  return {&main, &wizard, &installForm, &chooseDir, &newDisk, &about};
}

TSetupProgram::TSetupProgram(rt::Environment& env, rt::Machine& machine, rt::ShellService& shell,
                             TSetupProgramOptions options)
    : env_(env),
      machine_(machine),
      shell_(shell),
      options_(std::move(options)),
      dde_(machine),
      files_(machine) {}

bool TSetupProgram::Start() {
  // One Setup at a time on a machine, from its start to its end.
  if (!LockMachineForSetup(machine_, env_.messages)) return false;
  // Done under the lock and before the script is read, so the new run starts from a machine
  // without the leftovers of the broken one.
  RollBackInterruptedInstallation(machine_, env_.messages, dde_);
  try {
    start_ = StartSetup(machine_, env_.random, files_, options_.arguments, options_.programFolder);
  } catch (const ESetupError& error) {
    ShowSetupMessage(env_.messages, error.what(), "", mkCriticalError, rt::MsgButtons::Ok);
    return false;
  }
  // The context refers into start_, and the main form keeps a reference to the context. Both must
  // outlive the windows; windows_ is declared last in the class and so is destroyed first.
  context_.emplace(TSetupContext{machine_, dde_, files_, start_.state, start_.script});
  windows_ = std::make_unique<TSetupWindows>(env_, *context_, shell_, options_);
  return true;
}

// Needs a Start that returned true, as windows_ is null before that.
void TSetupProgram::Run() { windows_->main.Show(); }

int TSetupProgram::Finish() {
  // Without windows Start did not succeed, so there is no restart to consider and the status is 1.
  if (!windows_) return 1;
  if (start_.state.restartChosen) RestartComputer(machine_, env_.messages);
  return windows_->main.Installed() ? 0 : 1;
}

}  // namespace setup
