// Copying the script's files: version and time tests, the questions about
// existing files, the temporary file, replacement at restart, registration
// and shared counts.

#include <algorithm>
#include <optional>
#include <set>
#include <string>

#include "runtime/base/ascii.h"
#include "runtime/win32/file_version.h"
#include "runtime/win32/process.h"
#include "runtime/win32/win_path.h"
#include "setup/install/engine.h"
#include "setup/install/shared_files.h"
#include "setup/script/constants.h"
#include "setup/script/errors.h"

#include "runtime/forbidden.h"

namespace setup {

namespace {

constexpr char kNewerQuestion[] =
    "Existing file is newer than the one Setup is trying to install. It is recommended that you keep the "
    "existing file.\r\n\r\nDo you want to keep the existing file?";
constexpr char kReadOnlyQuestion[] =
    "The existing file is marked as read-only.\r\n\r\nClick Retry to remove the read-only setting and try "
    "again, "
    "Ignore to skip this file, or Abort to cancel installation.";

// Signed halves, high first, as the version test compares them.
int CompareVersions(std::int32_t ms, std::int32_t ls, std::int32_t otherMs, std::int32_t otherLs) {
  if (ms != otherMs) return ms < otherMs ? -1 : 1;
  if (ls != otherLs) return ls < otherLs ? -1 : 1;
  return 0;
}

constexpr char kRetryFileText[] =
    "\r\n\n\nClick Retry to try again, Ignore to skip this file (not recommended), or Abort to cancel "
    "installation.";

}  // namespace

// Files are copied in batches. The intents of a whole batch (each file's
// temporary, and each destination that is new) are written first and put on
// the disk with one sync, before any file of the batch is touched; and what
// the machine keeps of the batch's files besides their bytes (creation times,
// attributes) is committed once for the batch. The first batch is small, so
// that the copy shows at once; each next one is twice as big, up to a limit,
// so that a medium of many files needs few syncs.
constexpr std::size_t kFirstBatchFiles = 64, kMostBatchFiles = 1024;

// A file planned as new that is there after all.
struct TLookAgain {};

// What was said of a file before its batch began; empty when nothing was
// (the file then says its intents itself, one by one).
struct TInstaller::TPlannedFile {
  std::string destination;
  std::string temporary;             // a free name whose intent is said; taken by the first try
  bool destinationIntended = false;  // the destination was not there, and its intent is said
  bool writtenInPlace = false;  // so it is written under its own name: a kill leaves what the intent takes
};

// One file of the script on its way in. Each step names what it is doing in
// `step`, so that a failure can say it.
struct TInstaller::TFileCopy {
  TFileCopy(const TScriptFileRecord& record, const TScriptFileLocation& location, TPlannedFile& plan)
      : record(record), location(location), plan(plan) {}
  const TScriptFileRecord& record;
  const TScriptFileLocation& location;
  TPlannedFile& plan;
  std::string destination;
  rt::DWORD attributes = rt::INVALID_FILE_ATTRIBUTES;  // of the file already there
  bool existed = false;
  std::string temporary;   // the new contents while they are not in place
  bool copied = false;     // the new contents are in place, or wait for the restart
  bool scheduled = false;  // they wait for the restart under `temporary`
  bool inPlace = false;    // written under its own name, which was free
  std::string step;
};

void TInstaller::CopyFiles() {
  data_.ResetDiskFolder();
  const std::vector<TScriptFileRecord>& files = c_.script.files;
  std::size_t batch = kFirstBatchFiles;
  for (std::size_t first = 0; first < files.size();
       first += batch, batch = std::min(2 * batch, kMostBatchFiles)) {
    const std::size_t end = std::min(files.size(), first + batch);
    std::vector<TPlannedFile> plans = PlanBatch(first, end);
    // A kill or a failure in the middle leaves the batch's records as a kill
    // between a file and its record would: the rollback takes the files away.
    const rt::FileRecordGroup group(c_.machine);
    for (std::size_t i = first; i < end; ++i) {
      CopyOneFile(files[i], c_.script.fileLocations[i], plans[i - first]);
      CheckCancel();
    }
  }
}

std::string TInstaller::DestinationOf(const TScriptFileRecord& record) const {
  return (record.fileFlags & ffUninstallerData) ? UninstallFile("0")
                                                : ExpandConstants(record.destName, c_.state.Folders());
}

// Never fails: a file that cannot be planned (or all of them, when the
// journal cannot be written or put on the disk) is left to say its intents
// itself, and meets the same fault there, where the user is asked about it.
std::vector<TInstaller::TPlannedFile> TInstaller::PlanBatch(std::size_t first, std::size_t end) {
  rt::Machine& machine = c_.machine;
  std::vector<TPlannedFile> plans(end - first);
  std::set<std::string> drawn;
  journal_.Gather();
  try {
    for (std::size_t i = first; i < end; ++i) {
      const TScriptFileRecord& record = c_.script.files[i];
      TPlannedFile& plan = plans[i - first];
      plan.destination = DestinationOf(record);
      // A new file goes straight under its own name: what a kill leaves of it
      // its intent takes away, as it would a temporary's.
      if (!(record.fileFlags & (ffNeverUninstall | ffUninstallerData)) && !machine.Exists(plan.destination)) {
        undo_.AddIntent(TDeleteFileRecord{.file = plan.destination});
        plan.destinationIntended = plan.writtenInPlace = true;
        continue;
      }
      const std::string folder = rt::ExtractFileDir(rt::FullPathOrAsGiven(plan.destination));
      std::string temporary = MakeTempFileName(machine, c_.random, folder);
      // Nothing is made yet: two draws could meet on one free name.
      while (!drawn.insert(temporary).second) temporary = MakeTempFileName(machine, c_.random, folder);
      undo_.AddIntent(TDeleteFileRecord{.file = temporary});
      plan.temporary = temporary;
    }
    journal_.Sync();
  } catch (const ESetupError&) {
    try {
      journal_.Sync();
    } catch (const ESetupError&) {
    }
    return std::vector<TPlannedFile>(end - first);
  }
  return plans;
}

// Tries until the file is in place, skipped by the user's choice, or the
// installation aborted; a failure asks Retry, Ignore or Abort.
void TInstaller::CopyOneFile(const TScriptFileRecord& record, const TScriptFileLocation& location,
                             TPlannedFile& plan) {
  const std::int64_t positionBefore = position_;
  bool copied = false;
  for (;;) {
    TFileCopy file{record, location, plan};
    try {
      if (!TryCopyOneFile(file)) continue;  // the existing file was made writable: look again
      copied = file.copied;
      break;
    } catch (const TLookAgain&) {
      continue;
    } catch (const EAbort&) {
      DiscardTemporary(file);
      throw;
    } catch (const std::exception& error) {
      DiscardTemporary(file);
      position_ = positionBefore;
      progress_.SetProgress(position_, maximum_);
      std::string text = file.step;
      if (!text.empty()) text += "\r\n\r\n";
      if (!AskRetry(text + error.what() + kRetryFileText, file.destination)) break;
    }
  }
  if (!copied) Advance(record.compressedSize - (position_ - positionBefore));
}

// False when the file must be looked at again.
bool TInstaller::TryCopyOneFile(TFileCopy& file) {
  rt::Machine& machine = c_.machine;
  file.destination = DestinationOf(file.record);
  // Planned as new: looked at once more only if it turns out to be there.
  file.inPlace = file.plan.writtenInPlace && file.plan.destination == file.destination;
  file.attributes = file.inPlace ? rt::INVALID_FILE_ATTRIBUTES : machine.GetFileAttributes(file.destination);
  file.existed = file.attributes != rt::INVALID_FILE_ATTRIBUTES;
  if (rt::AsciiLower(rt::ExtractFileName(file.destination)).find("40comupd.exe") != std::string::npos)
    commonControlsUpdate_ = true;
  progress_.SetFileName(file.destination);
  switch (DecideOnExisting(file)) {
    case TExisting::MadeWritable:
      return false;
    case TExisting::Keep:
      break;
    case TExisting::Replace:
      WriteTemporary(file);
      PutInPlace(file);
      break;
  }
  RecordFile(file);
  return true;
}

// The copy mode, the version and time test, and the user decide whether a
// file already there is replaced.
TInstaller::TExisting TInstaller::DecideOnExisting(TFileCopy& file) {
  if (!file.existed) return TExisting::Replace;
  const TScriptFileRecord& record = file.record;
  if (record.copyMode == cmOnlyIfDoesntExist) return TExisting::Keep;
  file.step = "An error occured while trying to read the existing file.";
  bool keep = record.copyMode != cmNoVersionTest && record.versionMS != -1 &&
              !(record.fileFlags & ffUninstallerData) && KeepByVersion(file);
  if (!keep && (record.fileFlags & ffConfirmOverwrite))
    keep = ShowSetupMessage(
               c_.messages,
               file.destination + "\r\nThe file already exists.\r\n\r\nWould you like Setup to overwrite it?",
               "", mkConfirmation, rt::MsgButtons::YesNo) != rt::MsgResult::Yes;
  if (keep) return TExisting::Keep;
  if (!(file.attributes & rt::FILE_ATTRIBUTE_READONLY)) return TExisting::Replace;
  if (!AskRetry(kReadOnlyQuestion, file.destination)) return TExisting::Keep;
  file.step = "An error occured while trying to change the attributes of the existing file.";
  if (!c_.machine.SetFileAttributes(file.destination, file.attributes & ~rt::FILE_ATTRIBUTE_READONLY))
    throw ESetupError(rt::SystemErrorText(c_.machine.GetLastError()));
  return TExisting::MadeWritable;
}

// True when the file already there is as new as this one (same version and
// time), or newer and to be kept. A file the packager gave a version that has
// no version block of its own (a script) is compared by its time alone: a
// medium, however new, never replaces without asking one that changed after
// the medium's copy was made.
bool TInstaller::KeepByVersion(TFileCopy& file) {
  rt::Machine& machine = c_.machine;
  const TScriptFileRecord& record = file.record;
  std::string host;
  std::optional<rt::VsFixedFileInfo> existing;
  if (machine.ToHostPath(file.destination, host)) existing = rt::ReadFileVersion(host);
  const int order = !existing ? 0
                              : CompareVersions(record.versionMS, record.versionLS,
                                                static_cast<std::int32_t>(existing->dwFileVersionMS),
                                                static_cast<std::int32_t>(existing->dwFileVersionLS));
  bool newer = order < 0;
  if (order == 0) {
    std::optional<std::uint64_t> written;
    const rt::HANDLE in =
        machine.CreateFile(file.destination, rt::GENERIC_READ, rt::FILE_SHARE_READ, rt::OPEN_EXISTING);
    if (in != rt::INVALID_HANDLE_VALUE) {
      rt::FILETIME lastWrite;
      if (machine.GetFileTime(in, nullptr, nullptr, &lastWrite)) written = rt::FileTimeValue(lastWrite);
      machine.CloseHandle(in);
    }
    if (written && *written == record.timeStamp) return true;
    newer = written && *written > record.timeStamp;
  }
  if (!newer) return false;
  return record.copyMode == cmKeepNewer ||
         ShowSetupMessage(c_.messages, kNewerQuestion, file.destination, mkError, rt::MsgButtons::YesNo) ==
             rt::MsgResult::Yes;
}

// The new contents, decompressed into a temporary file beside the destination.
void TInstaller::WriteTemporary(TFileCopy& file) {
  rt::Machine& machine = c_.machine;
  file.step = "An error occured while trying to create a file in the destination directory.";
  std::string temporary;
  if (file.inPlace) {
    temporary = file.destination;
  } else if (!file.plan.temporary.empty() && file.plan.destination == file.destination) {
    temporary = std::move(file.plan.temporary);  // a try after this one draws its own
    file.plan.temporary.clear();
  } else {
    temporary =
        MakeTempFileName(machine, c_.random, rt::ExtractFileDir(rt::FullPathOrAsGiven(file.destination)));
    undo_.AddIntent(TDeleteFileRecord{.file = temporary});
  }
  const rt::HANDLE out = machine.CreateFile(temporary, rt::GENERIC_WRITE, 0, rt::CREATE_NEW);
  if (out == rt::INVALID_HANDLE_VALUE && file.inPlace && machine.GetLastError() == rt::ERROR_FILE_EXISTS) {
    // Made by someone else since it was planned: the file is looked at again.
    file.plan.writtenInPlace = false;
    throw TLookAgain();
  }
  if (out == rt::INVALID_HANDLE_VALUE) throw ESetupError(rt::SystemErrorText(machine.GetLastError()));
  file.temporary = temporary;
  struct Closer {
    rt::Machine& machine;
    rt::HANDLE handle;
    ~Closer() {
      if (handle != rt::INVALID_HANDLE_VALUE) machine.CloseHandle(handle);
    }
  } closer{machine, out};
  file.step = "An error occured while trying to read the source file.";
  const auto writing = [&file] { file.step = "An error occured while trying to copy a file."; };
  data_.ReadFileData(
      file.record, file.location,
      [&](const std::uint8_t* bytes, std::size_t count) {
        writing();
        rt::DWORD written = 0;
        if (!machine.WriteFile(out, bytes, static_cast<rt::DWORD>(count), &written) || written != count)
          throw ESetupError(rt::SystemErrorText(machine.GetLastError()));
      },
      {[&](std::uint32_t bytes) {
         writing();
         Advance(bytes);
       },
       [&] { CheckCancel(); }});
  const rt::FILETIME stamp = rt::MakeFileTime(file.record.timeStamp);
  if (!machine.SetFileTime(out, &stamp, nullptr, &stamp))
    throw ESetupError(rt::SystemErrorText(machine.GetLastError()));
  closer.handle = rt::INVALID_HANDLE_VALUE;
  if (!machine.CloseHandle(out)) throw ESetupError(rt::SystemErrorText(machine.GetLastError()));
}

// The new contents take the destination's name. A file already there is
// replaced by renaming over it, never deleted first: whatever fails or
// whenever Setup is killed, one of the two is whole under that name, and it
// is the file the name resolves to that is replaced, however many others
// differ from it only in case.
void TInstaller::PutInPlace(TFileCopy& file) {
  rt::Machine& machine = c_.machine;
  const TScriptFileRecord& record = file.record;
  if (!file.existed) {
    file.step = "An error occured while trying to rename a file in the destination directory.";
    // A rollback leaves files never to be uninstalled; so must a kill.
    const bool intended = file.plan.destinationIntended && file.plan.destination == file.destination;
    if (!(record.fileFlags & ffNeverUninstall) && !intended)
      undo_.AddIntent(TDeleteFileRecord{.file = file.destination});
    if (!file.inPlace && !machine.MoveFile(file.temporary, file.destination))
      throw ESetupError(rt::SystemErrorText(machine.GetLastError()));
  } else if (!machine.MoveFileEx(file.temporary, file.destination, rt::MOVEFILE_REPLACE_EXISTING)) {
    const rt::DWORD error = machine.GetLastError();
    const bool held = error == rt::ERROR_ACCESS_DENIED || error == rt::ERROR_SHARING_VIOLATION;
    if (!held || !(record.fileFlags & ffRestartReplace)) {
      file.step = held ? "An error occured while trying to delete the existing file."
                       : "An error occured while trying to rename a file in the destination directory.";
      throw ESetupError(rt::SystemErrorText(error));
    }
    file.step = "RestartReplace failed.";
    ScheduleRestartReplace(file.temporary, file.destination);
    file.scheduled = true;
  }
  file.copied = true;
  file.step.clear();
}

// The undo list learns of the file; a server is registered and a shared
// file counted.
void TInstaller::RecordFile(TFileCopy& file) {
  rt::Machine& machine = c_.machine;
  const std::int32_t flags = file.record.fileFlags;
  // The temporary name is kept only while the file waits for the restart.
  const std::string kept = file.scheduled ? file.temporary : std::string();
  file.temporary.clear();
  const std::int32_t existed = file.existed ? ufExistedBefore : 0;
  const std::int32_t server = (flags & ffRegisterServer) ? ufRegisteredServer : 0;
  if (file.copied && !(flags & (ffUninstallerData | ffNeverUninstall | ffSharedFile)))
    undo_.AddUndoRecord(TDeleteFileRecord{file.destination, kept, existed | server});
  if (file.copied && ((flags & ffNeverUninstall) || (file.existed && !file.scheduled)) &&
      !(flags & ffUninstallerData))
    leftByRollBack_.push_back(file.destination);
  if ((flags & ffRegisterServer) && !file.scheduled) RegisterServer(file.destination);
  if (!(flags & ffSharedFile) || (machine.GetVersion() & 0xFF) <= 3) return;
  try {
    IncreaseSharedCount(
        machine.registry(), file.destination, file.existed,
        [&](std::optional<std::int32_t> before, std::int32_t after) {
          undo_.AddIntent(TSharedCountWasRecord{
              file.destination, before ? std::to_string(*before) : std::string(), std::to_string(after)});
        });
  } catch (const ESetupError&) {
    // Without its count the file is still ours: recorded plainly, so a
    // rollback takes away a file this installation brought.
    if (file.copied) undo_.AddUndoRecord(TDeleteFileRecord{file.destination, kept, existed});
    throw;
  }
  undo_.AddUndoRecord(TDeleteFileRecord{file.destination, kept, ufSharedFile | server});
}

// A temporary file that never took the destination's place goes.
void TInstaller::DiscardTemporary(TFileCopy& file) {
  if (!file.temporary.empty()) c_.machine.DeleteFile(file.temporary);
  file.temporary.clear();
}

void TInstaller::ScheduleRestartReplace(const std::string& temporary, const std::string& destination) {
  rt::Machine& machine = c_.machine;
  c_.state.restartNeeded = true;
  if (machine.IsWindowsNT()) {
    if (!machine.MoveFileEx(temporary, destination,
                            rt::MOVEFILE_REPLACE_EXISTING | rt::MOVEFILE_DELAY_UNTIL_REBOOT))
      throw ESetupError("MoveFileEx failed; code " + std::to_string(machine.GetLastError()) + ".");
    return;
  }
  const std::string wininit = rt::WithTrailingBackslash(c_.state.windowsDir) + "WININIT.INI";
  std::vector<std::string> oldLines;
  std::string oldName;
  if (machine.GetFileAttributes(wininit) != rt::INVALID_FILE_ATTRIBUTES) {
    oldName = MakeTempFileName(machine, c_.random, c_.state.windowsDir);
    if (!machine.MoveFile(wininit, oldName)) throw ESetupError(rt::SystemErrorText(machine.GetLastError()));
    std::string text;
    const rt::HANDLE in =
        machine.CreateFile(oldName, rt::GENERIC_READ, rt::FILE_SHARE_READ, rt::OPEN_EXISTING);
    if (in == rt::INVALID_HANDLE_VALUE) throw ESetupError(rt::SystemErrorText(machine.GetLastError()));
    char buffer[4096];
    rt::DWORD read = 0;
    while (machine.ReadFile(in, buffer, sizeof buffer, &read) && read > 0) text.append(buffer, read);
    machine.CloseHandle(in);
    for (std::size_t at = 0; at < text.size();) {
      std::size_t end = text.find('\n', at);
      if (end == std::string::npos) end = text.size();
      std::string line = text.substr(at, end - at);
      if (!line.empty() && line.back() == '\r') line.pop_back();
      oldLines.push_back(line);
      at = end + 1;
    }
  }
  // The old lines up to the section after [rename], the new line, then the rest.
  std::string out;
  bool inRename = false, sawRename = false;
  std::size_t stop = oldLines.size();
  for (std::size_t i = 0; i < oldLines.size(); ++i) {
    const std::string& line = oldLines[i];
    const std::size_t first = line.find_first_not_of(" \t");
    const bool header = first != std::string::npos && line[first] == '[';
    if (header && inRename) {
      stop = i;
      break;
    }
    if (header && rt::AsciiLower(line) == "[rename]") inRename = sawRename = true;
    out += line + "\r\n";
  }
  if (!sawRename) out += "[rename]\r\n";
  std::string shortDestination, shortTemporary;
  if (!machine.GetShortPathName(destination, shortDestination)) shortDestination = destination;
  if (!machine.GetShortPathName(temporary, shortTemporary)) shortTemporary = temporary;
  out += shortDestination + "=" + shortTemporary + "\r\n";
  for (std::size_t i = stop; i < oldLines.size(); ++i) out += oldLines[i] + "\r\n";
  const rt::HANDLE file = machine.CreateFile(wininit, rt::GENERIC_WRITE, 0, rt::CREATE_ALWAYS);
  if (file == rt::INVALID_HANDLE_VALUE) throw ESetupError(rt::SystemErrorText(machine.GetLastError()));
  rt::DWORD written = 0;
  const bool ok = machine.WriteFile(file, out.data(), static_cast<rt::DWORD>(out.size()), &written);
  machine.CloseHandle(file);
  if (!ok) throw ESetupError(rt::SystemErrorText(machine.GetLastError()));
  if (!oldName.empty()) machine.DeleteFile(oldName);
}

void TInstaller::RegisterServer(const std::string& file) {
  for (;;) {
    std::string reason;
    rt::HMODULE module = rt::LoadLibrary(c_.machine, file);
    if (!module) {
      reason = "LoadLibrary failed";
    } else {
      using Entry = std::int32_t (*)();
      if (auto entry = reinterpret_cast<Entry>(rt::GetProcAddress(c_.machine, module, "DllRegisterServer"))) {
        const std::int32_t result = entry();
        if (result < 0) reason = "DllRegisterServer returned " + std::to_string(result);
      } else {
        reason = "DllRegisterServer export not found";
      }
      rt::FreeLibrary(c_.machine, module);
    }
    if (reason.empty()) return;
    if (!AskRetry(
            file + "\r\nUnable to register the DLL/OCX. (" + reason +
                ")\r\n\r\nClick Retry to try again, Ignore to proceed anyway (not recommended), or Abort to "
                "cancel installation.",
            ""))
      return;
  }
}

}  // namespace setup
