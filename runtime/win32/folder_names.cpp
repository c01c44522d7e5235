/*
 * Finds a name in a folder without regard to case, from a kept set of names where inotify can keep
 * it current and by listing the folder otherwise. Find takes in the waiting reports before it uses
 * kept names; a folder not yet kept is watched, listed and then stored. folders_ holds the names
 * by path and byWatch_ the paths by watch, and an entry must leave both together. Nothing here
 * locks, so calls on one object must not overlap.
 */
#include "runtime/win32/folder_names.h"

#include <dirent.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "runtime/win32/win_path.h"

namespace rt {

namespace {

constexpr std::uint32_t kWatched =
    IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;

// Local file systems whose changes, whoever makes them, the kernel reports.
// Network and user-space file systems change behind its back.
bool Reports(long type) {
  // The cast keeps values such as 0x9123683E matching where long has 32 bits and would be
  // negative. A type not listed costs only speed: its folders are listed at each lookup.
  switch (static_cast<unsigned long>(type)) {
    case 0xEF53:      // ext2, ext3, ext4
    case 0x58465342:  // xfs
    case 0x9123683E:  // btrfs
    case 0x01021994:  // tmpfs
    case 0xF2F52010:  // f2fs
    case 0x794C7630:  // overlayfs
    case 0x2FC12FC1:  // zfs
    case 0x4D44:      // vfat
    case 0x5346544E:  // ntfs
    case 0x2011BAB0:  // exfat
      return true;
    default:
      return false;
  }
}

}  // namespace

FolderNames::~FolderNames() {
  if (reports_ >= 0) ::close(reports_);
}

FolderNames::Found FolderNames::Find(const std::string& folder, std::string_view name, std::string& match) {
  struct stat info {};
  if (::stat(folder.c_str(), &info) != 0) return Found::noFolder;
  if (!S_ISDIR(info.st_mode)) return Found::noName;
  // This may drop folders, so it must run before an iterator into folders_ is taken.
  TakeReports();
  auto known = folders_.find(folder);
  if (known != folders_.end() &&
      (known->second.device != info.st_dev || known->second.inode != info.st_ino)) {
    Forget(known->second.watch);  // another folder stands under the path now
    known = folders_.end();
  }
  if (known != folders_.end()) {
    // The set can be empty once its last spelling was removed. It is in byte order, so of README
    // and readme the first is README, the same choice ListAndFind makes.
    const auto names = known->second.names.find(FoldName(name));
    if (names == known->second.names.end() || names->second.empty()) return Found::noName;
    match = *names->second.begin();
    return Found::name;
  }
  // The watch comes first: a change made while the folder is listed is
  // reported too, and the reports only ever repeat what the listing saw.
  Folder fresh;
  fresh.device = info.st_dev;
  fresh.inode = info.st_ino;
  if (Watchable(folder)) fresh.watch = ::inotify_add_watch(reports_, folder.c_str(), kWatched);
  const std::optional<Found> found = ListAndFind(folder, name, match, fresh.watch >= 0 ? &fresh : nullptr);
  if (fresh.watch >= 0) {
    if (found) {
      // A folder reached by a second path gets the same watch number, so the path joins the list.
      // For the same reason a failed listing removes the watch only if no other path uses it.
      byWatch_[fresh.watch].push_back(folder);
      folders_[folder] = std::move(fresh);
    } else if (!byWatch_.count(fresh.watch)) {
      ::inotify_rm_watch(reports_, fresh.watch);
    }
  }
  return found.value_or(Found::noName);
}

std::optional<FolderNames::Found> FolderNames::ListAndFind(const std::string& folder, std::string_view name,
                                                           std::string& match, Folder* keep) {
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return std::nullopt;
  bool found = false;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string_view candidate = entry->d_name;
    if (candidate == "." || candidate == "..") continue;
    if (keep) keep->names[FoldName(candidate)].emplace(candidate);
    // readdir promises no order, so the smallest match is kept until the end.
    if (SameName(candidate, name) && (!found || candidate < match)) {
      match = candidate;
      found = true;
    }
  }
  ::closedir(dir);
  return found ? Found::name : Found::noName;
}

bool FolderNames::Watchable(const std::string& folder) {
  if (unavailable_) return false;
  if (reports_ < 0) {
    reports_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (reports_ < 0) {
      unavailable_ = true;
      return false;
    }
  }
  struct statfs system {};
  return ::statfs(folder.c_str(), &system) == 0 && Reports(system.f_type);
}

void FolderNames::TakeReports() {
  if (reports_ < 0) return;
  alignas(inotify_event) char buffer[16384];
  for (;;) {
    const ssize_t got = ::read(reports_, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return;  // nothing more (EAGAIN)
    for (ssize_t at = 0; at < got;) {
      const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
      at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      if (event->mask & IN_Q_OVERFLOW) {
        Reset();  // reports were lost: every folder is listed afresh
        return;
      }
      if (event->mask & (IN_IGNORED | IN_DELETE_SELF | IN_MOVE_SELF | IN_UNMOUNT)) {
        Forget(event->wd);
        continue;
      }
      const auto paths = byWatch_.find(event->wd);
      if (paths == byWatch_.end() || event->len == 0) continue;
      // len also counts the zero bytes that pad the name, hence strnlen.
      const std::string name(event->name, ::strnlen(event->name, event->len));
      const bool added = event->mask & (IN_CREATE | IN_MOVED_TO);
      for (const std::string& path : paths->second) {
        // Renaming A.txt to a.txt comes as two reports on one folded key: the first empties the
        // set, the second puts a.txt in.
        std::set<std::string>& same = folders_[path].names[FoldName(name)];
        if (added) {
          same.insert(name);
        } else {
          same.erase(name);
        }
      }
    }
    // A read that did not fill the buffer took all there was.
    if (got < static_cast<ssize_t>(sizeof buffer)) return;
  }
}

void FolderNames::Forget(int watch) {
  const auto paths = byWatch_.find(watch);
  if (paths == byWatch_.end()) return;
  // Every path of the watch goes, since none would get reports any more; byWatch_ is erased
  // afterwards because paths points into it.
  for (const std::string& path : paths->second) folders_.erase(path);
  byWatch_.erase(paths);
  if (reports_ >= 0) ::inotify_rm_watch(reports_, watch);
}

void FolderNames::Reset() {
  ::close(reports_);
  // With unavailable_ still false, the next Watchable call opens a new descriptor.
  reports_ = -1;
  folders_.clear();
  byWatch_.clear();
}

}  // namespace rt
