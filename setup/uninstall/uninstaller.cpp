#include "setup/uninstall/uninstaller.h"

#include <algorithm>
#include <cctype>
#include <ostream>
#include <vector>

#include "runtime/win32/dde.h"
#include "setup/install/undo.h"
#include "setup/script/paths.h"

#include "runtime/forbidden.h"

namespace setup {

namespace {

constexpr char kTitle[] = "Uninstall";
// Far above any real log (65535 records of a few hundred bytes).
constexpr rt::DWORD kMaxLogSize = 64u << 20;

std::string Upper(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return char(std::toupper(c)); });
  return text;
}

bool Exists(rt::Machine& machine, const std::string& path) {
  return machine.GetFileAttributes(path) != rt::INVALID_FILE_ATTRIBUTES;
}

// The whole log, read through the machine; ESetupError when it cannot be.
std::vector<std::uint8_t> ReadLog(rt::Machine& machine, const std::string& path) {
  const rt::HANDLE file = machine.CreateFile(path, rt::GENERIC_READ, rt::FILE_SHARE_READ, rt::OPEN_EXISTING);
  if (file == rt::INVALID_HANDLE_VALUE) throw ESetupError(rt::SystemErrorText(machine.GetLastError()));
  rt::DWORD high = 0;
  const rt::DWORD size = machine.GetFileSize(file, &high);
  std::vector<std::uint8_t> bytes;
  bool ok = high == 0 && size <= kMaxLogSize;
  if (ok) {
    bytes.resize(size);
    rt::DWORD read = 0;
    ok = machine.ReadFile(file, bytes.data(), size, &read) && read == size;
  }
  machine.CloseHandle(file);
  if (!ok) throw EUndoLogError("it cannot be read whole");
  return bytes;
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

  const std::string logFile = machine.CommandLinePath(request.logFile).value_or(request.logFile);
  const std::string firstFile = machine.CommandLinePath(request.firstFile).value_or(request.firstFile);
  TUndoChanges list;
  try {
    list = ReadUndoLog(ReadLog(machine, logFile));
  } catch (const ESetupError& error) {
    std::string reason = error.what();
    if (!reason.empty() && reason.back() == '.') reason.pop_back();
    tell("The uninstall log \"" + logFile + "\" cannot be used: " + reason + ". Nothing was removed.",
         rt::MsgIcon::Critical);
    return kUninstallRefused;
  }

  if (!request.silent) {
    const rt::MsgResult answer = messages.Show(
        {"Are you sure you want to completely remove " + list.productName + " and all of its components?",
         kTitle, rt::MsgButtons::YesNo, rt::MsgIcon::Question});
    if (answer != rt::MsgResult::Yes) return kUninstallCancelled;
  }

  // The folder that holds the log cannot go while the log is in it: it is
  // taken out of the list and removed last, after the log.
  const std::string installFolder = ExtractFileDir(logFile);
  std::vector<Element> elements;
  bool removeInstallFolder = false;
  std::list<TUndoRecord> kept;
  for (const TUndoRecord& record : list.Records()) {
    if (record.undoType == utRemoveFolder && Upper(record.String(0)) == Upper(installFolder)) {
      removeInstallFolder = true;
      continue;
    }
    if (record.undoType == utRemoveFolder || record.undoType == utDeleteFile)
      elements.push_back(
          {record.String(0), record.undoType == utRemoveFolder, Exists(machine, record.String(0))});
    kept.push_back(record);
  }
  TUndoChanges playback;
  playback.productName = list.productName;
  for (TUndoRecord& record : kept) playback.AddRecord(std::move(record));

  rt::Dde dde(machine);
  bool complete = playback.UndoChanges(TUndoMode::Uninstall, {machine, boxes, dde});

  for (const std::string& own : {firstFile, logFile})
    if (Exists(machine, own) && !machine.DeleteFile(own)) complete = false;
  // Only a folder the installation made goes; one that was there before stays.
  if (removeInstallFolder && Exists(machine, installFolder)) {
    elements.push_back({installFolder, true, true});
    machine.SetCurrentDirectory(installFolder.substr(0, 3));
    if (!machine.RemoveDirectory(installFolder)) complete = false;
  }

  std::string left;
  for (const Element& element : elements) {
    if (!element.existed) continue;
    const bool stays = Exists(machine, element.path);
    if (request.silent) report << (stays ? "left " : "removed ") << element.path << '\n';
    if (stays) left += "\r\n" + element.path;
  }
  if (complete) {
    tell(list.productName + " was successfully removed from your computer.", rt::MsgIcon::Information);
    return kUninstallDone;
  }
  tell("Some elements of " + list.productName + " could not be removed." +
           (left.empty() ? std::string() : " You can remove these by hand:\r\n" + left),
       rt::MsgIcon::Exclamation);
  return kUninstallIncomplete;
}

}  // namespace setup
