#include "runtime/base/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace rt {

namespace {

// The rename is durable only once the folder that holds the name is flushed.
void SyncFolderOf(const std::string& hostPath) {
  const std::size_t slash = hostPath.find_last_of('/');
  const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : hostPath.substr(0, slash);
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

bool ReadTextFile(const std::string& hostPath, std::string& text, int& error) {
  text.clear();
  error = 0;
  const int fd = ::open(hostPath.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    error = errno;
    return errno == ENOENT;
  }
  // Only a regular file is text: a named pipe or a device could keep the reader for ever.
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    error = S_ISDIR(info.st_mode) ? EISDIR : ENODEV;
    ::close(fd);
    return false;
  }
  char chunk[8192];
  for (;;) {
    const ssize_t got = ::read(fd, chunk, sizeof chunk);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      error = errno;
      ::close(fd);
      return false;
    }
    if (got == 0) break;
    text.append(chunk, static_cast<std::size_t>(got));
  }
  ::close(fd);
  return true;
}

int WriteRegularFile(const std::string& hostPath, std::string_view data) {
  // Not truncated on opening: what turns out to be no regular file stays as it
  // was. Without O_NONBLOCK a pipe with no reader would hold the open for ever.
  const int fd = ::open(hostPath.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0644);
  if (fd < 0) return errno == ENXIO ? ENODEV : errno;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return ENODEV;
  }
  int error = ::ftruncate(fd, 0) == 0 ? 0 : errno;
  std::size_t written = 0;
  while (!error && written < data.size()) {
    const ssize_t put = ::write(fd, data.data() + written, data.size() - written);
    if (put < 0 && errno == EINTR) continue;
    if (put < 0) error = errno;
    if (put > 0) written += static_cast<std::size_t>(put);
  }
  if (::close(fd) != 0 && !error) error = errno;
  return error;
}

namespace {

int WriteAll(int fd, std::string_view text) {
  std::size_t written = 0;
  while (written < text.size()) {
    const ssize_t put = ::write(fd, text.data() + written, text.size() - written);
    if (put < 0 && errno == EINTR) continue;
    if (put < 0) return errno;
    written += static_cast<std::size_t>(put);
  }
  return ::fsync(fd) != 0 ? errno : 0;
}

// Where the folder cannot hold a file without a name: a named temporary,
// which a kill while it is written leaves behind.
int WriteThroughNamedTemporary(const std::string& hostPath, std::string_view text) {
  std::string temporary = hostPath + ".XXXXXX";
  const int fd = ::mkstemp(temporary.data());
  if (fd < 0) return errno;
  int error = WriteAll(fd, text);
  // mkstemp makes the file private; what is written is an ordinary file.
  if (!error) ::fchmod(fd, 0644);
  if (::close(fd) != 0 && !error) error = errno;
  if (!error && ::rename(temporary.c_str(), hostPath.c_str()) != 0) error = errno;
  if (error) ::unlink(temporary.c_str());
  return error;
}

}  // namespace

int WriteFileAtomically(const std::string& hostPath, std::string_view text) {
  // The new contents are written into a file without a name, which a kill
  // takes with it, and get a name only once they are whole on the disk: the
  // file's own name when it is new, else a temporary one renamed over it at
  // once.
  const std::size_t slash = hostPath.find_last_of('/');
  const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : hostPath.substr(0, slash);
  const int fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0644);
  if (fd < 0) {
    if (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL) {
      if (const int error = WriteThroughNamedTemporary(hostPath, text)) return error;
      SyncFolderOf(hostPath);
      return 0;
    }
    return errno;
  }
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  if (const int error = WriteAll(fd, text)) return error;
  // The umask is not applied to a file without a name.
  ::fchmod(fd, 0644);
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, hostPath.c_str(), AT_SYMLINK_FOLLOW) != 0) {
    if (errno == ENOENT && ::access("/proc/self/fd", F_OK) != 0) {
      if (const int error = WriteThroughNamedTemporary(hostPath, text)) return error;
      SyncFolderOf(hostPath);
      return 0;
    }
    if (errno != EEXIST) return errno;
    std::string temporary;
    for (unsigned n = 0;; ++n) {
      temporary = hostPath + "." + std::to_string(::getpid()) + "-" + std::to_string(n) + ".new";
      if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, temporary.c_str(), AT_SYMLINK_FOLLOW) == 0) break;
      if (errno != EEXIST || n > 100) return errno;
    }
    if (::rename(temporary.c_str(), hostPath.c_str()) != 0) {
      const int error = errno;
      ::unlink(temporary.c_str());
      return error;
    }
  }
  SyncFolderOf(hostPath);
  return 0;
}

}  // namespace rt
