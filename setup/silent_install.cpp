#include "setup/silent_install.h"

#include <ostream>

#include "runtime/win32/win_path.h"
#include "setup/install/engine.h"
#include "setup/install/folder_checks.h"
#include "setup/install/journal.h"
#include "setup/install/machine_files.h"
#include "setup/install/run_records.h"
#include "setup/install/script_names.h"
#include "setup/install/startup.h"
#include "setup/script/errors.h"

#include "runtime/forbidden.h"

namespace setup {

namespace {

class SilentMessages : public rt::MessageBoxService {
 public:
  explicit SilentMessages(std::ostream& err) : err_(err) {}
  rt::MsgResult Show(const rt::MessageBoxRequest& request) override {
    rt::MsgResult answer = rt::ButtonsOf(request.buttons).front();
    if (request.buttons == rt::MsgButtons::AbortRetryIgnore) answer = rt::MsgResult::Abort;
    if (request.buttons == rt::MsgButtons::YesNo || request.buttons == rt::MsgButtons::YesNoCancel)
      answer = rt::MsgResult::Yes;
    std::string text;
    for (char ch : request.text)
      if (ch != '\r') text += ch;
    err_ << "kavlor-setup: " << (request.title.empty() ? "" : request.title + ": ") << text << " ["
         << rt::ResultName(answer) << "]\n";
    return answer;
  }

 private:
  std::ostream& err_;
};

class PhaseLines : public TInstallProgress {
 public:
  explicit PhaseLines(std::ostream& out) : out_(out) {}
  void SetStatus(const std::string& text) override { out_ << text << '\n' << std::flush; }

 private:
  std::ostream& out_;
};

}  // namespace

int RunSilentInstall(rt::Machine& machine, rt::Random& random, const TSilentOptions& options,
                     std::ostream& out, std::ostream& err) {
  SilentMessages messages(err);
  rt::Dde dde(machine);
  // One Setup at a time; then, before anything else, an installation killed
  // half-way is taken back.
  if (!LockMachineForSetup(machine, messages)) return 1;
  RollBackInterruptedInstallation(machine, messages, dde);
  TMachineSourceFiles files(machine);
  TSetupStart start;
  try {
    start = StartSetup(machine, random, files, options.arguments, options.programFolder);
  } catch (const ESetupError& error) {
    err << "kavlor-setup: " << OneLine(error.what()) << '\n';
    return 1;
  }
  TSetupState& state = start.state;
  const TScriptHeader& header = start.script.header;
  // The wizard's rules, on the options and the medium's defaults alike,
  // before anything is made. A Windows path is checked as typed, as in the
  // wizard's box; a host path as the Windows path it is on the machine.
  std::string dir = TrimBlanks(options.dir);
  if (dir.empty()) {
    dir = state.programFilesDir + header.defaultFolderName;
  } else if (dir.size() < 2 || dir[1] != ':') {
    dir = machine.CommandLinePath(dir).value_or(dir);
  }
  if (const std::optional<std::string> fault = InstallFolderFault(machine, dir, nullptr, &state.appDir)) {
    err << "kavlor-setup: the installation folder \"" << dir << "\" cannot be used. " << OneLine(*fault)
        << '\n';
    return 1;
  }
  state.groupName = TrimBlanks(options.group.empty() ? header.defaultProgramFolder : options.group);
  state.noIcons = options.noIcons;
  try {
    CheckInstallationNames(state, start.script);
  } catch (const ESetupError& error) {
    err << "kavlor-setup: " << OneLine(error.what()) << '\n';
    return 1;
  }
  out << "Installing " << header.productVersionName << " into " << state.appDir << '\n';

  TFailingDiskPrompt prompt;
  PhaseLines progress(out);
  TInstaller installer({machine, messages, random, dde, files, prompt, state, start.script}, progress);
  if (!installer.RunInstallation()) {
    const std::vector<std::string>& left = installer.FilesLeftByRollBack();
    if (left.empty()) {
      err << "kavlor-setup: the installation did not finish; everything it had changed was taken back\n";
      return 1;
    }
    err << "kavlor-setup: the installation did not finish; everything it had changed was taken back but "
           "these "
           "files, which stay as it wrote them:\n";
    for (const std::string& file : left) err << "  " << file << '\n';
    return 1;
  }
  if (!options.noRun && !start.script.runs.empty()) {
    out << "Running programs...\n";
    RunPrograms(machine, messages, state, start.script.runs, {});
  }
  if (state.restartNeeded)
    out << "Some files are replaced at the next restart of the machine (kavlor-machine restart)\n";
  out << header.productVersionName << " is installed\n";
  return 0;
}

}  // namespace setup
