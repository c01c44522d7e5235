// Copying the script's files: version and time tests, the questions about
// existing files, the temporary file, replacement at restart, registration
// and shared counts.

#include <algorithm>
#include <cctype>

#include "runtime/win32/file_version.h"
#include "runtime/win32/process.h"
#include "setup/install/engine.h"
#include "setup/install/journal.h"
#include "setup/install/shared_files.h"
#include "setup/script/constants.h"
#include "setup/script/errors.h"
#include "setup/script/paths.h"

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

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return char(std::tolower(c)); });
  return text;
}

// Signed halves, high first, as the version test compares them.
int CompareVersions(std::int32_t ms, std::int32_t ls, std::int32_t otherMs, std::int32_t otherLs) {
  if (ms != otherMs) return ms < otherMs ? -1 : 1;
  if (ls != otherLs) return ls < otherLs ? -1 : 1;
  return 0;
}

// What happened to one file.
enum class Outcome { Copied, Skipped, Retry };

}  // namespace

void TInstaller::CopyFiles() {
  data_.ResetDiskFolder();
  for (std::size_t i = 0; i < c_.script.files.size(); ++i) {
    CopyOneFile(c_.script.files[i], c_.script.fileLocations[i]);
    CheckCancel();
  }
}

void TInstaller::CopyOneFile(const TScriptFileRecord& record, const TScriptFileLocation& location) {
  rt::Machine& machine = c_.machine;
  const std::int64_t positionBefore = position_;
  bool copied = false;
  std::string temporary;
  for (bool again = true; again;) {
    again = false;
    std::string context;
    if (!temporary.empty()) machine.DeleteFile(temporary);
    temporary.clear();
    const std::string destination = (record.fileFlags & ffUninstallerData)
                                        ? UninstallFile("0")
                                        : ExpandConstants(record.destName, c_.state.Folders());
    try {
      const rt::DWORD attributes = machine.GetFileAttributes(destination);
      const bool existed = attributes != rt::INVALID_FILE_ATTRIBUTES;
      if (Lower(ExtractFileName(destination)).find("40comupd.exe") != std::string::npos)
        commonControlsUpdate_ = true;
      progress_.SetFileName(destination);

      bool skip = false;
      if (existed) {
        if (record.copyMode == cmOnlyIfDoesntExist) skip = true;
        context = "An error occured while trying to read the existing file.";
        if (!skip && record.copyMode != cmNoVersionTest && record.versionMS != -1) {
          std::string host;
          std::optional<rt::VsFixedFileInfo> existing;
          if (machine.ToHostPath(destination, host)) existing = rt::ReadFileVersion(host);
          if (existing) {
            const int order = CompareVersions(record.versionMS, record.versionLS,
                                              static_cast<std::int32_t>(existing->dwFileVersionMS),
                                              static_cast<std::int32_t>(existing->dwFileVersionLS));
            bool older = order < 0;
            if (order == 0) {
              std::optional<std::uint64_t> written;
              const rt::HANDLE file =
                  machine.CreateFile(destination, rt::GENERIC_READ, rt::FILE_SHARE_READ, rt::OPEN_EXISTING);
              if (file != rt::INVALID_HANDLE_VALUE) {
                rt::FILETIME lastWrite;
                if (machine.GetFileTime(file, nullptr, nullptr, &lastWrite))
                  written = rt::FileTimeValue(lastWrite);
                machine.CloseHandle(file);
              }
              if (written && *written == record.timeStamp) skip = true;
              older = written && *written > record.timeStamp;
            }
            if (older) {
              skip = record.copyMode == cmKeepNewer ||
                     ShowSetupMessage(c_.messages, kNewerQuestion, destination, mkError,
                                      rt::MsgButtons::YesNo) == rt::MsgResult::Yes;
            }
          }
        }
        if (!skip && (record.fileFlags & ffConfirmOverwrite))
          skip = ShowSetupMessage(c_.messages,
                                  destination +
                                      "\r\nThe file already exists.\r\n\r\nWould you like Setup to "
                                      "overwrite it?",
                                  "", mkConfirmation, rt::MsgButtons::YesNo) != rt::MsgResult::Yes;
        if (!skip && (attributes & rt::FILE_ATTRIBUTE_READONLY)) {
          if (AskRetry(kReadOnlyQuestion, destination)) {
            context = "An error occured while trying to change the attributes of the existing file.";
            if (!machine.SetFileAttributes(destination, attributes & ~rt::FILE_ATTRIBUTE_READONLY))
              throw ESetupError(rt::SystemErrorText(machine.GetLastError()));
            again = true;
            continue;
          }
          skip = true;
        }
      }

      bool scheduled = false;
      if (!skip) {
        context = "An error occured while trying to create a file in the destination directory.";
        temporary = MakeTempFileName(machine, c_.random, ExtractFileDir(ExpandFullPath(destination)));
        JournalIntent(machine, utDeleteFile, {temporary}, 0);
        const rt::HANDLE out = machine.CreateFile(temporary, rt::GENERIC_WRITE, 0, rt::CREATE_NEW);
        if (out == rt::INVALID_HANDLE_VALUE) {
          temporary.clear();
          throw ESetupError(rt::SystemErrorText(machine.GetLastError()));
        }
        struct Closer {
          rt::Machine& machine;
          rt::HANDLE handle;
          ~Closer() {
            if (handle != rt::INVALID_HANDLE_VALUE) machine.CloseHandle(handle);
          }
        } closer{machine, out};
        context = "An error occured while trying to read the source file.";
        try {
          data_.ReadFileData(record, location,
                             [&](const std::uint8_t* bytes, std::size_t count) {
                               context = "An error occured while trying to copy a file.";
                               rt::DWORD written = 0;
                               if (!machine.WriteFile(out, bytes, static_cast<rt::DWORD>(count), &written) ||
                                   written != count)
                                 throw ESetupError(rt::SystemErrorText(machine.GetLastError()));
                             },
                             {[&](std::uint32_t bytes) {
                                context = "An error occured while trying to copy a file.";
                                Advance(bytes);
                              },
                              [&] { CheckCancel(); }});
        } catch (...) {
          position_ = positionBefore;
          progress_.SetProgress(position_, maximum_);
          throw;
        }
        const rt::FILETIME stamp = rt::MakeFileTime(record.timeStamp);
        if (!machine.SetFileTime(out, &stamp, nullptr, &stamp))
          throw ESetupError(rt::SystemErrorText(machine.GetLastError()));
        closer.handle = rt::INVALID_HANDLE_VALUE;
        if (!machine.CloseHandle(out)) throw ESetupError(rt::SystemErrorText(machine.GetLastError()));
        copied = true;

        if (existed) {
          context = "An error occured while trying to delete the existing file.";
          if (!machine.DeleteFile(destination)) {
            const rt::DWORD error = machine.GetLastError();
            if (!(record.fileFlags & ffRestartReplace) ||
                (error != rt::ERROR_ACCESS_DENIED && error != rt::ERROR_SHARING_VIOLATION))
              throw ESetupError(rt::SystemErrorText(error));
            context = "RestartReplace failed.";
            ScheduleRestartReplace(temporary, destination);
            scheduled = true;
          }
        }
        if (!scheduled) {
          context = "An error occured while trying to rename a file in the destination directory.";
          if (!existed) JournalIntent(machine, utDeleteFile, {destination}, 0);
          if (!machine.MoveFile(temporary, destination))
            throw ESetupError(rt::SystemErrorText(machine.GetLastError()));
        }
        context.clear();
      }
      // Recorded for the undo list; the temporary name only while it waits for a restart.
      const std::string kept = scheduled ? temporary : std::string();
      const std::int32_t server = (record.fileFlags & ffRegisterServer) ? ufRegisteredServer : 0;
      if (copied && !(record.fileFlags & (ffUninstallerData | ffNeverUninstall | ffSharedFile)))
        undo_.AddUndoRecord(utDeleteFile, {destination, kept}, (existed ? ufExistedBefore : 0) | server);
      temporary.clear();
      if ((record.fileFlags & ffRegisterServer) && !scheduled) RegisterServer(destination);
      if ((record.fileFlags & ffSharedFile) && (machine.GetVersion() & 0xFF) > 3) {
        try {
          IncreaseSharedCount(machine.registry(), destination, existed);
        } catch (const ESetupError&) {
          // Without its count the file is still ours: recorded plainly, so a
          // rollback takes away a file this installation brought.
          if (copied) undo_.AddUndoRecord(utDeleteFile, {destination, kept}, (existed ? ufExistedBefore : 0));
          throw;
        }
        undo_.AddUndoRecord(utDeleteFile, {destination, kept}, ufSharedFile | server);
      }
    } catch (const EAbort&) {
      if (!temporary.empty()) machine.DeleteFile(temporary);
      throw;
    } catch (const std::exception& error) {
      std::string text = context;
      if (!text.empty()) text += "\r\n\r\n";
      text += error.what();
      text +=
          "\r\n\n\nClick Retry to try again, Ignore to skip this file (not recommended), or Abort to cancel "
          "installation.";
      if (!temporary.empty()) machine.DeleteFile(temporary);
      temporary.clear();
      copied = false;
      again = AskRetry(text, destination);
    }
  }
  if (!copied) Advance(record.compressedSize - (position_ - positionBefore));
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
  const std::string wininit = WithTrailingBackslash(c_.state.windowsDir) + "WININIT.INI";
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
    if (header && Lower(line) == "[rename]") inRename = sawRename = true;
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
