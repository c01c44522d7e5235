#pragma once
// Small questions about host files that the machine's file calls share.

#include <fcntl.h>
#include <sys/stat.h>

#include <cstdint>
#include <string>

#include "runtime/win32/machine.h"

namespace rt {

inline bool HostStat(const std::string& host, struct stat& info) { return ::lstat(host.c_str(), &info) == 0; }

inline std::string HostParent(const std::string& host) {
  const std::size_t slash = host.rfind('/');
  return slash == 0 || slash == std::string::npos ? "/" : host.substr(0, slash);
}

inline std::uint64_t WriteTimeOf(const struct stat& info) {
  return FileTimeFromUnix(info.st_mtim.tv_sec, info.st_mtim.tv_nsec);
}

// The host's birth time where the file system keeps one, else the last write.
inline std::uint64_t BirthTimeOf(const std::string& host, const struct stat& info) {
  struct statx extended {};
  if (::statx(AT_FDCWD, host.c_str(), 0, STATX_BTIME, &extended) == 0 && (extended.stx_mask & STATX_BTIME))
    return FileTimeFromUnix(extended.stx_btime.tv_sec, extended.stx_btime.tv_nsec);
  return WriteTimeOf(info);
}

}  // namespace rt
