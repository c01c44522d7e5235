#include "setup/uninstall/uninstaller.h"

#include <map>
#include <ostream>
#include <set>
#include <variant>
#include <vector>

#include "runtime/base/translation.h"
#include "runtime/win32/dde.h"
#include "runtime/win32/file_trust.h"
#include "runtime/win32/win_path.h"
#include "setup/install/engine.h"
#include "setup/install/installations.h"
#include "setup/install/journal.h"
#include "setup/install/undo.h"
#include "setup/uninstall/log_rules.h"

#include "runtime/forbidden.h"

namespace setup {

namespace {

constexpr char kTitle[] = "Uninstall";
// Far above any real log (65535 records of a few hundred bytes).
constexpr rt::DWORD kMaxLogSize = 64u << 20;

// `folder` is `path` or holds it (normalised or not, case ignored).
bool IsOrHolds(const std::string& folder, const std::string& path) {
  std::string outer, inner;
  if (rt::NormalizeWindowsPath(folder, "", outer) != rt::ERROR_SUCCESS ||
      rt::NormalizeWindowsPath(path, "", inner) != rt::ERROR_SUCCESS)
    return false;
  for (; !rt::SameName(inner, outer); inner = rt::ExtractFileDir(inner))
    if (rt::ExtractFileDir(inner) == inner) return false;
  return true;
}

// A path given on the command line (either form) as a normalised Windows path; empty when it is none.
std::string CommandLineWindowsPath(const rt::Machine& machine, const std::string& given) {
  std::string normal;
  const auto path = machine.CommandLinePath(given);
  return path && rt::NormalizeWindowsPath(*path, "", normal) == rt::ERROR_SUCCESS ? normal : std::string();
}

// Files and folders the log names, to tell afterwards what went and what stayed.
struct Element {
  std::string path;
  bool folder;
  bool existed;
};

class SilentAnswers : public rt::MessageBoxService {
 public:
  explicit SilentAnswers(std::ostream& report) : report_(report) {}
  rt::MsgResult Show(const rt::MessageBoxRequest& request) override {
    if (request.buttons == rt::MsgButtons::YesNo) return rt::MsgResult::No;  // keep shared files
    report_ << "error: " << request.text << '\n';
    return rt::ButtonsOf(request.buttons).front();
  }

 private:
  std::ostream& report_;
};

}  // namespace

int RunUninstall(rt::Machine& machine, const TUninstallRequest& request, rt::MessageBoxService& messages,
                 std::ostream& report) {
  SilentAnswers silentAnswers(report);
  rt::MessageBoxService& boxes =
      request.silent ? static_cast<rt::MessageBoxService&>(silentAnswers) : messages;
  auto tell = [&](const std::string& text, rt::MsgIcon icon) {
    if (request.silent) {
      report << text << '\n';
    } else {
      messages.Show({text, kTitle, rt::MsgButtons::Ok, icon});
    }
  };

  auto refuse = [&](const std::string& log, std::string reason) {
    if (!reason.empty() && reason.back() == '.') reason.pop_back();
    tell("The uninstall log \"" + log + "\" cannot be used: " + reason + ". Nothing was removed.",
         rt::MsgIcon::Critical);
    return kUninstallRefused;
  };

  // Never beside a running installation: it may be about to count on the
  // very files this would remove.
  const TMachineLock lock(machine);
  if (!lock.Locked()) {
    tell(machine.GetLastError() == rt::ERROR_SHARING_VIOLATION
             ? "Setup is running on this computer. Please finish it first, then run Uninstall again. Nothing "
               "was removed."
             : "The computer in " + machine.Root() + " cannot be used: " +
                   rt::SystemErrorText(machine.GetLastError()) + " Nothing was removed.",
         rt::MsgIcon::Critical);
    return kUninstallRefused;
  }

  // Run as root, it acts on the word of these files: each must be one that
  // nobody but root or the user running it could have written.
  const unsigned user = request.invokingUser.value_or(rt::RealUserId());
  if (auto fault = rt::UntrustedReason(machine.DriveTableHostPath(), user))
    return refuse(request.logFile, "the machine's drive table " + machine.DriveTableHostPath() +
                                       " cannot be trusted: " + *fault);
  const std::string logFile = CommandLineWindowsPath(machine, request.logFile);
  const std::string firstFile = CommandLineWindowsPath(machine, request.firstFile);
  std::string logHost;
  if (logFile.empty() || !machine.ToHostPath(logFile, logHost))
    return refuse(request.logFile, "it is on no drive of this machine");
  std::vector<std::uint8_t> bytes;
  if (auto fault = rt::ReadTrustedFile(logHost, user, kMaxLogSize, bytes)) return refuse(logFile, *fault);
  TUndoChanges list;
  try {
    list = ReadUndoLog(bytes);
  } catch (const ESetupError& error) {
    return refuse(logFile, error.what());
  }
  if (auto fault = RefuseLog(machine, logFile, firstFile, list)) return refuse(logFile, *fault);
  std::string firstHost;
  if (machine.Exists(firstFile) && machine.ToHostPath(firstFile, firstHost))
    if (auto fault = rt::UntrustedReason(firstHost, user))
      return refuse(logFile, "the uninstaller's first file " + firstFile + " cannot be trusted: " + *fault);

  if (!request.silent) {
    const rt::MsgResult answer =
        messages.Show({rt::Tr("Are you sure you want to completely remove %1 and all of its components?",
                              {list.productName}),
                       kTitle, rt::MsgButtons::YesNo, rt::MsgIcon::Question});
    if (answer != rt::MsgResult::Yes) return kUninstallCancelled;
  }

  // The installation folder cannot go while the log is in it, nor can the
  // folders made to hold it: they go after the log, innermost first. The
  // uninstall entry goes after everything else before the log, so that a run
  // cut short can be made again from it.
  const std::string installFolder = rt::ExtractFileDir(logFile);
  const TUndoRecord* entry = UninstallEntryRecord(list);
  std::vector<Element> elements;
  TUndoChanges playback, afterLog;
  playback.productName = list.productName;
  if (entry) playback.AddUndoRecord(*entry);
  for (const TUndoRecord& record : list.Records()) {
    if (&record == entry) continue;
    const auto* folder = std::get_if<TRemoveFolderRecord>(&record);
    if (folder) elements.push_back({folder->folder, true, machine.Exists(folder->folder)});
    if (const auto* file = std::get_if<TDeleteFileRecord>(&record))
      elements.push_back({file->file, false, machine.Exists(file->file)});
    const bool holdsLog = folder && IsOrHolds(folder->folder, installFolder);
    (holdsLog ? afterLog : playback).AddUndoRecord(record);
  }

  // The uninstaller's own program is a shared file of every installation;
  // the last one to go takes it, asked or not.
  std::string ownProgram;
  rt::NormalizeWindowsPath(UninstallerProgram(machine.GetWindowsDirectory()), "", ownProgram);
  // Files go only where nobody else could have steered the removal, links
  // planted on the way to somewhere else included.
  machine.removeTrustedFor = user;
  rt::Dde dde(machine);
  // Files another installation's log names stay for it, whichever goes first.
  const std::set<std::string> others = FilesOfOtherInstallations(machine, logFile, user);
  std::set<std::string> keptForOthers;
  TUndoServices services{machine, boxes, dde,
                         [&](const std::string& file) {
                           std::string normal;
                           return rt::NormalizeWindowsPath(file, "", normal) == rt::ERROR_SUCCESS &&
                                  rt::SameName(normal, ownProgram);
                         },
                         [&](const std::string& file) {
                           const bool kept = others.count(FoldedPath(file)) != 0;
                           if (kept) keptForOthers.insert(FoldedPath(file));
                           return kept;
                         }};
  bool complete = false;
  {
    // What the machine keeps of the files removed is forgotten in one commit,
    // not one a file; a kill in between leaves rows of files that are gone,
    // which a file made there later forgets.
    const rt::FileRecordGroup group(machine);
    complete = playback.UndoChanges(TUndoMode::Uninstall, services);
  }
  for (const std::string& own : {firstFile, logFile})
    if (machine.Exists(own) && !machine.DeleteFile(own)) complete = false;
  // Only folders the installation made go; one that was there before stays.
  complete = afterLog.UndoChanges(TUndoMode::Uninstall, services) && complete;
  machine.RefreshMenus();
  machine.removeTrustedFor.reset();

  // Nothing stays in a folder that went: most elements of most
  // installations are told at one look at their folder.
  std::map<std::string, bool> folderStays;
  const auto Stays = [&](const std::string& path) {
    const std::string folder = rt::ExtractFileDir(path);
    auto known = folderStays.find(folder);
    if (known == folderStays.end()) known = folderStays.emplace(folder, machine.Exists(folder)).first;
    return known->second && machine.Exists(path);
  };
  std::string left;
  for (const Element& element : elements) {
    if (!element.existed) continue;
    const bool stays = Stays(element.path);
    std::string why;
    for (const rt::Machine::RefusedRemoval& refused : machine.RefusedRemovals())
      if (rt::SameName(refused.path, element.path)) why = " (" + refused.why + ")";
    // The silent report stays in English like the rest of the console's; the box speaks the language.
    std::string shownWhy = why;
    if (keptForOthers.count(FoldedPath(element.path))) {
      why = " (another installation uses it)";
      shownWhy = " (" + rt::Tr("another installation uses it") + ")";
    }
    if (request.silent)
      report << (stays ? "left " : "removed ") << element.path << (stays ? why : "") << '\n';
    if (stays) left += "\r\n" + element.path + shownWhy;
  }
  if (complete) {
    tell(rt::Tr("%1 was successfully removed from your computer.", {list.productName}),
         rt::MsgIcon::Information);
    return kUninstallDone;
  }
  tell(left.empty() ? rt::Tr("Some elements of %1 could not be removed.", {list.productName})
                    : rt::Tr("Some elements of %1 could not be removed. You can remove these by hand:\r\n%2",
                             {list.productName, left}),
       rt::MsgIcon::Exclamation);
  return kUninstallIncomplete;
}

}  // namespace setup
