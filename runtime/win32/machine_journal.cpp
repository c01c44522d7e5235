// Files the machine keeps for programs that must survive being killed: the
// journals, and the lock that lets one installation run at a time.

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "runtime/win32/ini_file.h"
#include "runtime/win32/machine.h"

namespace rt {

namespace {
constexpr const char* kInstallLockFile = "setup.lock";
}  // namespace

// The journal's descriptor stays open between appends, until the journal
// is removed.
int Machine::JournalFile(const std::string& name) {
  if (const auto open = journals_.find(name); open != journals_.end()) return open->second;
  const std::string path = root_ + "/" + name;
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
  if (fd < 0) return -1;
  // A new journal's name in the root is on the disk before anything relies on it.
  if (const int folder = ::open(root_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); folder >= 0) {
    ::fsync(folder);
    ::close(folder);
  }
  journals_[name] = fd;
  return fd;
}

bool Machine::AppendJournal(std::string_view name, std::string_view bytes, bool sync) {
  if (beforeOperation) beforeOperation();
  const int fd = JournalFile(std::string(name));
  if (fd < 0) return FailErrno(errno);
  int error = 0;
  for (std::size_t done = 0; !error && done < bytes.size();) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) error = n < 0 ? errno : EIO;
    if (n > 0) done += static_cast<std::size_t>(n);
  }
  if (error) return FailErrno(error);
  return !sync || SyncJournal(name);
}

bool Machine::SyncJournal(std::string_view name) {
  const auto open = journals_.find(std::string(name));
  if (open == journals_.end()) return true;
  // A full disk may only show when the data is flushed: its errno is the reason then.
  if (::fdatasync(open->second) != 0) return FailErrno(errno);
  // Another machine object on this root removed the journal under this one
  // (no installation lock keeps them apart): what it holds is lost, say so.
  struct stat info {};
  if (::fstat(open->second, &info) != 0 || info.st_nlink == 0) {
    ::close(open->second);
    journals_.erase(open);
    return Fail(ERROR_FILE_NOT_FOUND);
  }
  return true;
}

std::optional<std::string> Machine::ReadJournal(std::string_view name) const {
  std::string text;
  int error = 0;
  if (!ReadTextFile(root_ + "/" + std::string(name), text, error) || error != 0) return std::nullopt;
  return text;
}

void Machine::RemoveJournal(std::string_view name) {
  if (const auto open = journals_.find(std::string(name)); open != journals_.end()) {
    ::close(open->second);
    journals_.erase(open);
  }
  ::unlink((root_ + "/" + std::string(name)).c_str());
}

bool Machine::LockInstallations() {
  if (installLock_ >= 0) return true;
  const std::string path = root_ + "/" + kInstallLockFile;
  // Close-on-exec: a program Setup starts must not keep the machine locked.
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return FailErrno(errno);
  while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    const int error = errno;
    ::close(fd);
    return error == EWOULDBLOCK ? Fail(ERROR_SHARING_VIOLATION) : FailErrno(error);
  }
  installLock_ = fd;
  lastError_ = ERROR_SUCCESS;
  return true;
}

void Machine::UnlockInstallations() {
  if (installLock_ < 0) return;
  ::close(installLock_);  // the lock goes with the descriptor
  installLock_ = -1;
}

}  // namespace rt
