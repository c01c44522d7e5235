// The background window's steps: wizard, installation and run records, the
// last page, the end.

#include "runtime/win32/machine.h"
#include "setup/install/run_records.h"
#include "setup/install/setup_state.h"
#include "setup/script/constants.h"
#include "setup/script/records.h"
#include "setup/ui/main_form.h"

#include "runtime/forbidden.h"

namespace setup {

void TMainForm::StepMessage() {
  TWizardForm& wizard = parts_.wizard;
  TSetupState& state = c_.state;
  // Finish the current step.
  switch (installStep) {
    case TInstallStep::Wizard:
      state.appDir = wizard.DirEdit.Text();
      state.groupName = wizard.GroupEdit.Text();
      state.noIcons = wizard.NoIconsCheck.Value() == rt::kChecked;
      break;
    case TInstallStep::Installation:
      parts_.installForm.Hide();
      RunRecords();
      if (bringToFront) bringToFront(*this);
      break;
    case TInstallStep::LastPage:
      if (state.restartNeeded) {
        state.restartChosen = wizard.YesRadio.Value();
      } else if (!state.readmeFile.empty() && wizard.ShowReadmeCheck.Value() == rt::kChecked) {
        OpenReadme();
      }
      break;
    default:
      break;
  }
  installStep = TInstallStep{static_cast<int>(installStep) + 1};
  // Start the next.
  switch (installStep) {
    case TInstallStep::Wizard:
      SetState(rt::WindowState::Maximized);
      wizard.Show();
      break;
    case TInstallStep::Installation: {
      SetState(rt::WindowState::Maximized);
      TInstallForm& progress = parts_.installForm;
      progress.onProcessMessages = dispatch;
      progress.Show();
      const TInstallContext context{c_.machine, Env().messages,    Env().random, c_.dde,
                                    c_.files,   parts_.diskPrompt, state,        c_.script};
      if (!progress.RunInstallation(context)) {
        EndApplication();
        return;
      }
      wizard.InstCheck.visible = progress.CommonControlsUpdateInstalled();
      progress.Hide();
      PostStepMessage();
      break;
    }
    case TInstallStep::LastPage:
      SetState(rt::WindowState::Maximized);
      ShowLastPage();
      break;
    case TInstallStep::End:
      Close();
      break;
    default:
      break;
  }
}

void TMainForm::RunRecords() {
  if (c_.script.runs.empty()) return;
  // While this is set QueryUnload refuses to close the window, as dispatch lets the user's clicks
  // through during the runs.
  runningPrograms_ = true;
  RunPrograms(c_.machine, Env().messages, c_.state, c_.script.runs, dispatch);
  runningPrograms_ = false;
}

void TMainForm::ShowLastPage() {
  TWizardForm& wizard = parts_.wizard;
  TSetupState& state = c_.state;
  if (state.restartNeeded) {
    wizard.FinishedLabel.caption = ReplaceWizardPlaceholders(
        "Setup has made changes to your computer and you are advised to restart your computer now. Would you "
        "like to do it now?",
        c_.script);
    wizard.YesRadio.visible = true;
    wizard.NoRadio.visible = true;
  } else {
    for (const TScriptFileRecord& file : c_.script.files)
      if (file.fileFlags & ffReadme) {
        wizard.ShowReadmeCheck.visible = true;
        state.readmeFile = ExpandConstants(file.destName, state.Folders());
        break;
      }
  }
  wizard.pageNumber = c_.script.infoAfterText ? TWizardPage::InfoAfter : TWizardPage::Finished;
  wizard.ShowPage();
  wizard.Show();
}

void TMainForm::OpenReadme() {
  // The desktop's program for the file's type opens it, from the machine's
  // real folder; nothing of the name reaches a shell.
  std::string hostPath, program;
  // Each call needs the result of the one before, so the first failure skips the rest and leads to
  // the one message below.
  const bool opened = c_.machine.ToHostPath(c_.state.readmeFile, hostPath) &&
                      parts_.shell.FindExecutable(hostPath, program) &&
                      parts_.shell.ShellExecute(program, hostPath);
  if (!opened)
    ShowSetupMessage(Env().messages, "An error occurred while trying to open the README file.", "",
                     mkCriticalError, rt::MsgButtons::Ok);
}

}  // namespace setup
