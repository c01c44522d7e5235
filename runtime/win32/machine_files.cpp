// Files and folders of the machine: handles over host descriptors, and the
// rules of the classic calls the host does not have (read-only files refuse
// changes even to root, a folder in use cannot be removed, files in use).

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "runtime/win32/file_trust.h"
#include "runtime/win32/host_files.h"
#include "runtime/win32/machine.h"
#include "runtime/win32/machine_store.h"
#include "runtime/win32/win_path.h"

namespace rt {

namespace {

// Windows runs a file by what it holds, the host only with its execute bits:
// a program written through the machine (an ELF image or a script) gets
// them, as far as the file's read bits go, so what Setup installs can run.
bool LooksLikeProgram(const char* head, ssize_t got) {
  // The ELF test needs all four bytes, while a script is told by its first two, so a file that
  // holds only "#!" still counts. A failed read gives -1 and an empty file 0, and neither passes a
  // test.
  return (got == 4 && std::memcmp(head,
                                  "\x7f"
                                  "ELF",
                                  4) == 0) ||
         (got >= 2 && head[0] == '#' && head[1] == '!');
}

// Called by CloseHandle while the descriptor is still open. It does its work quietly: whatever
// fails here, the file keeps its mode and the close goes on.
void MarkProgram(int fd, const std::string& host, bool readsBack) {
  struct stat info {};
  // A file without the owner's write bit is left alone, so one made with the read-only attribute
  // gets no execute bits here.
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || !(info.st_mode & S_IWUSR)) return;
  // A handle open for writing only has its first bytes read apart.
  char head[4] = {};
  const int reader = readsBack ? fd : ::open(host.c_str(), O_RDONLY | O_CLOEXEC);
  if (reader < 0) return;
  // The read is at offset 0 and does not move the file position, so it works wherever the last
  // read or write ended.
  const ssize_t got = ::pread(reader, head, sizeof head, 0);
  if (reader != fd) ::close(reader);
  const bool program = LooksLikeProgram(head, got);
  // Each read bit lies two places above the execute bit of the same class. Mode 0644 gives 0444 >>
  // 2 = 0111 and ends as 0755; mode 0640 gives 0110 and ends as 0750, so others gain nothing.
  const mode_t execute = (info.st_mode & (S_IRUSR | S_IRGRP | S_IROTH)) >> 2;
  if (program && (info.st_mode & execute) != execute) ::fchmod(fd, info.st_mode | execute);
}

// Opens `host` only when it is a regular file (or a link to one), never
// waiting: a named pipe without a writer would block a plain open for ever,
// and a device or socket is no file. Returns the descriptor, or -1 with the
// system's code in `error`.
int OpenRegularFile(const std::string& host, int flags, mode_t mode, DWORD& error) {
  // With both flags the open succeeds only if it made the file itself, so the result is a regular
  // file and needs neither the non-blocking open nor the check below.
  const bool makes = (flags & (O_CREAT | O_EXCL)) == (O_CREAT | O_EXCL);  // nothing was there to be other
  const int fd = ::open(host.c_str(), makes ? flags : flags | O_NONBLOCK, mode);
  if (fd < 0) {
    error = ErrorFromErrno(errno);
    return -1;
  }
  if (makes) return fd;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    // When fstat fails, info is still zeroed, so the mode is no folder and the error is
    // ERROR_OPEN_FAILED. The flag O_NONBLOCK is taken off again only for a descriptor that is
    // handed out.
    error = S_ISDIR(info.st_mode) ? ERROR_ACCESS_DENIED : ERROR_OPEN_FAILED;
    ::close(fd);
    return -1;
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return fd;
}

}  // namespace

// Asks the fileInUse hook first, if one is set, and then tries for an exclusive lock without
// waiting. While restarting_ is set, nothing counts as in use, which lets files be replaced that
// would be refused otherwise.
bool Machine::InUse(const std::string& hostPath) {
  if (restarting_) return false;
  if (fileInUse && fileInUse(hostPath)) return true;
  // O_NONBLOCK keeps a named pipe from blocking the check, and O_NOFOLLOW makes the open fail on a
  // link. A path that cannot be opened counts as not in use.
  const int fd = ::open(hostPath.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW);
  if (fd < 0) return false;
  // Only EWOULDBLOCK means that someone else holds a lock; other flock errors do not count. If the
  // lock is won, closing the descriptor gives it up at once, so the answer holds only for this
  // moment.
  const bool locked = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
  ::close(fd);
  return locked;
}

// A lookup that ended in "absent" is taken as proof that the folder is there, which saves a stat.
// Without a lookup, or with another state, the host is asked; a parent that is a plain file does
// not count.
bool Machine::ParentExists(const std::string& host, const Lookup* lookup) {
  if (lookup && lookup->state == Lookup::absent) return true;
  struct stat info {};
  return ::stat(HostParent(host).c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Builds the classic bits from the host's mode and, when `stored` is set, from the saved record.
// Only then is the store read, so callers passing true must be ready for SqliteError; the others
// need no try block. `exists` must not be null.
DWORD Machine::AttributesOf(const std::string& host, bool* exists, const Lookup* lookup, bool stored) {
  struct stat info {};
  // A lookup that found the entry already carries its mode, and one that found nothing settles the
  // matter too. The host is asked only when there is no lookup or it left the question open.
  if (lookup && lookup->state == Lookup::present) {
    info.st_mode = lookup->mode;
    *exists = true;
  } else {
    *exists = (!lookup || lookup->state != Lookup::absent) && HostStat(host, info);
  }
  if (!*exists) return INVALID_FILE_ATTRIBUTES;
  const FileStore::Record record = stored ? files_->Get(host) : FileStore::Record{};
  // A folder without a record starts from no bits at all, while a file without one starts from the
  // default attributes of an empty Record.
  DWORD attributes = record.known || !S_ISDIR(info.st_mode) ? record.attributes : 0;
  if (S_ISDIR(info.st_mode)) attributes |= FILE_ATTRIBUTE_DIRECTORY;
  // The read-only bit is read from the owner's write bit, so a chmod made outside the machine
  // shows here as well.
  if (!(info.st_mode & S_IWUSR)) attributes |= FILE_ATTRIBUTE_READONLY;
  // A name with a leading dot is hidden: in "/a/.b" the last slash is at 2 and the character at 3
  // is the dot. A path that ends in a slash has no name to test.
  const std::size_t slash = host.rfind('/');
  if (slash != std::string::npos && slash + 1 < host.size() && host[slash + 1] == '.')
    attributes |= FILE_ATTRIBUTE_HIDDEN;
  // FILE_ATTRIBUTE_NORMAL stands alone, so it is given only when no other bit is set.
  return attributes ? attributes : FILE_ATTRIBUTE_NORMAL;
}

void Machine::ForgetFile(const std::string& host) {
  try {
    files_->Forget(host);
  } catch (const sqlite::SqliteError&) {
    // A stale row only costs the old bits of a file that is gone.
  }
}

// Called after the host rename has succeeded. A failure of the store is swallowed, because the
// move itself is done and must not be reported as failed.
void Machine::MoveFileRecord(const std::string& from, const std::string& to) {
  try {
    files_->Move(from, to);
  } catch (const sqlite::SqliteError&) {
  }
}

void Machine::BeginFileRecords() {
  try {
    files_->BeginGroup();
  } catch (const sqlite::SqliteError&) {
    // Not grouped, each record is committed on its own.
  }
}

// Unlike the calls above, this one reports a failure of the store, since the records gathered
// since BeginFileRecords depend on this step.
bool Machine::EndFileRecords() {
  try {
    files_->EndGroup();
  } catch (const sqlite::SqliteError& error) {
    return Fail(sqlite::ErrorFromSqlite(error));
  }
  return true;
}

// The checks run before the host is touched, and their order decides which error the caller sees:
// folder, missing parent, existing file, missing file, then read-only or in use. The share mode is
// accepted but not used.
HANDLE Machine::CreateFile(std::string_view path, DWORD access, DWORD, DWORD disposition, DWORD attributes) {
  if (Faulted(opFile)) return INVALID_HANDLE_VALUE;
  std::string normalized, host;
  Lookup lookup;
  if (!Resolve(path, normalized, host, &lookup)) return INVALID_HANDLE_VALUE;
  if (disposition < CREATE_NEW || disposition > TRUNCATE_EXISTING) {
    Fail(ERROR_INVALID_PARAMETER);
    return INVALID_HANDLE_VALUE;
  }
  bool exists = false;
  const DWORD current = AttributesOf(host, &exists, &lookup);
  if (exists && (current & FILE_ATTRIBUTE_DIRECTORY)) {
    Fail(ERROR_ACCESS_DENIED);
    return INVALID_HANDLE_VALUE;
  }
  if (!exists && !ParentExists(host, &lookup)) {
    Fail(ERROR_PATH_NOT_FOUND);
    return INVALID_HANDLE_VALUE;
  }
  if (exists && disposition == CREATE_NEW) {
    Fail(ERROR_FILE_EXISTS);
    return INVALID_HANDLE_VALUE;
  }
  if (!exists && (disposition == OPEN_EXISTING || disposition == TRUNCATE_EXISTING)) {
    Fail(ERROR_FILE_NOT_FOUND);
    return INVALID_HANDLE_VALUE;
  }
  // Dispositions that empty the file count as writing even when the caller asked for reading
  // alone, so read-only files and files in use are protected from them too.
  const bool writes =
      (access & GENERIC_WRITE) || disposition == CREATE_ALWAYS || disposition == TRUNCATE_EXISTING;
  // Read-only wins over in use: a file that is both gives ERROR_ACCESS_DENIED.
  if (exists && writes && ((current & FILE_ATTRIBUTE_READONLY) || InUse(host))) {
    Fail((current & FILE_ATTRIBUTE_READONLY) ? ERROR_ACCESS_DENIED : ERROR_SHARING_VIOLATION);
    return INVALID_HANDLE_VALUE;
  }
  int flags = O_CLOEXEC;
  flags |= (access & GENERIC_READ) && (access & GENERIC_WRITE) ? O_RDWR
           : (access & GENERIC_WRITE)                          ? O_WRONLY
                                                               : O_RDONLY;
  // Taken from what the caller asked for, before the flags are widened below. A missing file
  // opened with GENERIC_WRITE gets O_RDWR from the host, but readable stays false.
  const bool readable = (flags & O_ACCMODE) != O_WRONLY;
  // A file made here is opened for reading too, so that closing it can read
  // its first bytes without opening it again; ReadFile still refuses.
  if (!exists) flags = (flags & ~O_ACCMODE) | (readable ? flags & O_ACCMODE : O_RDWR) | O_CREAT | O_EXCL;
  if (exists && (disposition == CREATE_ALWAYS || disposition == TRUNCATE_EXISTING)) flags |= O_TRUNC;
  DWORD error = ERROR_SUCCESS;
  // The host's umask takes its bits from 0666. For a new file O_EXCL makes the open fail if
  // another process created the name since the check above.
  const int fd = OpenRegularFile(host, flags, 0666, error);
  if (fd < 0) {
    Fail(error);
    return INVALID_HANDLE_VALUE;
  }
  // A record left from an earlier file of this name must go first, or the new file would take over
  // its attributes and creation time. Hidden and system have no host bit and go to the store;
  // read-only becomes a mode change.
  if (!exists) {
    ForgetFile(host);
    if (attributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)) try {
        files_->SetAttributes(
            host, (attributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)) | FILE_ATTRIBUTE_ARCHIVE);
      } catch (const sqlite::SqliteError&) {
      }
    if (attributes & FILE_ATTRIBUTE_READONLY) {
      struct stat info {};
      // Permissions are checked when a file is opened, so this descriptor can still write after
      // the write bits are gone. Doing it before the open would shut out the caller.
      if (::fstat(fd, &info) == 0) ::fchmod(fd, info.st_mode & ~(S_IWUSR | S_IWGRP | S_IWOTH));
    }
  }
  // File and find handles are drawn from the same counter, so one number does not stand for both
  // kinds.
  const HANDLE handle = nextHandle_++;
  auto file = std::make_unique<OpenFile>();
  file->fd = fd;
  file->host = host;
  file->writes = writes;
  file->readable = readable;
  // Tells whether the descriptor itself can be read, which may be so when `readable` is false.
  // MarkProgram uses it to choose between this descriptor and a second open.
  file->readsBack = (flags & O_ACCMODE) == O_RDWR || (flags & O_ACCMODE) == O_RDONLY;
  // Marks a new file whose writes have so far run on from offset 0. While it holds, WriteFile can
  // gather the first bytes in `head`.
  file->made = !exists;
  files_open_[handle] = std::move(file);
  // The classic call says "it was already there" even when it succeeds.
  lastError_ = exists && (disposition == CREATE_ALWAYS || disposition == OPEN_ALWAYS)
                   ? static_cast<DWORD>(ERROR_ALREADY_EXISTS)
                   : static_cast<DWORD>(ERROR_SUCCESS);
  return handle;
}

bool Machine::ReadFile(HANDLE file, void* buffer, DWORD count, DWORD* read) {
  const auto open = files_open_.find(file);
  if (read) *read = 0;
  if (open == files_open_.end()) return Fail(ERROR_INVALID_HANDLE);
  if (!open->second->readable) return FailErrno(EBADF);  // what reading a handle for writing only says
  // Reading may move the position, so later writes need not land at the start and `head` can no
  // longer be relied on.
  open->second->made = false;
  DWORD done = 0;
  // The host may return less than asked, so the loop goes on until the count is reached or the
  // file ends. Asking for 16 bytes of a 10-byte file reads 10, then 0, and succeeds with *read =
  // 10.
  while (done < count) {
    const ssize_t got = ::read(open->second->fd, static_cast<char*>(buffer) + done, count - done);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return FailErrno(errno);
    if (got == 0) break;
    done += static_cast<DWORD>(got);
  }
  if (read) *read = done;
  lastError_ = ERROR_SUCCESS;
  return true;
}

bool Machine::WriteFile(HANDLE file, const void* buffer, DWORD count, DWORD* written) {
  if (written) *written = 0;
  const auto open = files_open_.find(file);
  if (open == files_open_.end()) return Fail(ERROR_INVALID_HANDLE);
  if (Faulted(opFile)) return false;
  DWORD done = 0;
  while (done < count) {
    const ssize_t put = ::write(open->second->fd, static_cast<const char*>(buffer) + done, count - done);
    if (put < 0 && errno == EINTR) continue;
    if (put < 0) {
      // Bytes written before the error are in the file, so the caller is told how many there were.
      if (written) *written = done;
      return FailErrno(errno);
    }
    done += static_cast<DWORD>(put);
  }
  // Fills up to four bytes across several writes: a write of 2 bytes followed by one of 10 adds 2
  // and then 2 more. CloseHandle judges the file by them.
  if (std::string& head = open->second->head; open->second->made && head.size() < 4)
    head.append(static_cast<const char*>(buffer), std::min<std::size_t>(4 - head.size(), done));
  if (written) *written = done;
  lastError_ = ERROR_SUCCESS;
  return true;
}

DWORD Machine::SetFilePointer(HANDLE file, std::int32_t distance, std::int32_t* distanceHigh, DWORD method) {
  const auto open = files_open_.find(file);
  if (open == files_open_.end()) {
    Fail(ERROR_INVALID_HANDLE);
    return INVALID_SET_FILE_POINTER;
  }
  open->second->made = false;  // its first bytes are no longer followed
  // With a high part the low half is taken as unsigned, so it cannot spoil the upper bits: high 1
  // and low 0 move by 4294967296. Without one, the distance keeps its sign, and -1 goes back one
  // byte.
  const std::int64_t move =
      distanceHigh ? (static_cast<std::int64_t>(*distanceHigh) << 32) | static_cast<std::uint32_t>(distance)
                   : distance;
  const int whence = method == FILE_BEGIN     ? SEEK_SET
                     : method == FILE_CURRENT ? SEEK_CUR
                     : method == FILE_END     ? SEEK_END
                                              : -1;
  if (whence < 0) {
    Fail(ERROR_INVALID_PARAMETER);
    return INVALID_SET_FILE_POINTER;
  }
  // A position before the start is refused, not clamped.
  const off_t at = ::lseek(open->second->fd, static_cast<off_t>(move), whence);
  if (at < 0) {
    Fail(errno == EINVAL ? static_cast<DWORD>(ERROR_INVALID_PARAMETER) : ErrorFromErrno(errno));
    return INVALID_SET_FILE_POINTER;
  }
  // The new position is handed back in two halves. A low half of 0xFFFFFFFF looks like
  // INVALID_SET_FILE_POINTER, so lastError_ is set to success to let callers tell them apart.
  if (distanceHigh) *distanceHigh = static_cast<std::int32_t>(static_cast<std::uint64_t>(at) >> 32);
  lastError_ = ERROR_SUCCESS;
  return static_cast<DWORD>(at);
}

DWORD Machine::GetFileSize(HANDLE file, DWORD* sizeHigh) {
  const auto open = files_open_.find(file);
  struct stat info {};
  if (open == files_open_.end() || ::fstat(open->second->fd, &info) != 0) {
    Fail(ERROR_INVALID_HANDLE);
    return 0xFFFFFFFFu;
  }
  const auto size = static_cast<std::uint64_t>(info.st_size);
  // A size of 5368709120 gives high 1 and low 1073741824. A caller that passes no sizeHigh sees
  // the low half alone.
  if (sizeHigh) *sizeHigh = static_cast<DWORD>(size >> 32);
  lastError_ = ERROR_SUCCESS;
  return static_cast<DWORD>(size);
}

bool Machine::GetFileTime(HANDLE file, FILETIME* creation, FILETIME* lastAccess, FILETIME* lastWrite) {
  const auto open = files_open_.find(file);
  struct stat info {};
  if (open == files_open_.end() || ::fstat(open->second->fd, &info) != 0) return Fail(ERROR_INVALID_HANDLE);
  if (creation) {
    std::optional<std::uint64_t> stored;
    try {
      // A creation time set through SetFileTime wins over the host's own. If the store has none or
      // fails, the host's birth time is used and the call still succeeds.
      stored = files_->Get(open->second->host).created;
    } catch (const sqlite::SqliteError&) {
    }
    *creation = MakeFileTime(stored.value_or(BirthTimeOf(open->second->host, info)));
  }
  if (lastAccess) *lastAccess = MakeFileTime(FileTimeFromUnix(info.st_atim.tv_sec, info.st_atim.tv_nsec));
  if (lastWrite) *lastWrite = MakeFileTime(WriteTimeOf(info));
  lastError_ = ERROR_SUCCESS;
  return true;
}

bool Machine::SetFileTime(HANDLE file, const FILETIME* creation, const FILETIME* lastAccess,
                          const FILETIME* lastWrite) {
  const auto open = files_open_.find(file);
  if (open == files_open_.end()) return Fail(ERROR_INVALID_HANDLE);
  if (Faulted(opFile)) return false;
  // UTIME_OMIT tells the host to leave a time as it is, so a null argument changes nothing.
  timespec times[2] = {{0, UTIME_OMIT}, {0, UTIME_OMIT}};
  auto convert = [](const FILETIME& time, timespec& out) {
    std::int64_t seconds = 0, nanoseconds = 0;
    UnixFromFileTime(FileTimeValue(time), seconds, nanoseconds);
    out.tv_sec = static_cast<time_t>(seconds);
    out.tv_nsec = static_cast<long>(nanoseconds);
  };
  if (lastAccess) convert(*lastAccess, times[0]);
  if (lastWrite) convert(*lastWrite, times[1]);
  if ((lastAccess || lastWrite) && ::futimens(open->second->fd, times) != 0) return FailErrno(errno);
  // The creation time is kept in the store under the host path, as futimens sets only access and
  // write times. It comes last, so the other two times are already changed if the store fails.
  if (creation) try {
      files_->SetCreated(open->second->host, FileTimeValue(*creation));
    } catch (const sqlite::SqliteError& error) {
      return Fail(sqlite::ErrorFromSqlite(error));
    }
  lastError_ = ERROR_SUCCESS;
  return true;
}

bool Machine::CloseHandle(HANDLE handle) {
  const auto open = files_open_.find(handle);
  if (open == files_open_.end()) return Fail(ERROR_INVALID_HANDLE);
  // A file made here whose first bytes are known and say it is no program
  // needs no look.
  const OpenFile& closing = *open->second;
  // All four bytes must be known. A shorter new file, or one that was read or repositioned, goes
  // to MarkProgram, which reads the start from the host.
  const bool noProgram = closing.made && closing.head.size() == 4 &&
                         !LooksLikeProgram(closing.head.data(), static_cast<ssize_t>(closing.head.size()));
  // This must come before the close, because MarkProgram works on the open descriptor.
  if (closing.writes && !noProgram) MarkProgram(closing.fd, closing.host, closing.readsBack);
  const int result = ::close(open->second->fd);
  // The entry goes whatever close returned, so the handle is dead even after an error and the
  // descriptor is not closed twice. An interrupted close counts as done.
  files_open_.erase(open);
  if (result != 0 && errno != EINTR) return FailErrno(errno);
  lastError_ = ERROR_SUCCESS;
  return true;
}

// Returns 0 or an errno value and leaves lastError_ alone, so that each caller can translate it.
// With removeTrustedFor set, RemoveTrusted does the work, and any reason it gives is kept with the
// path as the caller wrote it.
int Machine::RemoveHostEntry(std::string_view path, const std::string& host, bool folder) {
  if (!removeTrustedFor) return (folder ? ::rmdir(host.c_str()) : ::unlink(host.c_str())) == 0 ? 0 : errno;
  std::string why;
  const int error = RemoveTrusted(host, folder, *removeTrustedFor, why, trustedFolder_.get());
  if (!why.empty()) refusedRemovals_.push_back({std::string(path), why});
  return error;
}

bool Machine::DeleteFile(std::string_view path) {
  if (Faulted(opFile)) return false;
  std::string normalized, host;
  Lookup lookup;
  if (!Resolve(path, normalized, host, &lookup)) return false;
  bool exists = false;
  const DWORD attributes = AttributesOf(host, &exists, &lookup);
  if (!exists) return Fail(ParentExists(host, &lookup) ? ERROR_FILE_NOT_FOUND : ERROR_PATH_NOT_FOUND);
  if (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)) return Fail(ERROR_ACCESS_DENIED);
  if (InUse(host)) return Fail(ERROR_SHARING_VIOLATION);
  if (const int error = RemoveHostEntry(path, host, false)) return FailErrno(error);
  // Only after the removal succeeded, so a refused delete keeps the stored attributes.
  ForgetFile(host);
  lastError_ = ERROR_SUCCESS;
  return true;
}

bool Machine::MoveFileEx(std::string_view from, std::string_view to, DWORD flags) {
  std::string fromPath, fromHost, toPath, toHost;
  Lookup fromLookup, toLookup;
  if (!Resolve(from, fromPath, fromHost, &fromLookup)) return false;
  // A delayed move is only noted: neither the source nor the target is checked for existence here.
  // An empty target is passed on as an empty path.
  if (flags & MOVEFILE_DELAY_UNTIL_REBOOT) {
    if (Faulted(opFile)) return false;
    if (!to.empty() && !Resolve(to, toPath, toHost)) return false;
    return AddPendingRename(fromPath, toPath, flags & MOVEFILE_REPLACE_EXISTING);
  }
  if (Faulted(opFile)) return false;
  if (!Resolve(to, toPath, toHost, &toLookup)) return false;
  bool exists = false;
  const DWORD fromAttributes = AttributesOf(fromHost, &exists, &fromLookup);
  if (!exists) return Fail(ParentExists(fromHost, &fromLookup) ? ERROR_FILE_NOT_FOUND : ERROR_PATH_NOT_FOUND);
  if (!ParentExists(toHost, &toLookup)) return Fail(ERROR_PATH_NOT_FOUND);
  const DWORD toAttributes = AttributesOf(toHost, &exists, &toLookup);
  // Renaming a file to its own name in another case is a rename, not a clash.
  const bool same = fromHost == toHost;
  if (exists && !same) {
    if (!(flags & MOVEFILE_REPLACE_EXISTING)) return Fail(ERROR_ALREADY_EXISTS);
    if (toAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)) return Fail(ERROR_ACCESS_DENIED);
    if (InUse(toHost)) return Fail(ERROR_SHARING_VIOLATION);
  }
  // Folders are not tested for use; only a file being moved can be refused this way.
  if (!(fromAttributes & FILE_ATTRIBUTE_DIRECTORY) && InUse(fromHost)) return Fail(ERROR_SHARING_VIOLATION);
  // Going from "readme.txt" to "README.TXT", both paths resolve to the same host entry, so toHost
  // would rename it to itself. The parent is kept and the new spelling is taken from the path as
  // asked for.
  const std::string hostTarget = same ? HostParent(fromHost) + "/" + ExtractFileName(toPath) : toHost;
  if (::rename(fromHost.c_str(), hostTarget.c_str()) != 0) {
    // EXDEV means the target lies on another file system. Then a file, but no folder, is copied
    // and deleted if the caller allowed it; the source is deleted only after the copy succeeded.
    if (errno != EXDEV || !(flags & MOVEFILE_COPY_ALLOWED) || (fromAttributes & FILE_ATTRIBUTE_DIRECTORY))
      return FailErrno(errno);
    if (!CopyFile(from, to, false) || !DeleteFile(from)) return false;
  } else {
    // Only for a real rename. On the copy route CopyFile and DeleteFile look after the records
    // themselves.
    MoveFileRecord(fromHost, hostTarget);
  }
  lastError_ = ERROR_SUCCESS;
  return true;
}

bool Machine::CopyFile(std::string_view from, std::string_view to, bool failIfExists) {
  if (Faulted(opFile)) return false;
  std::string fromPath, fromHost, toPath, toHost;
  if (!Resolve(from, fromPath, fromHost) || !Resolve(to, toPath, toHost)) return false;
  bool exists = false;
  const DWORD fromAttributes = AttributesOf(fromHost, &exists);
  if (!exists) return Fail(ParentExists(fromHost) ? ERROR_FILE_NOT_FOUND : ERROR_PATH_NOT_FOUND);
  if (fromAttributes & FILE_ATTRIBUTE_DIRECTORY) return Fail(ERROR_ACCESS_DENIED);
  const DWORD toAttributes = AttributesOf(toHost, &exists);
  if (exists && failIfExists) return Fail(ERROR_FILE_EXISTS);
  if (exists && (toAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)))
    return Fail(ERROR_ACCESS_DENIED);
  if (exists && InUse(toHost)) return Fail(ERROR_SHARING_VIOLATION);
  if (!ParentExists(toHost)) return Fail(ERROR_PATH_NOT_FOUND);
  DWORD openError = ERROR_SUCCESS;
  const int in = OpenRegularFile(fromHost, O_RDONLY | O_CLOEXEC, 0, openError);
  if (in < 0) return Fail(openError);
  // Into a temporary beside the target, renamed over it at the end: a failed
  // copy leaves the old target as it was.
  std::string temporary = toHost + ".XXXXXX";
  // mkstemp replaces the six X characters in the string itself, so `temporary` then holds the real
  // name. Being in the target's folder, it can be renamed over the target without crossing file
  // systems.
  const int out = ::mkstemp(temporary.data());
  if (out < 0) {
    const int error = errno;
    ::close(in);
    return FailErrno(error);
  }
  int error = 0;
  char buffer[65536];
  for (;;) {
    const ssize_t got = ::read(in, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      error = errno;
      break;
    }
    if (got == 0) break;
    // A write may take only part of the buffer, so `put` moves on by what was accepted. An
    // interrupted write changes neither `put` nor `error` and is tried again.
    for (ssize_t put = 0; put < got && !error;) {
      const ssize_t n = ::write(out, buffer + put, static_cast<std::size_t>(got - put));
      if (n < 0 && errno != EINTR) error = errno;
      if (n > 0) put += n;
    }
    if (error) break;
  }
  struct stat info {};
  // mkstemp makes the file for its owner alone, so the source's mode must be copied over, along
  // with its times. Both are done before the rename, so the target appears with them in place.
  if (!error && ::fstat(in, &info) == 0) {
    const timespec times[2] = {info.st_atim, info.st_mtim};
    ::futimens(out, times);
    ::fchmod(out, info.st_mode & 07777);
  }
  ::close(in);
  // A close can report a write that failed late, so it counts as a failed copy; an earlier error
  // is kept.
  if (::close(out) != 0 && !error) error = errno;
  if (!error && ::rename(temporary.c_str(), toHost.c_str()) != 0) error = errno;
  if (error) {
    ::unlink(temporary.c_str());
    return FailErrno(error);
  }
  // The old target's record is dropped first, then the source's attributes are copied if it has a
  // record. The creation time is not carried over. The copy stands even if the store fails.
  try {
    files_->Forget(toHost);
    const FileStore::Record record = files_->Get(fromHost);
    if (record.known) files_->SetAttributes(toHost, record.attributes);
  } catch (const sqlite::SqliteError&) {
  }
  lastError_ = ERROR_SUCCESS;
  return true;
}

bool Machine::CreateDirectory(std::string_view path) {
  if (Faulted(opFolder)) return false;
  std::string normalized, host;
  if (!Resolve(path, normalized, host)) return false;
  bool exists = false;
  AttributesOf(host, &exists);
  if (exists) return Fail(ERROR_ALREADY_EXISTS);
  if (!ParentExists(host)) return Fail(ERROR_PATH_NOT_FOUND);
  if (::mkdir(host.c_str(), 0777) != 0) return FailErrno(errno);
  // A record left under this name by something removed earlier must not describe the new folder.
  ForgetFile(host);
  lastError_ = ERROR_SUCCESS;
  return true;
}

bool Machine::RemoveDirectory(std::string_view path) {
  if (Faulted(opFolder)) return false;
  std::string normalized, host;
  if (!Resolve(path, normalized, host)) return false;
  bool exists = false;
  const DWORD attributes = AttributesOf(host, &exists);
  if (!exists) return Fail(ParentExists(host) ? ERROR_FILE_NOT_FOUND : ERROR_PATH_NOT_FOUND);
  if (!(attributes & FILE_ATTRIBUTE_DIRECTORY)) return Fail(ERROR_DIRECTORY);
  // The current folder of the process cannot be removed, nor one above it.
  const std::string folded = FoldName(normalized);
  const std::string current = FoldName(currentDirectory_);
  // The backslash limits the match to whole names: with "C:\Work\Sub" current, "C:\Work" is
  // refused but "C:\Wor" is not. Both sides are folded, so case makes no difference.
  if (current == folded || current.rfind(folded + "\\", 0) == 0) return Fail(ERROR_SHARING_VIOLATION);
  // The host may say either EEXIST or ENOTEMPTY for a folder with entries; both become
  // ERROR_DIR_NOT_EMPTY.
  if (const int error = RemoveHostEntry(path, host, true))
    return Fail(error == EEXIST || error == ENOTEMPTY ? static_cast<DWORD>(ERROR_DIR_NOT_EMPTY)
                                                      : ErrorFromErrno(error));
  ForgetFile(host);
  lastError_ = ERROR_SUCCESS;
  return true;
}

DWORD Machine::GetFileAttributes(std::string_view path) {
  std::string normalized, host;
  Lookup lookup;
  if (!Resolve(path, normalized, host, &lookup)) return INVALID_FILE_ATTRIBUTES;
  bool exists = false;
  DWORD attributes = INVALID_FILE_ATTRIBUTES;
  try {
    // Here the stored bits are wanted as well, so a failing store fails the call instead of giving
    // half an answer.
    attributes = AttributesOf(host, &exists, &lookup, true);
  } catch (const sqlite::SqliteError& error) {
    Fail(sqlite::ErrorFromSqlite(error));
    return INVALID_FILE_ATTRIBUTES;
  }
  if (!exists) {
    Fail(ParentExists(host, &lookup) ? ERROR_FILE_NOT_FOUND : ERROR_PATH_NOT_FOUND);
    return INVALID_FILE_ATTRIBUTES;
  }
  lastError_ = ERROR_SUCCESS;
  return attributes;
}

// A path that cannot be resolved also gives false. The stored attributes are not needed, so the
// store is not read through AttributesOf.
bool Machine::Exists(std::string_view path) {
  std::string normalized, host;
  Lookup lookup;
  if (!Resolve(path, normalized, host, &lookup)) return false;
  bool exists = false;
  AttributesOf(host, &exists, &lookup);
  return exists;
}

bool Machine::SetFileAttributes(std::string_view path, DWORD attributes) {
  if (Faulted(opFile)) return false;
  std::string normalized, host;
  if (!Resolve(path, normalized, host)) return false;
  struct stat info {};
  if (::stat(host.c_str(), &info) != 0)
    return Fail(ParentExists(host) ? ERROR_FILE_NOT_FOUND : ERROR_PATH_NOT_FOUND);
  // Setting read-only takes the write bit from everyone, 0644 to 0444, while clearing it gives the
  // bit back to the owner alone, 0664 to 0444 and then to 0644.
  const mode_t mode = attributes & FILE_ATTRIBUTE_READONLY ? info.st_mode & ~(S_IWUSR | S_IWGRP | S_IWOTH)
                                                           : info.st_mode | S_IWUSR;
  if (mode != info.st_mode && ::chmod(host.c_str(), mode & 07777) != 0) return FailErrno(errno);
  try {
    // The mode is changed first, so the read-only state has already taken effect if the store
    // fails here.
    files_->SetAttributes(host, attributes);
  } catch (const sqlite::SqliteError& error) {
    return Fail(sqlite::ErrorFromSqlite(error));
  }
  lastError_ = ERROR_SUCCESS;
  return true;
}

}  // namespace rt
