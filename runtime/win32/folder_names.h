#pragma once
// Finding a name in a host folder without regard to case, without listing
// the folder on every call. A folder is listed once, the first time a name
// is looked for in it, and its names are kept up to date from then on by the
// kernel's own reports of what changes in it (inotify): a file made, moved
// or removed by this program, another program or the user is seen by the
// next lookup, as it would be by a fresh listing. A folder is checked to be
// the same folder (device and inode) at every lookup, so a folder moved away
// or replaced under its path is listed again. Where the kernel cannot report
// (no inotify, a network or user-space file system, no watch left) a folder
// is listed at every lookup, as if nothing were kept.

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

class FolderNames {
 public:
  FolderNames() = default;
  ~FolderNames();
  FolderNames(const FolderNames&) = delete;
  FolderNames& operator=(const FolderNames&) = delete;

  enum class Found { noFolder, noName, name };
  // The name in `folder` that equals `name` without regard to case (ASCII
  // letters only), the first in byte order when there are several, in
  // `match`. `noFolder` when `folder` is not there at all.
  Found Find(const std::string& folder, std::string_view name, std::string& match);

 private:
  struct Folder {
    std::uint64_t device = 0, inode = 0;
    int watch = -1;
    std::map<std::string, std::set<std::string>> names;  // by folded name
  };
  static std::optional<Found> ListAndFind(const std::string& folder, std::string_view name,
                                          std::string& match, Folder* keep);
  bool Watchable(const std::string& folder);
  void TakeReports();
  void Forget(int watch);
  void Reset();

  int reports_ = -1;  // the inotify descriptor, opened at the first lookup
  bool unavailable_ = false;
  std::map<std::string, Folder> folders_;
  std::map<int, std::vector<std::string>> byWatch_;  // one watch serves every path of a folder
};

}  // namespace rt
