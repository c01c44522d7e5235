// Moves that wait for the next restart, and the restart that makes them.

#include "runtime/win32/ini_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include "runtime/win32/machine.h"
#include "runtime/win32/win_path.h"

namespace rt {
namespace {

// Keeps file moves until a restart and carries them out then. AddPendingRename appends to a
// registry value holding pairs of source and destination. PendingMoves reads that value and then
// the rename section of WININIT.INI into one list. ExitWindowsEx takes the whole list first, runs
// it in order through ApplyMove, and then clears both sources. The journal functions at the end
// work on plain files directly under root_.
constexpr const char* kSessionManager = "SYSTEM\\CurrentControlSet\\Control\\Session Manager";
constexpr const char* kPendingValue = "PendingFileRenameOperations";
constexpr std::string_view kObjectPrefix = "\\??\\";

// Splits zero-ended texts into a list, keeping empty ones, since an empty destination means
// deletion. The closing empty text makes the count odd and is dropped: "a", "", "" from a stored
// deletion of a becomes the pair "a", "".
std::vector<std::string> SplitMultiString(const std::vector<std::uint8_t>& data) {
  std::vector<std::string> texts;
  std::string current;
  for (const std::uint8_t byte : data) {
    if (byte) {
      current += static_cast<char>(byte);
      continue;
    }
    texts.push_back(current);
    current.clear();
  }
  if (!current.empty()) texts.push_back(current);
  // The list ends with an empty text; the pairs come before it.
  while (texts.size() % 2 && !texts.empty() && texts.back().empty()) texts.pop_back();
  return texts;
}

std::string WithoutObjectPrefix(std::string_view path) {
  if (path.substr(0, kObjectPrefix.size()) == kObjectPrefix) path.remove_prefix(kObjectPrefix.size());
  return std::string(path);
}

}  // namespace

// Rewrites the whole value with the new pair at its end, so earlier requests run first. An empty
// destination asks for deletion.
bool Machine::AddPendingRename(const std::string& from, const std::string& to, bool replace) {
  if (!IsWindowsNT()) return Fail(ERROR_CALL_NOT_IMPLEMENTED);
  HKey key{};
  if (const RegResult result = registry_->CreateKey(HKEY_LOCAL_MACHINE, kSessionManager, KEY_ALL_ACCESS, key);
      result != ERROR_SUCCESS)
    return Fail(result);
  RegValue value;
  // A missing value, or one of another type, counts as an empty list.
  if (registry_->QueryValue(key, kPendingValue, value) != ERROR_SUCCESS || value.type != REG_MULTI_SZ)
    value = {REG_MULTI_SZ, {}};
  std::vector<std::string> texts = SplitMultiString(value.data);
  texts.push_back(std::string(kObjectPrefix) + from);
  // The "!" goes before the object prefix and marks a move that may replace an existing file.
  texts.push_back(to.empty() ? std::string() : (replace ? "!" : "") + std::string(kObjectPrefix) + to);
  std::vector<std::uint8_t> data;
  for (const std::string& text : texts) {
    data.insert(data.end(), text.begin(), text.end());
    data.push_back(0);
  }
  data.push_back(0);
  const RegResult result = registry_->SetValue(key, kPendingValue, REG_MULTI_SZ, data);
  registry_->CloseKey(key);
  if (result != ERROR_SUCCESS) return Fail(result);
  lastError_ = ERROR_SUCCESS;
  return true;
}

std::vector<PendingMove> Machine::PendingMoves() {
  std::vector<PendingMove> moves;
  HKey key{};
  if (registry_->OpenKey(HKEY_LOCAL_MACHINE, kSessionManager, KEY_QUERY_VALUE, key) == ERROR_SUCCESS) {
    RegValue value;
    if (registry_->QueryValue(key, kPendingValue, value) == ERROR_SUCCESS && value.type == REG_MULTI_SZ) {
      const std::vector<std::string> texts = SplitMultiString(value.data);
      // A last text without a partner is ignored.
      for (std::size_t i = 0; i + 1 < texts.size(); i += 2) {
        std::string_view to = texts[i + 1];
        // The mark has to come off first, or the object prefix behind it would not be recognised.
        const bool replace = !to.empty() && to.front() == '!';
        if (replace) to.remove_prefix(1);
        moves.push_back({WithoutObjectPrefix(texts[i]), WithoutObjectPrefix(to), replace});
      }
    }
    registry_->CloseKey(key);
  }
  bool ok = false;
  const std::string wininit = ProfileHostPath("WININIT.INI", ok);
  std::string text;
  int error = 0;
  // ReadTextFile can return true and still set an error, so both are checked.
  if (ok && ReadTextFile(wininit, text, error) && !error) {
    const IniDocument document = IniDocument::Parse(text);
    bool inRename = false;
    for (const std::string& line : document.Lines()) {
      if (const auto section = IniSectionName(line)) {
        // Any other section header switches this off again, and lines before the first header are
        // skipped.
        inRename = SameName(*section, "rename");
        continue;
      }
      if (!inRename) continue;
      // "destination=source"; NUL as the destination deletes the source.
      if (const auto entry = IniKeyLine(line))
        moves.push_back({entry->second, SameName(entry->first, "NUL") ? std::string() : entry->first, true});
    }
  }
  return moves;
}

// Deletion picks the call by what the path is now, at the restart, not when the move was
// requested. A source that no longer exists gives false.
bool Machine::ApplyMove(const PendingMove& move) {
  if (move.to.empty()) {
    const DWORD attributes = GetFileAttributes(move.from);
    if (attributes == INVALID_FILE_ATTRIBUTES) return false;
    return attributes & FILE_ATTRIBUTE_DIRECTORY ? RemoveDirectory(move.from) : DeleteFile(move.from);
  }
  return MoveFileEx(move.from, move.to, move.replace ? MOVEFILE_REPLACE_EXISTING : 0);
}

// Without the reboot or shutdown flag this succeeds and leaves the waiting moves alone.
bool Machine::ExitWindowsEx(DWORD flags) {
  if (restartFails_) return Fail(ERROR_PRIVILEGE_NOT_HELD);
  if (!(flags & (EWX_REBOOT | EWX_SHUTDOWN))) {
    lastError_ = ERROR_SUCCESS;
    return true;
  }
  const std::vector<PendingMove> moves = PendingMoves();
  restarting_ = true;
  // Results are not looked at: one failed move doesn't stop the next, and it isn't kept for
  // another restart.
  for (const PendingMove& move : moves) ApplyMove(move);
  restarting_ = false;
  HKey key{};
  if (registry_->OpenKey(HKEY_LOCAL_MACHINE, kSessionManager, KEY_ALL_ACCESS, key) == ERROR_SUCCESS) {
    registry_->DeleteValue(key, kPendingValue);
    registry_->CloseKey(key);
  }
  // As at a real start: WININIT.INI has done its work and is kept as WININIT.BAK.
  bool ok = false;
  const std::string wininit = ProfileHostPath("WININIT.INI", ok);
  if (ok) {
    // Only the last three characters change, so the backup stays in the same folder and a rename
    // replaces an older one.
    std::string backup = wininit.substr(0, wininit.size() - 3) + "BAK";
    ::rename(wininit.c_str(), backup.c_str());
  }
  lastError_ = ERROR_SUCCESS;
  return true;
}

// ---- Journals ----

bool Machine::AppendJournal(std::string_view name, std::string_view bytes) {
  const std::string path = root_ + "/" + std::string(name);
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
  if (fd < 0) return FailErrno(errno);
  int error = 0;
  for (std::size_t done = 0; !error && done < bytes.size();) {
    // A write may take only part of the bytes, so the loop goes on from done. An interrupted call
    // is repeated, and a write of nothing counts as an I/O error, which keeps the loop from
    // spinning.
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) error = n < 0 ? errno : EIO;
    if (n > 0) done += static_cast<std::size_t>(n);
  }
  // A full disk may only show when the data is flushed: its errno is the reason then.
  if (!error && ::fsync(fd) != 0) error = errno;
  ::close(fd);
  if (error) return FailErrno(error);
  return true;
}

// A journal that can't be read gives no value, while an empty one gives an empty text.
std::optional<std::string> Machine::ReadJournal(std::string_view name) const {
  std::string text;
  int error = 0;
  if (!ReadTextFile(root_ + "/" + std::string(name), text, error) || error != 0) return std::nullopt;
  return text;
}

void Machine::RemoveJournal(std::string_view name) { ::unlink((root_ + "/" + std::string(name)).c_str()); }

}  // namespace rt
