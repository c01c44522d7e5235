/*
 * Keeps the list of changes, writes it as the uninstall log, reads it back and plays it to undo
 * them. Records are added oldest first and played from the back, so what was made last goes first,
 * such as files before the folder made for them. One Player serves a whole run and holds the
 * Program Manager conversation that its records share. A handler reports failure by returning
 * false or throwing; either way the run goes on with the next record. The log and the journal
 * share one reader, which differs in how it finds the end.
 */
#include "setup/install/undo.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstring>
#include <memory>
#include <optional>

#include "runtime/win32/process.h"
#include "runtime/win32/win_path.h"
#include "setup/install/dde_client.h"
#include "setup/install/shared_files.h"

#include "runtime/forbidden.h"

namespace setup {

namespace {

// Low byte first, as GetLe reads it back: 300 (0x012C) is stored as 2C 01. Neither function checks
// bounds, so callers must make sure the bytes exist.
void PutUint16(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t value) {
  out[at] = std::uint8_t(value);
  out[at + 1] = std::uint8_t(value >> 8);
}

std::uint32_t GetLe(std::span<const std::uint8_t> bytes, std::size_t at, int width) {
  std::uint32_t value = 0;
  for (int i = 0; i < width; ++i) value |= std::uint32_t(bytes[at + i]) << (8 * i);
  return value;
}

bool EndsWithHlp(const std::string& path) {
  return path.size() >= 4 && rt::SameName(std::string_view(path).substr(path.size() - 4), ".HLP");
}

constexpr char kSharedFileQuestion[] =
    "The system indicates that the following shared file is no longer in use by any programs. Would you like "
    "Uninstall to remove this shared file?\r\n\r\n%s\r\n\r\nIf any programs are still using this file and it "
    "is removed, those programs may not function properly. If you are unsure, choose No. Leaving the file on "
    "your system will not cause any harm.";
constexpr char kProgmanRequestError[] =
    "An error occured while trying to request data from Progman using DDE.";

// The format must contain "%s", since replace throws when find comes back with nothing. As no
// printf is involved, percent signs in the value do no harm.
std::string Fill(const char* format, const std::string& value) {
  std::string text(format);
  text.replace(text.find("%s"), 2, value);
  return text;
}

// Plays back one list; each record handler says whether it succeeded.
class Player {
 public:
  Player(TUndoMode mode, const TUndoServices& services) : mode_(mode), s_(services) {}
  ~Player() { CloseProgman(); }

  bool Play(const TUndoRecord& record) {
    // The record's type selects the Undo overload at compile time, so a new kind of record needs
    // its own handler here before this builds.
    return std::visit([this](const auto& kind) { return Undo(kind); }, record);
  }

  // Runs at the end of the list and again from the destructor, which covers leaving by an
  // exception. Resetting dde_ makes the second call do nothing.
  void CloseProgman() {
    if (!dde_) return;
    if (conversation_ != 0) dde_->Disconnect(conversation_);
    if (progman_ != 0) dde_->FreeStringHandle(progman_);
    dde_.reset();
  }

 private:
  bool Exists(const std::string& path) { return s_.machine.Exists(path); }

  bool Undo(const TRemoveFolderRecord& record) {
    const std::string& folder = record.folder;
    const rt::DWORD attributes = s_.machine.GetFileAttributes(folder);
    // A folder already gone, or a file under its name, leaves nothing to do and counts as success.
    if (attributes == rt::INVALID_FILE_ATTRIBUTES || !(attributes & rt::FILE_ATTRIBUTE_DIRECTORY))
      return true;
    // A folder that is current cannot go.
    s_.machine.SetCurrentDirectory(folder.substr(0, 3));
    if (!s_.machine.RemoveDirectory(folder)) return false;
    if (record.flags & rfNotifyShell) s_.machine.SHChangeNotify(rt::SHCNE_RMDIR, rt::SHCNF_PATH, folder);
    return true;
  }

  bool Undo(const TDeleteFileRecord& record) {
    const std::string& file = record.file;
    const std::string temporary = record.temporary.value_or("");
    const std::int32_t flags = record.flags;
    const bool rollback = mode_ == TUndoMode::Rollback;
    // During a rollback the new contents may still sit under the temporary name. That file is then
    // the one to delete, and the final name is left alone.
    const std::string target = rollback && !temporary.empty() ? temporary : file;
    if (rollback && (flags & ufExistedBefore)) {
      // The file was there before: its new contents stay, its count goes back.
      if (flags & ufSharedFile) DecreaseSharedCount(s_.machine.registry(), file);
      return temporary.empty() || !Exists(temporary) || s_.machine.DeleteFile(temporary);
    }
    // Only files without a shared count are put to keptForOthers; for shared files the count
    // decides.
    if (!rollback && !(flags & ufSharedFile) && s_.keptForOthers && s_.keptForOthers(file)) return true;
    if (flags & ufSharedFile) {
      // False means that others still use the file or that it has no count. In both cases the file
      // stays and the step has succeeded.
      if (!DecreaseSharedCount(s_.machine.registry(), file)) return true;
      if (!Exists(target)) return true;
      // Only an uninstall asks; a rollback deletes at once. The count has already been taken down
      // by now, so any answer but Yes keeps the file without a count.
      if (mode_ == TUndoMode::Uninstall && !(s_.removeUnasked && s_.removeUnasked(file))) {
        const rt::MsgResult answer = s_.messages.Show({Fill(kSharedFileQuestion, file), "Remove Shared File?",
                                                       rt::MsgButtons::YesNo, rt::MsgIcon::Question});
        if (answer != rt::MsgResult::Yes) return true;
      }
    }
    bool ok = true;
    // Must come before the deletion, because the file's own code is loaded and run. A failure here
    // makes the step fail but does not stop the file from being deleted.
    if ((flags & ufRegisteredServer) && target == file) ok = Unregister(file);
    // On a rollback such a file stays on disk; at this point it has only been unregistered and, if
    // shared, lost one user.
    if (rollback && (flags & ufUninstallOnly)) return ok;
    if (EndsWithHlp(target)) {
      // Windows Help makes these files next to a help file, so no record lists them: APP.HLP takes
      // APP.GID and APP.FTS along. Failing to delete them is not reported.
      const std::string stem = target.substr(0, target.size() - 4);
      for (const char* companion : {".GID", ".FTS"})
        if (Exists(stem + companion)) s_.machine.DeleteFile(stem + companion);
    }
    // An uninstall, which goes through thousands, asks once: a file already
    // gone is no failure.
    if (rollback && !Exists(target)) return ok;
    if (!s_.machine.DeleteFile(target)) {
      // The error is read at once, before another system call can replace it. On an uninstall a
      // missing file or path returns ok, so a failed unregistration still shows.
      const rt::DWORD error = s_.machine.GetLastError();
      return !rollback && (error == rt::ERROR_FILE_NOT_FOUND || error == rt::ERROR_PATH_NOT_FOUND) && ok;
    }
    if (flags & ufNotifyShell) s_.machine.SHChangeNotify(rt::SHCNE_DELETE, rt::SHCNF_PATH, target);
    return ok;
  }

  bool Undo(const TSharedCountWasRecord& record) {
    if (mode_ != TUndoMode::Rollback) return true;
    const auto number = [](const std::string& text) -> std::optional<std::int32_t> {
      std::int32_t value = 0;
      // The text must be a number to its last character. An empty one yields nothing, which for
      // `before` means that there was no count: "2" and "3" put a count of 3 back to 2, while ""
      // and "1" remove it.
      const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
      if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
      return value;
    };
    const std::optional<std::int32_t> after = number(record.after);
    if (after) RestoreSharedCount(s_.machine.registry(), record.file, number(record.before), *after);
    return true;
  }

  bool Unregister(const std::string& file) {
    rt::HMODULE module = rt::LoadLibrary(s_.machine, file);
    if (!module) return false;
    bool ok = false;
    using Entry = std::int32_t (*)();
    // The entry returns an HRESULT, where negative values are failures. A library without this
    // entry counts as failed too.
    if (auto entry = reinterpret_cast<Entry>(rt::GetProcAddress(s_.machine, module, "DllUnregisterServer")))
      ok = entry() >= 0;
    // The library must be released before the caller deletes the file, since Windows does not
    // delete a loaded module.
    rt::FreeLibrary(s_.machine, module);
    return ok;
  }

  bool Undo(const TProgmanItemRecord& record) {
    const std::string &group = record.group, &item = record.item;
    // The first Program Manager record opens the conversation and later ones reuse it, so a list
    // without such records never starts DDE.
    if (!dde_) {
      dde_ = std::make_unique<TDDE>(s_.dde);
      progman_ = dde_->CreateStringHandle("PROGMAN");
      conversation_ = dde_->Connect(progman_, progman_);
    }
    // Consecutive items of one group need the group shown only once. It is remembered only after
    // the command succeeded, so a failure is tried again with the next record.
    if (!shownGroup_ || group != *shownGroup_) {
      if (!dde_->Execute(conversation_, "[ShowGroup(\"" + group + "\",1)]", true)) return false;
      shownGroup_ = group;
    }
    if (!item.empty()) {
      dde_->Execute(conversation_, "[DeleteItem(\"" + item + "\")]", false);
      return true;
    }
    // A record without an item stands for the group itself, which is deleted only if its
    // description gives an item count of 0.
    rt::HSZ handle = dde_->CreateStringHandle(group);
    const TDDE::Data data = [&] {
      // The string handle is freed here when the request throws, as the normal release further
      // down is then skipped.
      try {
        return dde_->Request(conversation_, handle, rt::CF_TEXT);
      } catch (...) {
        dde_->FreeStringHandle(handle);
        throw;
      }
    }();
    // The description starts "name",path,count: the item count follows the
    // second comma behind the closing quote.
    const std::string text(reinterpret_cast<const char*>(data.bytes),
                           strnlen(reinterpret_cast<const char*>(data.bytes), data.size));
    dde_->Unaccess(data.handle);
    dde_->FreeStringHandle(handle);
    std::size_t at = 0;
    // For "Tools",C:\W\TOOLS.GRP,0 the search passes both quotes and then two commas, leaving `at`
    // on the 0. Going by the quotes first keeps a comma in the group's name from being counted. A
    // count such as 10 starts with 1, so looking at one character is enough.
    for (char mark : {'"', '"', ',', ','}) {
      at = text.find(mark, at);
      if (at == std::string::npos) throw ESetupError(kProgmanRequestError);
      ++at;
    }
    if (at < text.size() && text[at] == '0')
      dde_->Execute(conversation_, "[DeleteGroup(\"" + group + "\")]", false);
    return true;
  }

  // The value is null in both calls, which deletes the key; a null key deletes the whole section.
  // An empty file name means WIN.INI, which has its own functions.
  bool WriteIni(const std::string& file, const char* section, const char* key) {
    return file.empty() ? s_.machine.WriteProfileString(section, key, nullptr)
                        : s_.machine.WritePrivateProfileString(section, key, nullptr, file);
  }

  bool Undo(const TIniKeyRecord& record) {
    const std::string &file = record.file, &section = record.section, &key = record.key;
    bool ok = WriteIni(file, section.c_str(), key.c_str());
    // With a null key the call lists the section's key names. Only the first byte matters, so a
    // list cut off at 256 bytes still shows that the section is not empty.
    char names[256] = {};
    if (file.empty()) {
      s_.machine.GetProfileString(section.c_str(), nullptr, "", names, sizeof names);
    } else {
      s_.machine.GetPrivateProfileString(section.c_str(), nullptr, "", names, sizeof names, file);
    }
    // The section is removed even when deleting the key failed, because WriteIni stands to the
    // left of `&& ok`; the earlier failure still counts.
    if (names[0] == '\0') ok = WriteIni(file, section.c_str(), nullptr) && ok;
    return ok;
  }

  // On NT the subkeys go first, depth first; elsewhere the system takes them
  // with the key. Success is that of the last deletion.
  bool DeleteKeyWithSubkeys(rt::HKey root, const std::string& path, int depth = 0) {
    rt::Registry& registry = s_.machine.registry();
    if (s_.machine.IsWindowsNT() && depth < 512) {
      rt::HKey key{};
      if (registry.OpenKey(root, path, rt::KEY_ENUMERATE_SUB_KEYS | rt::KEY_QUERY_VALUE, key) ==
          rt::ERROR_SUCCESS) {
        // All names are collected before anything is deleted, since deleting during the
        // enumeration would shift the indexes and skip keys. The depth limit bounds the recursion.
        std::vector<std::string> subkeys;
        std::string name;
        for (std::uint32_t i = 0; registry.EnumKey(key, i, name) == rt::ERROR_SUCCESS; ++i)
          subkeys.push_back(name);
        registry.CloseKey(key);
        for (const std::string& subkey : subkeys) DeleteKeyWithSubkeys(root, path + "\\" + subkey, depth + 1);
      }
    }
    return registry.DeleteKey(root, path) == rt::ERROR_SUCCESS;
  }

  bool Undo(const TIniSectionRecord& record) {
    return WriteIni(record.file, record.section.c_str(), nullptr);
  }

  bool Undo(const TRegKeyTreeRecord& record) {
    rt::Registry& registry = s_.machine.registry();
    rt::HKey key{};
    // A key that cannot be opened is taken as already gone, so the step succeeds.
    if (registry.OpenKey(record.root, record.key, rt::KEY_QUERY_VALUE, key) != rt::ERROR_SUCCESS) return true;
    registry.CloseKey(key);
    return DeleteKeyWithSubkeys(record.root, record.key);
  }

  bool Undo(const TRegKeyIfEmptyRecord& record) { return KeyOrValue(record.root, record.key, nullptr); }
  bool Undo(const TRegValueRecord& record) { return KeyOrValue(record.root, record.key, &record.valueName); }

  bool Undo(const TShellNotifyRecord& record) {
    // SHCNF_FLUSH makes the call wait until the notification has been delivered.
    s_.machine.SHChangeNotify(record.event, rt::SHCNF_PATH | rt::SHCNF_FLUSH, record.folder);
    return true;
  }

  // Markers of the journal, and what no installation wrote, change nothing.
  static bool Undo(const TJournalUndoingRecord&) { return true; }
  static bool Undo(const TJournalNothingRecord&) { return true; }
  static bool Undo(const TRawUndoRecord&) { return true; }

  // The value first, when there is one; then the key, when that left it empty.
  bool KeyOrValue(rt::HKey root, const std::string& path, const std::string* valueName) {
    rt::Registry& registry = s_.machine.registry();
    rt::HKey key{};
    if (registry.OpenKey(root, path, rt::KEY_QUERY_VALUE | rt::KEY_SET_VALUE, key) != rt::ERROR_SUCCESS)
      return true;
    bool ok = true;
    if (valueName) {
      rt::RegValue value;
      // A value that is no longer there is not a failure; only a deletion that was tried and
      // refused is.
      if (registry.QueryValue(key, *valueName, value) == rt::ERROR_SUCCESS)
        ok = registry.DeleteValue(key, *valueName) == rt::ERROR_SUCCESS;
    }
    // Asked after the value was deleted, so a key whose last value has just gone shows 0 and 0 and
    // is removed as well.
    rt::RegKeyInfo info;
    if (registry.QueryInfoKey(key, info) != rt::ERROR_SUCCESS) {
      registry.CloseKey(key);
      return false;
    }
    registry.CloseKey(key);
    if (info.subKeys == 0 && info.values == 0) ok = DeleteKeyWithSubkeys(root, path) && ok;
    return ok;
  }

  TUndoMode mode_;
  const TUndoServices& s_;
  std::unique_ptr<TDDE> dde_;
  rt::HSZ progman_ = 0;
  rt::HCONV conversation_ = 0;
  std::optional<std::string> shownGroup_;
};

}  // namespace

void TUndoChanges::AddUndoRecord(TUndoRecord record) {
  records_.push_back(std::move(record));
  // The listener gets the stored record, as the parameter has been moved from. The record is
  // already in the list, so it can still be undone if the listener throws.
  if (onRecord) onRecord(records_.back());
}

void TUndoChanges::AddIntent(const TUndoRecord& record) {
  if (onIntent) onIntent(record);
}

std::vector<std::uint8_t> TUndoChanges::UndoLogBytes() const {
  // Beyond what 16 bits can count the uninstaller would silently leave changes behind.
  if (records_.size() > kMaxUndoLogRecords)
    throw ESetupError("Too many changes to record for uninstall (" + std::to_string(records_.size()) +
                      "; at most " + std::to_string(kMaxUndoLogRecords) + ")");
  // Layout of the header: signature in bytes 0 to 7, count in 8 and 9, name length in 10, name
  // from 11 to 73, the all users mark in 74. Bytes not written stay zero, and a longer product
  // name is cut to 63.
  std::vector<std::uint8_t> out(kUndoLogHeaderSize, 0);
  std::memcpy(out.data(), kUndoLogSignature, sizeof kUndoLogSignature);
  PutUint16(out, 8, static_cast<std::uint32_t>(records_.size()));
  const std::size_t nameLength = std::min<std::size_t>(productName.size(), 63);
  out[10] = static_cast<std::uint8_t>(nameLength);
  std::memcpy(out.data() + 11, productName.data(), nameLength);
  out[74] = commonPrograms ? 1 : 0;
  for (const TUndoRecord& record : records_) {
    const std::string bytes = UndoRecordBytes(record);
    out.insert(out.end(), bytes.begin(), bytes.end());
  }
  return out;
}

void TUndoChanges::SaveUndoLog(rt::Machine& machine, std::string_view path) const {
  // The bytes are built first, so a list that is too long throws before CREATE_ALWAYS empties an
  // existing log.
  const std::vector<std::uint8_t> bytes = UndoLogBytes();
  const rt::HANDLE file = machine.CreateFile(path, rt::GENERIC_WRITE, 0, rt::CREATE_ALWAYS);
  if (file == rt::INVALID_HANDLE_VALUE) throw ESetupError(rt::SystemErrorText(machine.GetLastError()));
  rt::DWORD written = 0;
  const bool ok = machine.WriteFile(file, bytes.data(), static_cast<rt::DWORD>(bytes.size()), &written) &&
                  written == bytes.size();
  // Saved before CloseHandle and DeleteFile, which may set an error of their own.
  const rt::DWORD error = machine.GetLastError();
  machine.CloseHandle(file);
  if (!ok) {
    machine.DeleteFile(path);  // half a log would uninstall half
    throw ESetupError(rt::SystemErrorText(error));
  }
}

// commonPrograms and the two listeners keep their values.
void TUndoChanges::ClearUndoList() {
  records_.clear();
  productName.clear();
}

bool TUndoChanges::UndoChanges(TUndoMode mode, const TUndoServices& services,
                               const std::function<void(std::size_t index)>& beforeEach) {
  bool result = true;
  Player player(mode, services);
  // The machine's records of the files removed are committed a batch at a
  // time; a kill in between leaves rows of files that are gone, which cost
  // nothing (a file made again under the name starts without them).
  rt::FileRecordGroup group(services.machine);
  std::size_t played = 0;
  while (!records_.empty()) {
    // The commit comes before the record is played: the first one covers 127 records, each later
    // one 128.
    if (++played % 128 == 0) group.Commit();
    // Stands outside the try block, so an exception from this callback ends the whole run with the
    // current record still in the list.
    if (beforeEach) beforeEach(records_.size() - 1);
    try {
      if (!player.Play(records_.back())) result = false;
    } catch (const EAbort&) {
      result = false;
    } catch (const std::exception& error) {
      result = false;
      services.messages.Show(
          {std::string(error.what()) + ".", "Uninstall", rt::MsgButtons::Ok, rt::MsgIcon::Critical});
    }
    // The record goes whether or not it succeeded; this ends the loop and means that a failed step
    // is not tried again.
    records_.pop_back();
  }
  player.CloseProgman();
  return result;
}

namespace {

// `journal`: the count is not filled in yet and a cut last record is dropped.
TUndoChanges ReadLog(std::span<const std::uint8_t> bytes, bool journal) {
  if (bytes.size() < kUndoLogHeaderSize || std::memcmp(bytes.data(), kUndoLogSignature, 8) != 0)
    throw EUndoLogError("This is not an uninstall log");
  TUndoChanges list;
  // A journal has no usable count, so the loop gets a limit it does not reach and ends at the
  // first incomplete record or the end of the bytes.
  const std::uint32_t count = journal ? 0xFFFFFFFFu : GetLe(bytes, 8, 2);
  const std::size_t nameLength = bytes[10];
  if (nameLength > 63) throw EUndoLogError("The uninstall log is damaged: its product name is too long");
  list.productName.assign(reinterpret_cast<const char*>(bytes.data()) + 11, nameLength);
  list.commonPrograms = bytes[74] != 0;
  std::size_t at = kUndoLogHeaderSize;
  for (std::uint32_t n = 0; n < count; ++n) {
    // The record's length is read only once its header is known to be complete. `at` never passes
    // the end, so these unsigned subtractions cannot wrap.
    if (journal && (bytes.size() - at < kUndoRecordHeaderSize ||
                    bytes.size() - at - kUndoRecordHeaderSize < GetLe(bytes, at + kUndoRecordLengthAt, 2)))
      return list;
    if (bytes.size() - at < kUndoRecordHeaderSize)
      throw EUndoLogError("The uninstall log is damaged: it ends inside record " + std::to_string(n + 1));
    const std::size_t length = GetLe(bytes, at + kUndoRecordLengthAt, 2);
    if (length > kMaxUndoLength || bytes.size() - at - kUndoRecordHeaderSize < length)
      throw EUndoLogError("The uninstall log is damaged: record " + std::to_string(n + 1) + " is too long");
    TRawUndoRecord raw;
    raw.data = static_cast<std::int32_t>(GetLe(bytes, at + kUndoRecordDataAt, 4));
    raw.type = static_cast<TUndoType>(bytes[at + kUndoRecordTypeAt]);
    raw.strings.assign(reinterpret_cast<const char*>(bytes.data()) + at + kUndoRecordHeaderSize, length);
    // The new list has no listeners yet, so reading a log back does not write to a journal.
    list.AddUndoRecord(TypedUndoRecord(raw));
    at += kUndoRecordHeaderSize + length;
  }
  // Reached only with a real count, which must account for every byte of the log.
  if (at != bytes.size())
    throw EUndoLogError("The uninstall log is damaged: there is more after its last record");
  return list;
}

}  // namespace

TUndoChanges ReadUndoLog(std::span<const std::uint8_t> bytes) { return ReadLog(bytes, false); }

TUndoChanges ReadUndoJournal(std::span<const std::uint8_t> bytes) { return ReadLog(bytes, true); }

}  // namespace setup
