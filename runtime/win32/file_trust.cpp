#include "runtime/win32/file_trust.h"

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace rt {
namespace {

// Looks up an entry with a buffer that grows while the lookup says it is too small.
template <typename Entry, typename Id, typename Lookup>
bool LookUp(Lookup lookup, Id id, Entry& entry, std::vector<char>& buffer) {
  buffer.resize(4096);
  for (;;) {
    Entry* found = nullptr;
    const int error = lookup(id, &entry, buffer.data(), buffer.size(), &found);
    if (error == ERANGE && buffer.size() < (1u << 20)) {
      buffer.resize(buffer.size() * 2);
      continue;
    }
    return error == 0 && found;
  }
}

// The owner's user-private group (named as the owner, the owner's primary
// group, nobody else in it): writable by it is writable by the owner alone.
bool IsPrivateGroup(uid_t owner, gid_t gid) {
  passwd user{};
  group entry{};
  std::vector<char> userBuffer, groupBuffer;
  if (!LookUp(getpwuid_r, owner, user, userBuffer) || !LookUp(getgrgid_r, gid, entry, groupBuffer))
    return false;
  if (user.pw_gid != gid || std::strcmp(entry.gr_name, user.pw_name) != 0) return false;
  for (char** member = entry.gr_mem; member && *member; ++member)
    if (std::strcmp(*member, user.pw_name) != 0) return false;
  return true;
}

std::optional<std::string> OwnerOrModeFault(const struct stat& info, unsigned user) {
  if (info.st_uid != 0 && info.st_uid != user)
    return "it belongs to user " + std::to_string(info.st_uid) + ", neither root nor the user running this";
  // In a sticky folder only an entry's owner can rename or remove it.
  if (S_ISDIR(info.st_mode) && (info.st_mode & S_ISVTX)) return std::nullopt;
  if (info.st_mode & S_IWOTH) return "anyone can write to it";
  if ((info.st_mode & S_IWGRP) && !IsPrivateGroup(info.st_uid, info.st_gid))
    return "its group " + std::to_string(info.st_gid) + " can write to it";
  return std::nullopt;
}

std::optional<std::string> FileFault(const struct stat& info, unsigned user) {
  if (S_ISLNK(info.st_mode)) return "it is a symbolic link";
  if (!S_ISREG(info.st_mode)) return "it is not a regular file";
  return OwnerOrModeFault(info, user);
}

// Every folder from the file's own up to "/", links resolved first; `resolved`
// gets the file's path through those folders, so that what is opened is what
// was checked, whatever a link on the way is made to point at later.
std::optional<std::string> FoldersFault(const std::string& hostPath, unsigned user, std::string& resolved) {
  const std::size_t slash = hostPath.find_last_of('/');
  const std::string parent = slash == std::string::npos ? "." : slash == 0 ? "/" : hostPath.substr(0, slash);
  char real[PATH_MAX];
  if (!::realpath(parent.c_str(), real)) return "its folder " + parent + " cannot be found";
  resolved =
      std::string(real) + (real[1] ? "/" : "") + hostPath.substr(slash == std::string::npos ? 0 : slash + 1);
  for (std::string folder = real;;) {
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0) return "its folder " + folder + " cannot be read";
    if (const auto fault = OwnerOrModeFault(info, user))
      return "the folder " + folder + " above it is not safe: " + *fault;
    if (folder == "/") return std::nullopt;
    const std::size_t last = folder.find_last_of('/');
    folder = last == 0 ? "/" : folder.substr(0, last);
  }
}

}  // namespace

unsigned RealUserId() { return ::getuid(); }

std::optional<std::string> UntrustedReason(const std::string& hostPath, unsigned user) {
  std::string resolved;
  if (auto fault = FoldersFault(hostPath, user, resolved)) return fault;
  struct stat info {};
  if (::lstat(resolved.c_str(), &info) != 0) return std::string(std::strerror(errno));
  return FileFault(info, user);
}

std::optional<std::string> ReadTrustedFile(const std::string& hostPath, unsigned user, std::size_t maxSize,
                                           std::vector<std::uint8_t>& bytes) {
  std::string resolved;
  if (auto fault = FoldersFault(hostPath, user, resolved)) return fault;
  // No blocking on a pipe, no following a link: the checks below are made on what was opened.
  const int fd = ::open(resolved.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0)
    return errno == ELOOP ? std::string("it is a symbolic link") : std::string(std::strerror(errno));
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  struct stat info {};
  if (::fstat(fd, &info) != 0) return std::string(std::strerror(errno));
  if (auto fault = FileFault(info, user)) return fault;
  if (static_cast<std::uint64_t>(info.st_size) > maxSize) return std::string("it is too large");
  bytes.assign(static_cast<std::size_t>(info.st_size), 0);
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t got = ::read(fd, bytes.data() + done, bytes.size() - done);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return std::string(std::strerror(errno));
    if (got == 0) return std::string("it changed while it was read");
    done += static_cast<std::size_t>(got);
  }
  return std::nullopt;
}

}  // namespace rt
