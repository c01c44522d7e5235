/*
 * Judges a file by the owner and write bits of the file and of the folders above it, and reads or
 * removes files under such rules. UntrustedReason and ReadTrustedFile first have FoldersFault
 * resolve the parent folder and check each folder up to "/", then put the file to FileFault.
 * RemoveTrusted goes the other way, down from "/" with a descriptor for the folder it has reached,
 * and can leave the last folder open in the caller's cache for the next removal. Faults come back
 * as words; RemoveTrusted returns an errno and fills why only for its own refusals.
 */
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
#include <filesystem>
#include <utility>

namespace rt {
namespace {

// Looks up an entry with a buffer that grows while the lookup says it is too small.
template <typename Entry, typename Id, typename Lookup>
bool LookUp(Lookup lookup, Id id, Entry& entry, std::vector<char>& buffer) {
  // The strings in entry point into buffer, so the caller must keep buffer for as long as it uses
  // entry.
  buffer.resize(4096);
  for (;;) {
    Entry* found = nullptr;
    const int error = lookup(id, &entry, buffer.data(), buffer.size(), &found);
    // The size doubles from 4096 bytes up to 1 MiB; if that is still too small, the lookup counts
    // as failed.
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
  // A failed lookup means not private, so group write access is then reported as a fault.
  if (!LookUp(getpwuid_r, owner, user, userBuffer) || !LookUp(getgrgid_r, gid, entry, groupBuffer))
    return false;
  if (user.pw_gid != gid || std::strcmp(entry.gr_name, user.pw_name) != 0) return false;
  for (char** member = entry.gr_mem; member && *member; ++member)
    if (std::strcmp(*member, user.pw_name) != 0) return false;
  return true;
}

std::optional<std::string> OwnerOrModeFault(const struct stat& info, unsigned user) {
  // The owner is tested even when nobody else can write now, since an owner can change the mode at
  // will.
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
  // Only the folder was resolved, so a link in the last place is still there for the callers to
  // see. If /var/run leads to /run, /var/run/x becomes /run/x. real[1] is zero just for "/", which
  // must not get a second slash.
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

struct Descriptor {
  int fd = -1;
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
  // The old descriptor is closed here, so the next one must be opened from it before this call.
  void Reset(int next) {
    if (fd >= 0) ::close(fd);
    fd = next;
  }
};

std::string Joined(const std::string& folder, const std::string& name) {
  return folder == "/" ? "/" + name : folder + "/" + name;
}

}  // namespace

TrustedFolder::~TrustedFolder() {
  if (fd >= 0) ::close(fd);
}

int RemoveTrusted(const std::string& hostPath, bool folder, unsigned user, std::string& why,
                  TrustedFolder* cache) {
  namespace fs = std::filesystem;
  fs::path path = fs::path(hostPath).lexically_normal();
  if (!path.is_absolute() || !path.has_filename()) return EINVAL;
  // Taken from the path as given, not the normalised one. If l is a link, /l/../f is walked as /f,
  // but the stat below resolves /l/.. through the link, and a different folder ends in a refusal.
  const std::string parentPath = fs::path(hostPath).parent_path().string();
  Descriptor dir;
  bool allTrusted = true;  // every folder on the way
  const bool cached = cache && cache->fd >= 0 && cache->user == user && cache->path == parentPath;
  for (int links = 0; !cached; ++links) {
    // Each link starts the walk again from "/", so the folders its target passes through are
    // looked at as well. Following a 41st link ends in ELOOP, which also stops a circle of links.
    if (links > 40) return ELOOP;
    dir.Reset(::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (dir.fd < 0) return errno;
    std::string walked = "/";
    bool followed = false;
    allTrusted = true;
    const fs::path parent = path.parent_path();
    for (auto part = std::next(parent.begin()); part != parent.end() && !followed; ++part) {
      const std::string name = part->string();
      struct stat holder {
      }, entry{};
      if (::fstat(dir.fd, &holder) != 0 || ::fstatat(dir.fd, name.c_str(), &entry, AT_SYMLINK_NOFOLLOW) != 0)
        return errno;
      const std::optional<std::string> holderFault = OwnerOrModeFault(holder, user);
      if (holderFault) allTrusted = false;
      if (S_ISLNK(entry.st_mode)) {
        if (const auto& fault = holderFault) {
          why = "the link " + Joined(walked, name) + " on its way lies in a folder others can change (" +
                *fault + ")";
          return EACCES;
        }
        // A folder can pass because it is sticky, as /tmp is, and still hold links made by anyone,
        // so the link's own owner is checked too.
        if (entry.st_uid != 0 && entry.st_uid != user) {
          why = "the link " + Joined(walked, name) + " on its way belongs to user " +
                std::to_string(entry.st_uid);
          return EACCES;
        }
        char target[PATH_MAX];
        const ssize_t length = ::readlinkat(dir.fd, name.c_str(), target, sizeof target - 1);
        if (length < 0) return errno;
        fs::path rest;
        // The parts after the link are put behind its target. For /srv/l/a/f with l pointing to
        // ../data, walked is /srv and the new path is /data/a/f.
        for (auto after = std::next(part); after != parent.end(); ++after) rest /= *after;
        const fs::path to(std::string(target, static_cast<std::size_t>(length)));
        path = ((to.is_absolute() ? to : fs::path(walked) / to) / rest / path.filename()).lexically_normal();
        followed = true;
        break;
      }
      // If the entry became a link after fstatat looked at it, O_DIRECTORY with O_NOFOLLOW makes
      // the open fail instead of following it.
      const int next = ::openat(dir.fd, name.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
      if (next < 0) return errno;
      dir.Reset(next);
      walked = Joined(walked, name);
    }
    if (!followed) break;
  }
  // What the caller found at the path must be what is removed.
  struct stat opened {
  }, named{};
  if (cached) {
    opened.st_dev = cache->device;
    opened.st_ino = cache->inode;
  } else if (::fstat(dir.fd, &opened) != 0) {
    return errno;
  }
  // Through folders only root and the user can change, the path names what
  // was opened for as long as they say so; through any other it is looked at.
  if (cached && cache->allTrusted) named = opened;
  if (!(cached && cache->allTrusted) && ::stat(parentPath.c_str(), &named) != 0) return errno;
  // Inode numbers repeat between devices, so both are compared. The open descriptor keeps the
  // folder's inode from being given to a new folder meanwhile.
  if (opened.st_dev != named.st_dev || opened.st_ino != named.st_ino) {
    why = "its folder changed while it was being removed";
    return EACCES;
  }
  if (cache && !cached) {
    if (cache->fd >= 0) ::close(cache->fd);
    // The cache takes over the descriptor, and the -1 keeps dir from closing it at return. This
    // comes after the comparison, so a refused folder is not kept.
    cache->fd = std::exchange(dir.fd, -1);
    cache->path = parentPath;
    cache->user = user;
    cache->device = opened.st_dev;
    cache->inode = opened.st_ino;
    cache->allTrusted = allTrusted;
  }
  const int folderFd = cached || cache ? cache->fd : dir.fd;
  const std::string name = path.filename().string();
  // unlinkat removes a link itself, not its target, and with AT_REMOVEDIR it fails on a folder
  // that is not empty.
  if (::unlinkat(folderFd, name.c_str(), folder ? AT_REMOVEDIR : 0) != 0) return errno;
  if (folder && cache && cache->fd >= 0 && fs::path(cache->path).lexically_normal() == path) {
    ::close(cache->fd);
    cache->fd = -1;
    cache->path.clear();
  }
  return 0;
}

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
  // The length is fixed here: an empty file succeeds without a read, a file that grows is read to
  // its old length, and one that shrinks ends in a fault. After a failed read bytes may be partly
  // filled.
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
