// Finding the names in a folder that match a pattern, with what the
// classic find calls tell of each.

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>

#include "runtime/win32/host_files.h"
#include "runtime/win32/machine.h"
#include "runtime/win32/machine_store.h"
#include "runtime/win32/win_path.h"

namespace rt {

// Reads the whole folder at once and keeps the matches under a new handle, so FindNextFile only
// steps through a finished list. Changes made to the folder afterwards do not show in it.
HANDLE Machine::FindFirstFile(std::string_view pattern, WIN32_FIND_DATA& data) {
  std::string normalized;
  if (const DWORD error = NormalizeWindowsPath(pattern, currentDirectory_, normalized, true)) {
    Fail(error);
    return INVALID_HANDLE_VALUE;
  }
  const std::string folder = ExtractFileDir(normalized);
  const std::string name = ExtractFileName(normalized);
  std::string folderPath, host;
  if (name.empty() || !Resolve(folder, folderPath, host)) {
    if (name.empty()) Fail(ERROR_FILE_NOT_FOUND);
    return INVALID_HANDLE_VALUE;
  }
  DIR* dir = ::opendir(host.c_str());
  if (!dir) {
    Fail(ERROR_PATH_NOT_FOUND);
    return INVALID_HANDLE_VALUE;
  }
  std::vector<std::string> names;
  // A path longer than three characters lies below a drive root such as "C:\"; a root gets no dot
  // entries.
  if (folderPath.size() > 3) names = {".", ".."};
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view entryName = entry->d_name;
    if (entryName != "." && entryName != "..") names.emplace_back(entryName);
  }
  ::closedir(dir);
  // The host lists names in no set order, so they are sorted without regard to case. The sort
  // skips the two dot entries to keep them in front.
  std::sort(names.begin() + (folderPath.size() > 3 ? 2 : 0), names.end(),
            [](const std::string& a, const std::string& b) { return FoldName(a) < FoldName(b); });
  Find find;
  for (const std::string& entryName : names) {
    if (!WildcardMatch(name, entryName)) continue;
    // The root is special so that its entries become "/name" and not "//name".
    const std::string entryHost = entryName == "."    ? host
                                  : entryName == ".." ? HostParent(host)
                                                      : (host == "/" ? "" : host) + "/" + entryName;
    struct stat info {};
    // An entry that vanished since the listing, or cannot be examined, is left out and does not
    // end the search.
    if (!HostStat(entryHost, info)) continue;
    WIN32_FIND_DATA found;
    bool exists = false;
    try {
      found.dwFileAttributes = AttributesOf(entryHost, &exists, nullptr, true);
    } catch (const sqlite::SqliteError&) {
      continue;
    }
    // The dot entries are plain folders, whatever bits the folder behind them has.
    if (entryName == "." || entryName == "..") found.dwFileAttributes = FILE_ATTRIBUTE_DIRECTORY;
    std::optional<std::uint64_t> created;
    try {
      created = files_->Get(entryHost).created;
    } catch (const sqlite::SqliteError&) {
    }
    found.ftCreationTime = MakeFileTime(created.value_or(BirthTimeOf(entryHost, info)));
    found.ftLastAccessTime = MakeFileTime(FileTimeFromUnix(info.st_atim.tv_sec, info.st_atim.tv_nsec));
    found.ftLastWriteTime = MakeFileTime(WriteTimeOf(info));
    // The size is filled in only for entries that are not folders.
    if (!S_ISDIR(info.st_mode)) {
      found.nFileSizeHigh = static_cast<DWORD>(static_cast<std::uint64_t>(info.st_size) >> 32);
      found.nFileSizeLow = static_cast<DWORD>(info.st_size);
    }
    found.cFileName = entryName;
    find.entries.push_back(std::move(found));
  }
  if (find.entries.empty()) {
    Fail(ERROR_FILE_NOT_FOUND);
    return INVALID_HANDLE_VALUE;
  }
  // The first match is handed out here, so the next call starts at index 1.
  data = find.entries.front();
  find.next = 1;
  const HANDLE handle = nextHandle_++;
  finds_[handle] = std::move(find);
  lastError_ = ERROR_SUCCESS;
  return handle;
}

bool Machine::FindNextFile(HANDLE handle, WIN32_FIND_DATA& data) {
  const auto find = finds_.find(handle);
  if (find == finds_.end()) return Fail(ERROR_INVALID_HANDLE);
  // The position stays at the end, so asking again gives the same answer until the handle is
  // closed.
  if (find->second.next >= find->second.entries.size()) return Fail(ERROR_NO_MORE_FILES);
  data = find->second.entries[find->second.next++];
  lastError_ = ERROR_SUCCESS;
  return true;
}

bool Machine::FindClose(HANDLE handle) {
  // Erasing the entry frees the list. A handle from CreateFile is kept in another map and is
  // refused here.
  if (!finds_.erase(handle)) return Fail(ERROR_INVALID_HANDLE);
  lastError_ = ERROR_SUCCESS;
  return true;
}

}  // namespace rt
