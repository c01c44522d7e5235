/*
 * Installs without a wizard, reporting in text on two streams that are both copied to an optional
 * log. RunSilentInstall sets up the copying and RunSilent does the work in a fixed order: lock,
 * roll back, start up, check folder, names and room, install, then run programs. The options are
 * written into the state that start-up returns, and the later steps read them there. The status is
 * 0 after a finished installation and 1 when a step stops it.
 */
#include "setup/silent_install.h"

#include <algorithm>
#include <ostream>
#include <streambuf>

#include "runtime/win32/win_path.h"
#include "setup/install/engine.h"
#include "setup/install/folder_checks.h"
#include "setup/install/journal.h"
#include "setup/install/machine_files.h"
#include "setup/install/program_folder.h"
#include "setup/install/run_records.h"
#include "setup/install/script_names.h"
#include "setup/install/startup.h"
#include "setup/script/errors.h"

#include "runtime/forbidden.h"

namespace setup {

namespace {

// Answers each message box at once, since nobody is there to press a button, and writes the text
// with the chosen answer to the error stream.
class SilentMessages : public rt::MessageBoxService {
 public:
  explicit SilentMessages(std::ostream& err) : err_(err) {}
  rt::MsgResult Show(const rt::MessageBoxRequest& request) override {
    // The first button is the default answer, and the two cases below override it. Abort is named
    // outright because Retry with nobody to mend the cause could repeat for ever; Yes lets a
    // question go on.
    rt::MsgResult answer = rt::ButtonsOf(request.buttons).front();
    if (request.buttons == rt::MsgButtons::AbortRetryIgnore) answer = rt::MsgResult::Abort;
    if (request.buttons == rt::MsgButtons::YesNo || request.buttons == rt::MsgButtons::YesNoCancel)
      answer = rt::MsgResult::Yes;
    // Dropping '\r' turns the "\r\n" of Windows texts into plain line ends for the terminal.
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

// Status lines go to the output stream, file names only to the log. Without a log the names are
// dropped.
class PhaseLines : public TInstallProgress {
 public:
  PhaseLines(std::ostream& out, std::ostream* log) : out_(out), log_(log) {}
  void SetStatus(const std::string& text) override { out_ << text << '\n' << std::flush; }
  void SetFileName(const std::string& path) override {
    if (log_ && !path.empty()) *log_ << "  " << path << '\n' << std::flush;
  }

 private:
  std::ostream& out_;
  std::ostream* log_;
};

// What goes to a stream goes to the log too. A stream nobody reads any more
// (a closed pipe or terminal) fails on its own; the log goes on.
class TeeBuffer : public std::streambuf {
 public:
  // Either target may be null and is then skipped; neither is owned. No buffer is set up here, so
  // each character is passed on as it comes.
  TeeBuffer(std::streambuf* first, std::streambuf* second) : first_(first), second_(second) {}

 protected:
  int overflow(int ch) override {
    // An eof here carries no character to write; not_eof makes the result count as success.
    if (ch == traits_type::eof()) return traits_type::not_eof(ch);
    if (first_) first_->sputc(static_cast<char>(ch));
    if (second_) second_->sputc(static_cast<char>(ch));
    return ch;
  }
  std::streamsize xsputn(const char* text, std::streamsize count) override {
    if (first_) first_->sputn(text, count);
    if (second_) second_->sputn(text, count);
    // The full count is returned whatever the targets took. A smaller one would mark the stream as
    // bad, and it would then stop writing to the log as well.
    return count;
  }
  int sync() override {
    if (first_) first_->pubsync();
    if (second_) second_->pubsync();
    return 0;
  }

 private:
  std::streambuf* first_;
  std::streambuf* second_;
};

int RunSilent(rt::Machine& machine, rt::Random& random, const TSilentOptions& options, std::ostream& out,
              std::ostream& err) {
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
  // A reference, not a copy: the folder, group and icon choices set below reach the installer
  // through start.state.
  TSetupState& state = start.state;
  const TScriptHeader& header = start.script.header;
  // The wizard's rules, on the options and the medium's defaults alike,
  // before anything is made. A Windows path is checked as typed, as in the
  // wizard's box; a host path as the Windows path it is on the machine.
  std::string dir = TrimBlanks(options.dir);
  if (dir.empty()) {
    // The two parts are joined as they stand, so the separator must already be in one of them.
    dir = state.programFilesDir + header.defaultFolderName;
  } else if (dir.size() < 2 || dir[1] != ':') {
    // A path such as "/home/games" has no colon in second place and is translated. If that fails,
    // the text stays as typed and the folder check below judges it.
    dir = machine.CommandLinePath(dir).value_or(dir);
  }
  // The call also receives state.appDir to fill in, and from here on that is used rather than dir.
  if (const std::optional<std::string> fault = InstallFolderFault(machine, dir, nullptr, &state.appDir)) {
    err << "kavlor-setup: the installation folder \"" << dir << "\" cannot be used. " << OneLine(*fault)
        << '\n';
    return 1;
  }
  // The group and the icon choice must be in the state before CheckInstallationNames looks at it.
  state.groupName = TrimBlanks(options.group.empty() ? header.defaultProgramFolder : options.group);
  state.noIcons = options.noIcons;
  try {
    CheckInstallationNames(state, start.script);
  } catch (const ESetupError& error) {
    err << "kavlor-setup: " << OneLine(error.what()) << '\n';
    return 1;
  }
  // As the wizard's folder page, before anything is made; with nobody to ask
  // whether to go on, a drive without the room stops it.
  std::uint64_t freeToCaller = 0;
  const std::uint64_t needed = static_cast<std::uint64_t>(std::max<std::int64_t>(start.script.totalSize, 0));
  // This second call is for the free space. If it reports a fault, the figure is not used and the
  // room is not judged. The comparison is in bytes while the message rounds down to KB: 2,560,000
  // needed and 2,559,999 free read as 2500 and 2499.
  if (InstallFolderFault(machine, state.appDir, &freeToCaller) == std::nullopt && freeToCaller < needed) {
    err << "kavlor-setup: Setup requires at least " << needed / 1024
        << " KB of free space to install, but the selected drive only has " << freeToCaller / 1024
        << " KB available. Nothing was installed; choose another folder with --dir.\n";
    return 1;
  }
  out << "Installing " << header.productVersionName << " into " << state.appDir << '\n';

  TFailingDiskPrompt prompt;
  PhaseLines progress(out, options.log);
  TInstaller installer({machine, messages, random, dde, files, prompt, state, start.script}, progress);
  if (!installer.RunInstallation()) {
    // The status is 1 either way; the list only decides whether the message can say that
    // everything was taken back.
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
  // Another machine's entries are not where the desktop's own are: said, so
  // they can be found.
  if (!machine.IsDefault() && !state.noIcons && state.folderInUse && !start.script.icons.empty()) {
    std::string menu;
    // If the folder is empty or has no host path, only this notice is left out; the installation
    // still counts as done.
    const std::string programs = GetProgramsFolder(machine, state.commonPrograms, false);
    if (!programs.empty() && machine.ToHostPath(programs + "\\" + state.groupName, menu))
      out << "The menu entries are in " << menu
          << (state.isAdmin && !state.commonPrograms
                  ? ", the menu of the user running Setup (--system-menus puts them in the system's)\n"
                  : "\n");
  }
  // Programs start only after the installation has succeeded, and the status returned below does
  // not depend on how they end.
  if (!options.noRun && !start.script.runs.empty()) {
    out << "Running programs...\n";
    RunPrograms(machine, messages, state, start.script.runs, {});
  }
  if (state.restartNeeded)
    out << "Some files are replaced at the next restart of the machine (kavlor-machine restart)\n";
  out << header.productVersionName << " is installed\n";
  return 0;
}

}  // namespace

int RunSilentInstall(rt::Machine& machine, rt::Random& random, const TSilentOptions& options,
                     std::ostream& out, std::ostream& err) {
  // Without a log this stays null, and the tee buffers pass text to the caller's streams alone.
  std::streambuf* log = options.log ? options.log->rdbuf() : nullptr;
  TeeBuffer outBuffer(out.rdbuf(), log), errBuffer(err.rdbuf(), log);
  // The buffers are declared before the streams that point to them, so they are destroyed after
  // them.
  std::ostream teeOut(&outBuffer), teeErr(&errBuffer);
  const int status = RunSilent(machine, random, options, teeOut, teeErr);
  // The closing line goes straight to the log, so the caller's own streams do not show it.
  if (options.log)
    *options.log << (status == 0 ? "kavlor-setup: finished: installed\n"
                                 : "kavlor-setup: finished: not installed\n")
                 << std::flush;
  return status;
}

}  // namespace setup
