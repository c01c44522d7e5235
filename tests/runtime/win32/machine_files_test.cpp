// Files and folders of the machine: handles, attributes, times, searches and
// the system's error codes.

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

#include <fstream>

#include "runtime/win32/machine_store.h"
#include "tests/runtime/win32/machine_fixture.h"

namespace {

using namespace rt;
namespace fs = std::filesystem;

// Reads and seeks share the handle's one position, so the order of the calls matters. Three bytes
// back from the end of 10 is position 7, where a request for 8 bytes gets the 3 that are left.
TEST_F(MachineTest, FilesAreCreatedReadSoughtAndTimed) {
  ASSERT_TRUE(machine->CreateDirectory("C:\\Game"));
  WriteFile("C:\\Game\\data.bin", "0123456789");
  EXPECT_EQ(ReadHost(temp / "root/drive_c/Game/data.bin"), "0123456789");

  // The path differs from the created one in case only and has to lead to the same host file.
  const HANDLE file =
      machine->CreateFile("c:\\game\\DATA.BIN", GENERIC_READ | GENERIC_WRITE, 0, OPEN_EXISTING);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  DWORD high = 0;
  EXPECT_EQ(machine->GetFileSize(file, &high), 10u);
  EXPECT_EQ(machine->SetFilePointer(file, -3, nullptr, FILE_END), 7u);
  char buffer[8] = {};
  DWORD read = 0;
  EXPECT_TRUE(machine->ReadFile(file, buffer, sizeof buffer, &read));
  EXPECT_EQ(std::string(buffer, read), "789");
  EXPECT_TRUE(machine->ReadFile(file, buffer, sizeof buffer, &read));
  EXPECT_EQ(read, 0u) << "end of file reads nothing and succeeds";
  // A position before the start of the file is refused with an error of its own.
  EXPECT_EQ(machine->SetFilePointer(file, -1, nullptr, FILE_BEGIN), INVALID_SET_FILE_POINTER);
  EXPECT_EQ(machine->GetLastError(), ERROR_INVALID_PARAMETER);

  // The setup script's time stamp: creation and last write, 100 ns since 1601.
  const FILETIME stamp = MakeFileTime(125911584000000000ull);  // 1 January 2000
  // The null in the middle is the last access time, which is left out both here and when the times
  // are read back.
  EXPECT_TRUE(machine->SetFileTime(file, &stamp, nullptr, &stamp));
  FILETIME created{}, written{};
  EXPECT_TRUE(machine->GetFileTime(file, &created, nullptr, &written));
  EXPECT_EQ(created, stamp);
  EXPECT_EQ(written, stamp);
  EXPECT_TRUE(machine->CloseHandle(file));
  // The first close ends the handle's life, so a second one is an error and not a silent success.
  EXPECT_FALSE(machine->CloseHandle(file));
  EXPECT_EQ(machine->GetLastError(), ERROR_INVALID_HANDLE);
}

// The rows run in order on one disk. There.txt exists from the start and is emptied by the
// CREATE_ALWAYS row, while the refused rows for missing.txt must not create it, or the second of
// them would open.
TEST_F(MachineTest, CreationDispositionsAnswerAsTheSystemDoes) {
  WriteFile("C:\\there.txt", "old");
  const struct {
    const char* path;
    DWORD disposition;
    bool opens;
    // The code is checked for calls that succeed as well: opening a file that was already there
    // under OPEN_ALWAYS or CREATE_ALWAYS succeeds with ERROR_ALREADY_EXISTS, and a plain success
    // resets the code to ERROR_SUCCESS.
    DWORD error;
  } cases[] = {
      {"C:\\there.txt", CREATE_NEW, false, ERROR_FILE_EXISTS},
      {"C:\\there.txt", OPEN_EXISTING, true, ERROR_SUCCESS},
      {"C:\\there.txt", OPEN_ALWAYS, true, ERROR_ALREADY_EXISTS},
      {"C:\\there.txt", CREATE_ALWAYS, true, ERROR_ALREADY_EXISTS},
      {"C:\\missing.txt", OPEN_EXISTING, false, ERROR_FILE_NOT_FOUND},
      {"C:\\missing.txt", TRUNCATE_EXISTING, false, ERROR_FILE_NOT_FOUND},
      {"C:\\no\\such\\folder.txt", CREATE_ALWAYS, false, ERROR_PATH_NOT_FOUND},
      {"C:\\WINDOWS", OPEN_EXISTING, false, ERROR_ACCESS_DENIED},
      {"C:\\bad|name", CREATE_ALWAYS, false, ERROR_INVALID_NAME},
      {"C:\\new.txt", CREATE_NEW, true, ERROR_SUCCESS},
  };
  for (const auto& c : cases) {
    const HANDLE file = machine->CreateFile(c.path, GENERIC_WRITE, 0, c.disposition);
    EXPECT_EQ(file != INVALID_HANDLE_VALUE, c.opens) << c.path << " " << c.disposition;
    // The last error is read before CloseHandle, since a further call on the machine may set it
    // anew.
    EXPECT_EQ(machine->GetLastError(), c.error) << c.path << " " << c.disposition;
    if (file != INVALID_HANDLE_VALUE) machine->CloseHandle(file);
  }
  EXPECT_EQ(ReadHost(temp / "root/drive_c/there.txt"), "") << "CREATE_ALWAYS truncated it";
}

TEST_F(MachineTest, AttributesLiveInTheHostBitsAndTheMachineStore) {
  WriteFile("C:\\file.txt", "x");
  // A file just written carries the archive bit and nothing else.
  EXPECT_EQ(machine->GetFileAttributes("C:\\FILE.TXT"), FILE_ATTRIBUTE_ARCHIVE);
  EXPECT_EQ(machine->GetFileAttributes("C:\\WINDOWS"), FILE_ATTRIBUTE_DIRECTORY);
  // The two failures differ in what is missing: here the last name only, below a folder on the way
  // to it.
  EXPECT_EQ(machine->GetFileAttributes("C:\\nothing"), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(machine->GetLastError(), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(machine->GetFileAttributes("C:\\no\\thing"), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(machine->GetLastError(), ERROR_PATH_NOT_FOUND);

  // The new bits replace the old set and are not added to it, so the archive bit is gone in the
  // next read.
  ASSERT_TRUE(machine->SetFileAttributes(
      "C:\\file.txt", FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM));
  EXPECT_EQ(machine->GetFileAttributes("C:\\file.txt"),
            FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM);
  // Read-only also shows on the host, as an owner write permission that has been taken away.
  EXPECT_EQ(fs::status(temp / "root/drive_c/file.txt").permissions() & fs::perms::owner_write,
            fs::perms::none);
  // Read-only holds even for root, who the host would let through.
  EXPECT_EQ(machine->CreateFile("C:\\file.txt", GENERIC_WRITE, 0, OPEN_EXISTING), INVALID_HANDLE_VALUE);
  EXPECT_EQ(machine->GetLastError(), ERROR_ACCESS_DENIED);
  EXPECT_FALSE(machine->DeleteFile("C:\\file.txt"));
  EXPECT_EQ(machine->GetLastError(), ERROR_ACCESS_DENIED);
  // NORMAL stands for no other bit: it clears the three set above, and reading gives NORMAL back
  // instead of zero. Without this step the delete below would be refused again.
  ASSERT_TRUE(machine->SetFileAttributes("C:\\file.txt", FILE_ATTRIBUTE_NORMAL));
  EXPECT_EQ(machine->GetFileAttributes("C:\\file.txt"), FILE_ATTRIBUTE_NORMAL);
  EXPECT_TRUE(machine->DeleteFile("C:\\file.txt"));
  // The deleted file was left at NORMAL, so finding ARCHIVE on the new one shows that nothing kept
  // under the name was carried over.
  WriteFile("C:\\file.txt", "again");
  EXPECT_EQ(machine->GetFileAttributes("C:\\file.txt"), FILE_ATTRIBUTE_ARCHIVE)
      << "a new file forgets the old bits";
}

// A folder's move takes what the store keeps for it and everything under it,
// and nothing of a name that only starts alike; the store finds those rows
// through its primary key, not by reading every row.
TEST_F(MachineTest, TheStoreMovesAFoldersRowsByItsKey) {
  // Game2 and Game.txt begin with the moved folder's name but do not lie below it. A plain
  // comparison of prefixes would take their rows along.
  for (const char* folder : {"C:\\Game", "C:\\Game\\sub", "C:\\Game2"}) ASSERT_TRUE(machine->CreateDirectory(folder));
  for (const char* file : {"C:\\Game\\sub\\b.dat", "C:\\Game2\\c.dat", "C:\\Game.txt"}) {
    WriteFile(file, "x");
    ASSERT_TRUE(machine->SetFileAttributes(file, FILE_ATTRIBUTE_HIDDEN));
  }
  // The hidden bit is stored by path, so the move has to rewrite the row of sub\b.dat, two levels
  // down, or the file would show up without its bit under C:\Old.
  ASSERT_TRUE(machine->MoveFile("C:\\Game", "C:\\Old"));
  EXPECT_EQ(machine->GetFileAttributes("C:\\Old\\sub\\b.dat"), FILE_ATTRIBUTE_HIDDEN);
  EXPECT_EQ(machine->GetFileAttributes("C:\\Game2\\c.dat"), FILE_ATTRIBUTE_HIDDEN);
  EXPECT_EQ(machine->GetFileAttributes("C:\\Game.txt"), FILE_ATTRIBUTE_HIDDEN);

  sqlite::Database store(temp / "root/files.db", true, false);
  // The condition is the constant from the store's header and not a copy, so the plan is made for
  // that very text.
  const std::string plan = std::string("EXPLAIN QUERY PLAN SELECT path FROM files WHERE ") + kStorePathAndBelow;
  sqlite::Statement explain(store, plan.c_str());
  // Explaining a query does not run it, so the bound path need not match a row.
  explain.Bind(1, std::string_view("/m/Game"));
  int lookups = 0;
  while (explain.Step()) {
    // SQLite puts the readable description of a plan step in the fourth column, index 3. It starts
    // with SEARCH where an index or key is used and with SCAN where the rows are walked.
    const std::string detail = explain.Text(3);
    if (detail.rfind("SEARCH", 0) == 0) ++lookups;
    EXPECT_EQ(detail.rfind("SCAN", 0), std::string::npos) << detail;  // a scan reads every row
  }
  // Without this a plan that gave no rows at all would pass the loop unnoticed.
  EXPECT_GT(lookups, 0);
}

// The steps first build a small tree and then take it down, so each depends on the ones before.
// CreateDirectory makes one level only: C:\a\b fails until C:\a exists.
TEST_F(MachineTest, FoldersAreMadeAndRemovedWithTheSystemsErrors) {
  EXPECT_FALSE(machine->CreateDirectory("C:\\a\\b"));
  EXPECT_EQ(machine->GetLastError(), ERROR_PATH_NOT_FOUND);
  EXPECT_TRUE(machine->CreateDirectory("C:\\a"));
  // Names are compared without case, so "A" meets the folder "a" that is already there.
  EXPECT_FALSE(machine->CreateDirectory("C:\\A"));
  EXPECT_EQ(machine->GetLastError(), ERROR_ALREADY_EXISTS);
  EXPECT_TRUE(machine->CreateDirectory("C:\\A\\b"));
  EXPECT_FALSE(machine->RemoveDirectory("C:\\a"));
  EXPECT_EQ(machine->GetLastError(), ERROR_DIR_NOT_EMPTY);
  // The file serves the next call: RemoveDirectory on something that is no folder has its own code
  // and leaves the file for DeleteFile.
  WriteFile("C:\\a\\b\\f", "");
  EXPECT_FALSE(machine->RemoveDirectory("C:\\a\\b\\f"));
  EXPECT_EQ(machine->GetLastError(), ERROR_DIRECTORY);
  EXPECT_TRUE(machine->DeleteFile("C:\\a\\b\\f"));
  ASSERT_TRUE(machine->SetCurrentDirectory("C:\\a\\b"));
  EXPECT_FALSE(machine->RemoveDirectory("C:\\a\\b")) << "the current folder is in use";
  EXPECT_EQ(machine->GetLastError(), ERROR_SHARING_VIOLATION);
  ASSERT_TRUE(machine->SetCurrentDirectory("C:\\"));
  EXPECT_TRUE(machine->RemoveDirectory("C:\\a\\b"));
  EXPECT_TRUE(machine->RemoveDirectory("C:\\a"));
  EXPECT_FALSE(machine->RemoveDirectory("C:\\a"));
  EXPECT_EQ(machine->GetLastError(), ERROR_FILE_NOT_FOUND);
}

TEST_F(MachineTest, MovingAndCopyingReplaceOnlyWhenAsked) {
  WriteFile("C:\\one.txt", "one");
  WriteFile("C:\\two.txt", "two");
  EXPECT_FALSE(machine->MoveFile("C:\\one.txt", "C:\\two.txt"));
  EXPECT_EQ(machine->GetLastError(), ERROR_ALREADY_EXISTS);
  // The target is found as two.txt although it is asked for as TWO.TXT, and the host name stays in
  // small letters, which the next read depends on.
  EXPECT_TRUE(machine->MoveFileEx("C:\\one.txt", "C:\\TWO.TXT", MOVEFILE_REPLACE_EXISTING));
  EXPECT_EQ(ReadHost(temp / "root/drive_c/two.txt"), "one") << "replaced under its existing name";
  EXPECT_FALSE(machine->MoveFile("C:\\one.txt", "C:\\three.txt"));
  EXPECT_EQ(machine->GetLastError(), ERROR_FILE_NOT_FOUND);
  // A lookup without case finds the source itself under the new name. It must not count as an
  // existing target, or changing only the case would fail.
  EXPECT_TRUE(machine->MoveFile("C:\\two.txt", "C:\\Two.txt")) << "a change of case is a rename";
  EXPECT_TRUE(fs::exists(temp / "root/drive_c/Two.txt"));

  // The last argument tells the copy to fail if the target exists, so the first call creates
  // copy.txt and the same call again is refused.
  EXPECT_TRUE(machine->CopyFile("C:\\Two.txt", "C:\\copy.txt", true));
  EXPECT_FALSE(machine->CopyFile("C:\\Two.txt", "C:\\copy.txt", true));
  EXPECT_EQ(machine->GetLastError(), ERROR_FILE_EXISTS);
  EXPECT_EQ(ReadHost(temp / "root/drive_c/copy.txt"), "one");
  // Even with permission to overwrite, a missing source is what gets reported.
  EXPECT_FALSE(machine->CopyFile("C:\\none.txt", "C:\\copy.txt", false));
  EXPECT_EQ(machine->GetLastError(), ERROR_FILE_NOT_FOUND);
}

TEST_F(MachineTest, FilesInUseRefuseToGoAway) {
  WriteFile("C:\\held.exe", "program");
  WriteFile("C:\\new.tmp", "update");
  // A running program's exclusive lock on its file.
  const int fd = ::open((temp / "root/drive_c/held.exe").c_str(), O_RDONLY);
  // A flock belongs to the open file and not to the process, so the machine, opening the file
  // anew, meets this lock even though the same process holds it.
  ASSERT_EQ(::flock(fd, LOCK_EX), 0);
  EXPECT_FALSE(machine->DeleteFile("C:\\held.exe"));
  EXPECT_EQ(machine->GetLastError(), ERROR_SHARING_VIOLATION);
  EXPECT_EQ(std::string(SystemErrorText(machine->GetLastError())),
            "The process cannot access the file because it is being used by another process.");
  // Here the locked file is the target: the check covers what would be replaced, not only what is
  // moved.
  EXPECT_FALSE(machine->MoveFileEx("C:\\new.tmp", "C:\\held.exe", MOVEFILE_REPLACE_EXISTING));
  EXPECT_EQ(machine->GetLastError(), ERROR_SHARING_VIOLATION);
  ::close(fd);
  // Closing the descriptor released the lock, so the same file can be written over now.
  EXPECT_TRUE(machine->CopyFile("C:\\new.tmp", "C:\\held.exe", false));

  // Or a test's hook.
  machine->fileInUse = [](const std::string& host) { return host.ends_with("held.exe"); };
  // No lock is held any more, so the refusal comes from the hook alone. The hook is given the host
  // path, not the Windows one.
  EXPECT_FALSE(machine->DeleteFile("C:\\held.exe"));
  EXPECT_EQ(machine->GetLastError(), ERROR_SHARING_VIOLATION);
  machine->fileInUse = nullptr;
  EXPECT_TRUE(machine->DeleteFile("C:\\held.exe"));
}

TEST_F(MachineTest, SearchesFindMatchingNamesHiddenOnesToo) {
  ASSERT_TRUE(machine->CreateDirectory("C:\\App"));
  for (const char* name : {"UNINST0.000", "uninst1.000", "readme.txt", "Sub"})
    WriteFile(std::string("C:\\App\\") + name, "");
  // Sub came out of the loop as an ordinary file and has to go before a folder can take its name.
  ASSERT_TRUE(machine->DeleteFile("C:\\App\\Sub"));
  ASSERT_TRUE(machine->CreateDirectory("C:\\App\\Sub"));
  ASSERT_TRUE(
      machine->SetFileAttributes("C:\\App\\uninst1.000", FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM));
  // Collects the names of a whole search. If nothing is found it returns before any other call on
  // the machine, so the caller can still read why FindFirstFile failed.
  auto find = [&](const std::string& pattern) {
    std::vector<std::string> names;
    WIN32_FIND_DATA data;
    const HANDLE handle = machine->FindFirstFile(pattern, data);
    if (handle == INVALID_HANDLE_VALUE) return names;
    do names.push_back(data.cFileName);
    while (machine->FindNextFile(handle, data));
    // A search that ran to its end is told from one that broke off by this code alone, as
    // FindNextFile returns false for both.
    EXPECT_EQ(machine->GetLastError(), ERROR_NO_MORE_FILES);
    EXPECT_TRUE(machine->FindClose(handle));
    return names;
  };
  EXPECT_EQ(find("C:\\app\\UNINST?.000"), (std::vector<std::string>{"UNINST0.000", "uninst1.000"}));
  // The two dot entries come first and the others are ordered without regard to case: by byte
  // values "Sub" and "UNINST0.000" would stand before "readme.txt".
  EXPECT_EQ(find("C:\\app\\*"),
            (std::vector<std::string>{".", "..", "readme.txt", "Sub", "UNINST0.000", "uninst1.000"}));
  EXPECT_EQ(find("C:\\app\\*.txt"), (std::vector<std::string>{"readme.txt"}));
  // No match in an existing folder is a missing file, while a folder that does not exist is a
  // missing path.
  EXPECT_TRUE(find("C:\\app\\*.exe").empty());
  EXPECT_EQ(machine->GetLastError(), ERROR_FILE_NOT_FOUND);
  EXPECT_TRUE(find("C:\\nowhere\\*").empty());
  EXPECT_EQ(machine->GetLastError(), ERROR_PATH_NOT_FOUND);
  WIN32_FIND_DATA data;
  // A pattern without wildcards finds the entry itself, here the folder, and not what lies in it.
  const HANDLE handle = machine->FindFirstFile("C:\\App\\Sub", data);
  EXPECT_EQ(data.dwFileAttributes, FILE_ATTRIBUTE_DIRECTORY);
  machine->FindClose(handle);
}

// Only a regular file opens, and at once: a named pipe without a writer, a
// device that never ends, a socket or a folder, each also behind a link, is
// refused with the system's code; a link to a file is that file.
TEST_F(MachineTest, OnlyRegularFilesOpenAndNothingElseKeepsTheCallerWaiting) {
  ASSERT_TRUE(machine->CreateDirectory("C:\\Odd"));
  WriteFile("C:\\Odd\\real.txt", "real");
  // The odd entries are made directly on the host, because the machine's own calls create only
  // plain files and folders.
  const std::string odd = Host("C:\\Odd");
  fs::create_symlink("/dev/zero", odd + "/zero");
  const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // One byte less than the field is copied, so the zero from the initializer still ends the path.
  // The temporary folder's path has to be short enough to fit.
  std::strncpy(address.sun_path, (odd + "/socket").c_str(), sizeof address.sun_path - 1);
  ASSERT_EQ(bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  // Nobody opens the other end of this pipe. An ordinary open would wait for it, so a mistake in
  // the check shows as a test that hangs.
  ASSERT_EQ(mkfifo((odd + "/pipe").c_str(), 0600), 0);
  fs::create_directory(odd + "/folder");
  fs::create_symlink(odd + "/real.txt", odd + "/link");
  fs::create_symlink(odd + "/pipe", odd + "/pipelink");
  fs::create_symlink(odd + "/folder", odd + "/folderlink");
  const struct {
    const char* name;
    // A link to a folder gives the same code as a folder opened directly, while a device, a socket
    // and a pipe share ERROR_OPEN_FAILED.
    DWORD error;  // ERROR_SUCCESS: it opens
  } cases[] = {
      {"zero", ERROR_OPEN_FAILED},     {"socket", ERROR_OPEN_FAILED},       {"pipe", ERROR_OPEN_FAILED},
      {"pipelink", ERROR_OPEN_FAILED}, {"folderlink", ERROR_ACCESS_DENIED}, {"link", ERROR_SUCCESS},
  };
  for (const auto& c : cases) {
    const std::string path = std::string("C:\\Odd\\") + c.name;
    // Both directions are tried because a pipe can block either way: a reader waits for a writer
    // and a writer for a reader.
    for (const DWORD access : {GENERIC_READ, GENERIC_WRITE}) {
      SCOPED_TRACE(path + (access == GENERIC_READ ? " read" : " write"));
      const HANDLE file = machine->CreateFile(path, access, 0, OPEN_EXISTING);
      if (c.error == ERROR_SUCCESS) {
        ASSERT_NE(file, INVALID_HANDLE_VALUE);
        // Four bytes is the length of "real", so the handle is on the link's target and not on the
        // link.
        EXPECT_EQ(machine->GetFileSize(file, nullptr), 4u);
        machine->CloseHandle(file);
        continue;
      }
      EXPECT_EQ(file, INVALID_HANDLE_VALUE);
      EXPECT_EQ(machine->GetLastError(), c.error);
    }
    // What follows holds for refused entries only; the link to the real file would copy and take
    // an INI entry.
    if (c.error == ERROR_SUCCESS) continue;
    EXPECT_FALSE(machine->CopyFile(path, "C:\\Odd\\copy", false)) << path;
    EXPECT_EQ(machine->GetLastError(), c.error) << path;
    // An INI file that is none reads as empty and takes no entry.
    char value[8] = {};
    // The result is the length of the default "none", so the read neither fails nor waits on the
    // entry.
    EXPECT_EQ(machine->GetPrivateProfileString("S", "K", "none", value, sizeof value, path), 4u) << path;
    EXPECT_FALSE(machine->WritePrivateProfileString("S", "K", "V", path)) << path;
  }
  close(listener);
}

// A device name counts without regard to case and with any extension, even a double one:
// "Aux.tar.gz" is refused for what stands before its first dot. Creating a file and creating a
// folder give the same code.
TEST_F(MachineTest, DeviceNamesNameNoFileOrFolder) {
  for (const char* path : {"C:\\CON", "C:\\nul.txt", "C:\\Aux.tar.gz", "C:\\com1", "C:\\LPT9.log"}) {
    EXPECT_EQ(machine->CreateFile(path, GENERIC_WRITE, 0, CREATE_ALWAYS), INVALID_HANDLE_VALUE) << path;
    EXPECT_EQ(machine->GetLastError(), ERROR_INVALID_NAME) << path;
    EXPECT_FALSE(machine->CreateDirectory(path)) << path;
    EXPECT_EQ(machine->GetLastError(), ERROR_INVALID_NAME) << path;
  }
  // Only the whole name before the dot counts, so "console" and "null" are ordinary names although
  // they begin like devices.
  EXPECT_TRUE(machine->CreateDirectory("C:\\console"));
  WriteFile("C:\\console\\null.txt", "");
}

// The machine's own store on a disk that takes no more: what the store could
// not write is a full disk to the caller, not a denied access. The store is
// kept from growing by the file size limit, in a process of its own.
TEST_F(MachineTest, AStoreThatCannotGrowSaysTheDiskIsFull) {
  WriteFile("C:\\kept.txt", "kept");
  // Expectations that fail in the child would not reach this process's test result, so the child
  // sends its two error codes through a pipe and the parent judges them.
  int report[2];
  ASSERT_EQ(pipe(report), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // An SQLite connection must not be used across a fork, so the one inherited from the parent is
    // replaced before the first call.
    machine = std::make_unique<Machine>(temp / "root");  // a store connection of the child's own
    // The file is opened before the limit is set, so what fails afterwards is the recording of the
    // time and the bits, not the opening.
    const HANDLE file = machine->CreateFile("C:\\kept.txt", GENERIC_WRITE, 0, OPEN_EXISTING);
    signal(SIGXFSZ, SIG_IGN);
    // The hard limit is zero too, and an ordinary process cannot raise that again. This is why it
    // is set in a child and not undone as a soft limit could be.
    const rlimit nothingMore{0, 0};
    setrlimit(RLIMIT_FSIZE, &nothingMore);
    const FILETIME stamp = MakeFileTime(125911584000000000ull);
    // An entry stays zero if its call succeeds, which the parent's checks then show as a failure.
    DWORD errors[2] = {};
    if (!machine->SetFileTime(file, &stamp, nullptr, nullptr)) errors[0] = machine->GetLastError();
    if (!machine->SetFileAttributes("C:\\kept.txt", FILE_ATTRIBUTE_HIDDEN))
      errors[1] = machine->GetLastError();
    // The file size limit does not apply to pipes, so the report still gets through. Leaving by
    // _exit skips destructors and exit handlers, which keeps the child out of the fixture's
    // teardown and the remaining tests.
    _exit(write(report[1], errors, sizeof errors) == sizeof errors ? 0 : 1);
  }
  // As long as the parent held the writing end open, a child that died early would leave the read
  // below waiting for ever instead of seeing the end of the data.
  close(report[1]);
  DWORD errors[2] = {};
  EXPECT_EQ(read(report[0], errors, sizeof errors), static_cast<ssize_t>(sizeof errors));
  close(report[0]);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_EQ(errors[0], ERROR_DISK_FULL) << "the creation time";
  EXPECT_EQ(errors[1], ERROR_DISK_FULL) << "the hidden bit";
}

// A code without a text of its own still gives a readable message with its number in it, as 99999
// shows.
TEST(SystemErrorTextTest, CodesHaveTheSystemsTexts) {
  const struct {
    DWORD code;
    const char* text;
  } cases[] = {
      {ERROR_FILE_NOT_FOUND, "The system cannot find the file specified."},
      {ERROR_PATH_NOT_FOUND, "The system cannot find the path specified."},
      {ERROR_ACCESS_DENIED, "Access is denied."},
      {ERROR_FILE_EXISTS, "The file exists."},
      {ERROR_DISK_FULL, "There is not enough space on the disk."},
      {ERROR_OPEN_FAILED, "The system cannot open the device or file specified."},
      {ERROR_ALREADY_EXISTS, "Cannot create a file when that file already exists."},
      {ERROR_KEY_DELETED, "Illegal operation attempted on a registry key that has been marked for deletion."},
      {99999, "Unknown error 99999."},
  };
  for (const auto& c : cases) EXPECT_EQ(SystemErrorText(c.code), c.text) << c.code;
  EXPECT_EQ(ErrorFromErrno(ENOENT), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
  // EFBIG stands beside the two codes for a full disk and a used-up quota because it is what a
  // write beyond the file size limit gives. The tests that imitate a full disk with that limit
  // rest on this.
  for (const int full : {ENOSPC, EDQUOT, EFBIG})
    EXPECT_EQ(ErrorFromErrno(full), static_cast<DWORD>(ERROR_DISK_FULL));
  EXPECT_EQ(ErrorFromErrno(EIO), static_cast<DWORD>(ERROR_IO_DEVICE));
  // EEXIST maps to ERROR_ALREADY_EXISTS, so the ERROR_FILE_EXISTS of CREATE_NEW and CopyFile
  // cannot come from this mapping alone.
  EXPECT_EQ(ErrorFromErrno(EEXIST), static_cast<DWORD>(ERROR_ALREADY_EXISTS));
}

}  // namespace
