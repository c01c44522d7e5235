/*
 * Carries an installation through its phases in a fixed order: folders, the uninstall names and
 * entry, files, icons, INI and registry entries, and last the uninstall log. The steps here
 * announce a change to undo_ before making it and record it afterwards, so the journal can take it
 * back even when the run stops between the two. Cancelling and failing both travel as exceptions
 * up to RunInstallation, which rolls back and returns false. An earlier installation being taken
 * over is only read until the new log is saved and the journal has ended; its entry and log are
 * removed after that.
 */
#include "setup/install/engine.h"

#include <algorithm>
#include <cstdio>

#include "runtime/win32/file_trust.h"
#include "runtime/win32/process.h"
#include "runtime/win32/win_path.h"
#include "setup/install/program_folder.h"
#include "setup/install/script_names.h"
#include "setup/script/constants.h"
#include "setup/script/errors.h"

#include "runtime/forbidden.h"

namespace setup {

namespace {

constexpr char kNotComplete[] =
    "Setup was not complete.\r\n\r\nPlease correct the problem and run Setup again.";

// Files count by their compressed bytes, each icon counts 1000, and the INI and registry phases
// count a flat 1000 however many entries they have. Files of 30000 and 20000 bytes, three icons
// and some INI entries give 50000 + 3000 + 1000 = 54000. The Advance calls of the phases must add
// up to the same sum, or the bar ends short or runs over.
std::int64_t ProgressMaximum(const TSetupScript& script) {
  std::int64_t total = 0;
  for (const TScriptFileRecord& file : script.files) total += file.compressedSize;
  total += 1000 * static_cast<std::int64_t>(script.icons.size());
  if (!script.inis.empty()) total += 1000;
  if (!script.registry.empty()) total += 1000;
  return total;
}

// The platform's exception box: the message with a full stop.
void ShowException(rt::MessageBoxService& messages, std::string text) {
  // Only a full stop counts as an ending, and an empty message stays empty.
  if (!text.empty() && text.back() != '.') text += '.';
  messages.Show({text, "Setup", rt::MsgButtons::Ok, rt::MsgIcon::Critical});
}

}  // namespace

std::string UninstallerProgram(std::string_view windowsDir) {
  return rt::WithTrailingBackslash(windowsDir) + "Uninstal.exe";
}

TInstaller::TInstaller(const TInstallContext& context, TInstallProgress& progress)
    : c_(context),
      progress_(progress),
      data_(context.files, context.diskPrompt, context.state.sourceDir),
      journal_(context.machine) {
  // Both conditions are needed: in single-file mode with an offset of 0, data_ keeps reading from
  // the source folder it was built with.
  if (c_.state.singleFileMode && c_.state.dataOffset != 0)
    data_.SetSingleFile(c_.state.scriptPath, c_.state.dataOffset);
  // The product name goes into the saved log, where a later installation compares it with its own
  // to decide whether it may take this one over.
  undo_.productName = c_.script.header.productName;
  undo_.commonPrograms = c_.state.commonPrograms;
}

// The number is padded to three digits, so 7 with "0" gives UNINST0.007. Passing "?" makes a
// search pattern that matches every one-character variant of the same number.
std::string TInstaller::UninstallFile(const char* which) const {
  char number[8];
  std::snprintf(number, sizeof number, "%.3d", uninstallNumber_);
  return rt::WithTrailingBackslash(c_.state.appDir) + "UNINST" + which + "." + number;
}

// Tests on both sides of ProcessMessages: the first stops at once when a cancel is already
// pending, the second catches one that arrived while the window was answering the user.
void TInstaller::CheckCancel() {
  if (abortRequested_) throw EAbort();
  progress_.ProcessMessages();
  if (abortRequested_) throw EAbort();
}

void TInstaller::Advance(std::int64_t units) {
  position_ += units;
  progress_.SetProgress(position_, maximum_);
}

void TInstaller::Status(const char* text) { progress_.SetStatus(text); }

// Any answer but Retry and Ignore counts as Abort, and the exception then ends the whole
// installation, not just the entry in question.
bool TInstaller::AskRetry(const std::string& text, const std::string& caption) {
  switch (ShowSetupMessage(c_.messages, text, caption, mkError, rt::MsgButtons::AbortRetryIgnore, 2)) {
    case rt::MsgResult::Retry:
      return true;
    case rt::MsgResult::Ignore:
      return false;
    default:
      throw EAbort();
  }
}

bool TInstaller::RunInstallation() {
  maximum_ = ProgressMaximum(c_.script);
  progress_.SetProgress(0, maximum_);
  const std::uint8_t options = c_.script.header.options;
  leftByRollBack_.clear();
  try {
    // Comes before the journal starts and before the first folder is made, so if it throws, no
    // phase has changed the machine yet.
    CheckInstallationNames(c_.state, c_.script);
    journal_.Start(undo_);
    Status("Creating Folders...");
    CreateFolders();
    if (options & optUninstallable) {
      // The order of these three matters: the names must be reserved before the entry is written,
      // because the entry's command line contains both file names with their number.
      FindInstallationsToTakeOver();
      ReserveUninstallNames();
      WriteUninstallEntry();
    }
    Status("Copying Program files...");
    CopyFiles();
    progress_.SetFileName("");
    CheckCancel();
    if (!c_.state.noIcons && c_.state.folderInUse) {
      Status("Creating Program icons...");
      CreateIcons();
      CheckCancel();
    }
    if (!c_.script.inis.empty()) {
      Status("Creating INI entries...");
      WriteIniEntries();
      CheckCancel();
    }
    if (!c_.script.registry.empty()) {
      Status("Creating registry entries...");
      WriteRegistryEntries();
      CheckCancel();
    }
    // Nothing is deleted here. The paths are expanded now because the log holds finished paths,
    // and this comes after the names are reserved so that the script may refer to the uninstall
    // files.
    for (const TScriptUninstallDeleteRecord& record : c_.script.uninstallDeletes)
      undo_.AddUndoRecord(TDeleteFileRecord{.file = ExpandConstants(record.deletePath, c_.state.Folders()),
                                            .flags = ufUninstallOnly});
    CheckCancel();
    if (options & optUninstallable) {
      Status("Creating Uninstall information...");
      // The log announces itself before it is written, so a half-written one can be removed as
      // well.
      undo_.AddIntent(TDeleteFileRecord{.file = UninstallFile("1")});
      // The merged log goes to disk only, while undo_ keeps just this run's changes. If saving
      // fails, the rollback therefore does not touch the files of the installation being taken
      // over.
      LogWithTheTakenOver().SaveUndoLog(c_.machine, UninstallFile("1"));
    }
  } catch (const EAbort&) {
    // A cancel is the user's own choice, so it rolls back without an error message.
    RollBack();
    return false;
  } catch (const std::exception& error) {
    // The cause is shown first and the general advice second, both before the rollback starts.
    ShowException(c_.messages, error.what());
    ShowSetupMessage(c_.messages, kNotComplete, "", mkCriticalError, rt::MsgButtons::Ok);
    RollBack();
    return false;
  }
  // The point of no return. The lines from here on stand outside the try block, so an exception
  // from them no longer leads to a rollback. The earlier installation may be removed only now,
  // since a rollback could not bring its entry and log back.
  journal_.End(undo_);
  RemoveTakenOverEntries();
  undo_.ClearUndoList();
  leftByRollBack_.clear();
  finished_ = true;
  c_.machine.RefreshMenus();
  return true;
}

void TInstaller::RollBack() {
  journal_.RollBack(undo_, {c_.machine, c_.messages, c_.dde});
  // The rollback may have removed icons, so the menus are refreshed here just as after a success.
  c_.machine.RefreshMenus();
}

// Makes the missing parents first. For C:\Games\Kavlor\Data with only C:\Games present, the calls
// go up to C:\Games, return there, and then make Kavlor and Data in that order. Undoing runs from
// the last record to the first, so Data goes before the folder that holds it.
void TInstaller::ForceFolders(const std::string& folder) {
  const std::string path = rt::WithoutBackslashUnlessRoot(folder);
  const rt::DWORD attributes = c_.machine.GetFileAttributes(path);
  // A plain file of the same name does not count as the folder. It falls through to
  // CreateDirectory, whose failure is reported.
  if (attributes != rt::INVALID_FILE_ATTRIBUTES && (attributes & rt::FILE_ATTRIBUTE_DIRECTORY)) return;
  const std::string parent = rt::ExtractFileDir(path);
  // The comparison ends the recursion at a root, where there is no shorter parent left to try.
  if (!parent.empty() && parent != path) ForceFolders(parent);
  undo_.AddIntent(TRemoveFolderRecord{.folder = path});
  if (!c_.machine.CreateDirectory(path)) throw ESetupError("Setup was unable to create the Folder - " + path);
  // Each folder made is recorded, so a rollback removes the parents it made too.
  undo_.AddUndoRecord(TRemoveFolderRecord{.folder = path});
}

void TInstaller::CreateFolders() {
  // The installation folder is made even when the script lists no folders, because the uninstall
  // files are created in it.
  ForceFolders(c_.state.appDir);
  for (const TScriptDirRecord& dir : c_.script.dirs)
    ForceFolders(ExpandConstants(dir.dirName, c_.state.Folders()));
}

// An earlier installation of the same product into the same folder is taken
// over: its log's records go into the new log (so an uninstall removes what
// it brought, files this version no longer has included), and its uninstall
// entry and log go once the new installation is complete. Until then it is
// untouched, so a failed or killed upgrade leaves it as it was. Only a log
// its entry names, which nobody but root or the user could have written and
// which holds only records an installation writes, is taken.
void TInstaller::FindInstallationsToTakeOver() {
  takenOver_.clear();
  const std::string folder = FoldedPath(c_.state.appDir);
  for (TInstallationEntry& entry : InstallationEntries(c_.machine)) {
    // The entry's folder is taken from where its log lies. Both sides are folded, so
    // C:\GAMES\KAVLOR\UNINST1.003 matches an installation into c:\games\kavlor.
    if (FoldedPath(rt::ExtractFileDir(entry.logFile)) != folder) continue;
    std::optional<TUndoChanges> log = ReadInstallationLog(c_.machine, entry, rt::RealUserId());
    if (!log || log->productName != c_.script.header.productName) continue;
    // A single raw record disqualifies the whole log, since taking over only part of it would lose
    // track of what the rest describes.
    const bool whole = std::none_of(log->Records().begin(), log->Records().end(), [](const TUndoRecord& r) {
      return std::holds_alternative<TRawUndoRecord>(r);
    });
    if (whole) takenOver_.push_back({std::move(entry), std::move(*log)});
  }
}

// The taken-over logs' records first (they are undone last), without their
// own entries and uninstall files, then this installation's.
TUndoChanges TInstaller::LogWithTheTakenOver() const {
  if (takenOver_.empty()) return undo_;
  TUndoChanges log;
  log.productName = undo_.productName;
  log.commonPrograms = undo_.commonPrograms;
  for (const TTakenOver& old : takenOver_) {
    const std::string first = FoldedPath(old.entry.firstFile), file = FoldedPath(old.entry.logFile);
    for (const TUndoRecord& record : old.log.Records()) {
      // The old entry's key is deleted by RemoveTakenOverEntries, which frees its name for reuse.
      // A record kept here could later delete the entry of another installation that was given the
      // same name.
      if (const auto* tree = std::get_if<TRegKeyTreeRecord>(&record))
        if (tree->root == rt::HKEY_LOCAL_MACHINE && rt::SameName(tree->key, old.entry.key)) continue;
      // The same holds for the two old uninstall files, as ReserveUninstallNames hands out a
      // number again once its files are gone.
      if (const auto* deleted = std::get_if<TDeleteFileRecord>(&record))
        if (const std::string name = FoldedPath(deleted->file); name == first || name == file) continue;
      log.AddUndoRecord(record);
    }
  }
  // This installation's records come last and so are undone first.
  for (const TUndoRecord& record : undo_.Records()) log.AddUndoRecord(record);
  return log;
}

// After the new log is in place; a kill before this is done leaves both
// entries, each of which uninstalls leaving what the other names.
void TInstaller::RemoveTakenOverEntries() {
  for (const TTakenOver& old : takenOver_) {
    rt::Registry& registry = c_.machine.registry();
    rt::HKey uninstall{};
    if (registry.OpenKey(rt::HKEY_LOCAL_MACHINE, kUninstallKey, rt::KEY_ALL_ACCESS, uninstall) ==
        rt::ERROR_SUCCESS) {
      // DeleteKey wants the name below the opened key, so the common prefix and its backslash are
      // cut off: the full path ending in \Uninstall\Kavlor_is1 becomes Kavlor_is1. This relies on
      // InstallationEntries building the path from the same constant.
      registry.DeleteKey(uninstall, old.entry.key.substr(std::string(kUninstallKey).size() + 1));
      registry.CloseKey(uninstall);
    }
    // The files are deleted even when the key could not be opened, and the results are not
    // checked: the new installation is already complete and does not fail over leftovers.
    c_.machine.DeleteFile(old.entry.logFile);
    c_.machine.DeleteFile(old.entry.firstFile);
  }
  takenOver_.clear();
}

// Takes the lowest number that neither uninstall file uses. With UNINST0.000 and UNINST1.001 in
// the folder, 0 and 1 are both passed over and 2 is taken.
void TInstaller::ReserveUninstallNames() {
  for (int n = 0; n <= 999; ++n) {
    // Set before the search, because UninstallFile builds its names from this member.
    uninstallNumber_ = n;
    rt::WIN32_FIND_DATA found;
    const rt::HANDLE find = c_.machine.FindFirstFile(UninstallFile("?"), found);
    if (find != rt::INVALID_HANDLE_VALUE) {
      c_.machine.FindClose(find);
      continue;
    }
    const std::string first = UninstallFile("0");
    undo_.AddIntent(TDeleteFileRecord{.file = first});
    // The empty file holds the number while the rest of the installation runs; the log of the same
    // number is written only at the very end.
    const rt::HANDLE file = c_.machine.CreateFile(first, rt::GENERIC_WRITE, 0, rt::CREATE_ALWAYS);
    if (file == rt::INVALID_HANDLE_VALUE) throw ESetupError(rt::SystemErrorText(c_.machine.GetLastError()));
    c_.machine.CloseHandle(file);
    undo_.AddUndoRecord(TDeleteFileRecord{.file = first});
    // From here on the script's texts may name them ({uninstdata}, {uninstlog}).
    c_.state.uninstallData = first;
    // The log's name is published here although the file does not exist yet.
    c_.state.uninstallLog = UninstallFile("1");
    return;
  }
  // Reached when all thousand numbers from 000 to 999 are in use.
  throw ESetupError(
      "Unable to create a file in the destination directory because it contains too many files");
}

void TInstaller::WriteUninstallEntry() {
  // The low byte of the version is the major number. On version 3 and below no entry is written,
  // and the installation goes on without one.
  if ((c_.machine.GetVersion() & 0xFF) <= 3) return;
  rt::Registry& registry = c_.machine.registry();
  rt::HKey uninstall{};
  // Failing to open the common key also just means no entry, whereas a failure further down, at
  // the entry's own key, ends the installation.
  if (registry.CreateKey(rt::HKEY_LOCAL_MACHINE, kUninstallKey, rt::KEY_QUERY_VALUE | rt::KEY_CREATE_SUB_KEY,
                         uninstall) != rt::ERROR_SUCCESS)
    return;
  const std::string& name = c_.script.header.productVersionName;
  std::string subkey;
  // Looks for the first free suffix: if name_is1 and name_is2 exist, the entry becomes name_is3,
  // so a second installation does not overwrite the first one's entry.
  for (int n = 1;; ++n) {
    subkey = name + "_is" + std::to_string(n);
    rt::HKey existing{};
    if (registry.OpenKey(uninstall, subkey, rt::KEY_QUERY_VALUE, existing) != rt::ERROR_SUCCESS) break;
    registry.CloseKey(existing);
  }
  registry.CloseKey(uninstall);
  const std::string path = std::string(kUninstallKey) + "\\" + subkey;
  undo_.AddIntent(TRegKeyTreeRecord{rt::HKEY_LOCAL_MACHINE, path});
  rt::HKey key{};
  if (registry.CreateKey(rt::HKEY_LOCAL_MACHINE, path, rt::KEY_SET_VALUE, key) != rt::ERROR_SUCCESS)
    throw ESetupError("Error creating registry key: " + path);
  // The uninstaller finds the default machine by itself; any other it must be told.
  const std::string machine =
      c_.machine.IsDefault() ? "" : "--machine " + rt::QuoteCommandLineArgument(c_.machine.Root()) + " ";
  // InstallationEntries reads this command back by position: program, optional --machine with its
  // root, /U, first file, log. Changing the order here without changing it there would make new
  // entries invisible to later installations.
  const std::string command = "\"" + UninstallerProgram(c_.state.windowsDir) + "\" " + machine + "/U \"" +
                              UninstallFile("0") + "\" \"" + UninstallFile("1") + "\"";
  const bool written = registry.SetString(key, "DisplayName", name) == rt::ERROR_SUCCESS &&
                       registry.SetString(key, "UninstallString", command) == rt::ERROR_SUCCESS;
  registry.CloseKey(key);
  // Recorded before a failing write is reported, so the rollback removes the key.
  undo_.AddUndoRecord(TRegKeyTreeRecord{rt::HKEY_LOCAL_MACHINE, path});
  if (!written) throw ESetupError("Error writing to registry key: " + path);
}

void TInstaller::CreateIcons() {
  // The icon code gets undo_ itself, so its changes join the same list and are rolled back with
  // the rest.
  CreateProgramFolderAndIcons({c_.machine, c_.dde, c_.state, undo_, [this](int units) { Advance(units); }},
                              c_.script.icons);
}

// What the entry's flags will record, said before it is written, when the
// key or section is new: a kill in between must not leave it behind. One
// that was there before is recorded only after the write, as ever.
void TInstaller::IntendIniEntry(const TScriptIniRecord& record, const std::string& file,
                                const std::string& section, const std::string& key) {
  // Flag 1 asks for the key to be undone, flag 2 for its whole section, and 1 wins when both are
  // set. With neither there is nothing to announce.
  if (!(record.iniFlags & 3)) return;
  // A null key name makes the profile functions list the section's keys instead of reading one
  // value.
  const char* keyName = (record.iniFlags & 1) ? key.c_str() : nullptr;
  char found[2] = {};
  // An empty file name stands for WIN.INI, which has its own pair of functions.
  if (file.empty()) {
    c_.machine.GetProfileString(section.c_str(), keyName, "", found, sizeof found);
  } else {
    c_.machine.GetPrivateProfileString(section.c_str(), keyName, "", found, sizeof found, file);
  }
  // A section is there when it lists a key name.
  const bool exists = keyName ? c_.machine.GetLastError() != rt::ERROR_FILE_NOT_FOUND : found[0] != '\0';
  if (exists) return;
  if (record.iniFlags & 1) {
    undo_.AddIntent(TIniKeyRecord{file, section, key});
  } else {
    undo_.AddIntent(TIniSectionRecord{file, section});
  }
}

void TInstaller::WriteIniEntries() {
  for (const TScriptIniRecord& record : c_.script.inis) {
    const TSetupFolders folders = c_.state.Folders();
    const std::string file = ExpandConstants(record.iniFile, folders);
    const std::string section = ExpandConstants(record.iniSection, folders);
    const std::string key = ExpandConstants(record.iniKey, folders);
    const std::string value = ExpandConstants(record.iniValue, folders);
    IntendIniEntry(record, file, section, key);
    // Repeats until the write succeeds or the user chooses Ignore; Abort leaves through the
    // exception. An ignored entry gets no undo record.
    for (;;) {
      const bool written =
          file.empty()
              ? c_.machine.WriteProfileString(section.c_str(), key.c_str(), value.c_str())
              : c_.machine.WritePrivateProfileString(section.c_str(), key.c_str(), value.c_str(), file);
      if (written) {
        if (record.iniFlags & 1) {
          undo_.AddUndoRecord(TIniKeyRecord{file, section, key});
        } else if (record.iniFlags & 2) {
          undo_.AddUndoRecord(TIniSectionRecord{file, section});
        }
        break;
      }
      if (!AskRetry("Error creating INI entry in file " + file +
                        "\r\n\r\nClick Retry to try again, Ignore to skip this entry, or Abort to cancel "
                        "installation.",
                    ""))
        break;
    }
    CheckCancel();
  }
  // One step for the whole phase, matching the flat 1000 in ProgressMaximum.
  Advance(1000);
}

// The record the entry's flags ask for, said before the write when what it
// undoes is new, so that a kill before the record itself cannot leave it
// behind. What was there before is recorded only after the write, as ever.
void TInstaller::IntendRegistryEntry(const TScriptRegRecord& record, const std::string& subkey,
                                     const std::string& valueName) {
  if (!(record.regFlags & 3)) return;
  rt::Registry& registry = c_.machine.registry();
  const rt::HKey root{record.regRoot};
  // Types 1 to 3 write a value, so flag 1 then means deleting that value. With any other type only
  // the key is made, and flag 1 means removing the key if it is empty. WriteRegistryEntry chooses
  // its record by the same test, and the two must stay in step.
  const bool deletesValue = (record.regFlags & 1) && record.regType >= 1 && record.regType <= 3;
  rt::HKey key{};
  const bool keyExists = registry.OpenKey(root, subkey, rt::KEY_QUERY_VALUE, key) == rt::ERROR_SUCCESS;
  // Stays false when the key is missing, so a new key always counts as having a new value.
  bool valueExists = false;
  if (keyExists) {
    rt::RegValue value;
    valueExists = registry.QueryValue(key, valueName, value) == rt::ERROR_SUCCESS;
    registry.CloseKey(key);
  }
  if (deletesValue) {
    if (!valueExists) undo_.AddIntent(TRegValueRecord{root, subkey, valueName});
  } else if (!keyExists) {
    if (record.regFlags & 1) {
      undo_.AddIntent(TRegKeyIfEmptyRecord{root, subkey});
    } else {
      undo_.AddIntent(TRegKeyTreeRecord{root, subkey});
    }
  }
}

void TInstaller::WriteRegistryEntry(const TScriptRegRecord& record) {
  const TSetupFolders folders = c_.state.Folders();
  const std::string subkey = ExpandConstants(record.regSubkey, folders);
  const std::string valueName = ExpandConstants(record.regValueName, folders);
  rt::Registry& registry = c_.machine.registry();
  const rt::HKey root{record.regRoot};
  // Must come before CreateKey, which would make a new key look as if it had been there already.
  IntendRegistryEntry(record, subkey, valueName);
  rt::HKey key{};
  bool created = false;
  if (registry.CreateKey(root, subkey, rt::KEY_SET_VALUE, key, &created) != rt::ERROR_SUCCESS)
    throw ESetupError("Error creating registry key: " + subkey);
  rt::RegResult result = rt::ERROR_SUCCESS;
  // Only string data has its constants expanded; numbers and bytes are written as they are. Other
  // types write no value, so result keeps its success and just the key is made.
  switch (record.regType) {
    case 1:
      result = registry.SetString(key, valueName, ExpandConstants(record.DataString(), folders));
      break;
    case 2:
      result = registry.SetDword(key, valueName, static_cast<std::uint32_t>(record.DataNumber()));
      break;
    case 3:
      result = registry.SetValue(key, valueName, rt::REG_BINARY, record.DataBytes());
      break;
    default:
      break;
  }
  registry.CloseKey(key);
  if (result != rt::ERROR_SUCCESS) {
    // A key made for a value that could not be written goes again with a rollback.
    if (created) undo_.AddUndoRecord(TRegKeyIfEmptyRecord{root, subkey});
    throw ESetupError("Error writing to registry key: " + subkey);
  }
  // Flag 1 is tested before flag 2, so flags of 3 never lead to deleting the whole tree.
  if ((record.regFlags & 1) && record.regType >= 1 && record.regType <= 3) {
    undo_.AddUndoRecord(TRegValueRecord{root, subkey, valueName});
  } else if (record.regFlags & 1) {
    undo_.AddUndoRecord(TRegKeyIfEmptyRecord{root, subkey});
  } else if (record.regFlags & 2) {
    undo_.AddUndoRecord(TRegKeyTreeRecord{root, subkey});
  }
}

void TInstaller::WriteRegistryEntries() {
  for (const TScriptRegRecord& record : c_.script.registry) {
    // A retry runs the whole entry again, from expanding its texts to recording it. Only
    // ESetupError leads to the question; other exceptions go straight to RunInstallation, as does
    // the EAbort that AskRetry throws from inside the handler.
    for (;;) {
      try {
        WriteRegistryEntry(record);
        break;
      } catch (const ESetupError& error) {
        if (!AskRetry(std::string(error.what()) +
                          ".\r\n\r\nClick Retry to try again, Ignore to skip this entry, or Abort to cancel "
                          "installation.",
                      ""))
          break;
      }
    }
  }
  Advance(1000);
}

}  // namespace setup
