// The atomic writer killed in the middle of a write (as a full disk's
// SIGXFSZ or a kill -9 ends a program) leaves the old file or none, and no
// temporary file beside it.
#include "runtime/base/files.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/runtime/win32/temp_dir.h"

namespace rt {
namespace {

// Sorted because a directory iterator promises no order. A leftover temporary file would show up
// here as an extra name.
std::vector<std::string> Names(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// Reads the bytes as stored. A missing file and an empty one both give "".
std::string Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(AtomicWriter, AKillWhileItWritesLeavesTheOldFileAndNoTemporary) {
  struct Case {
    const char* what;
    const char* before;  // null: no file there
  };
  const Case cases[] = {{"a new file", nullptr}, {"a file replaced", "the old contents\n"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    const std::string path = dir / "war.kwar";
    if (c.before) dir.Write("war.kwar", c.before);
    const pid_t child = fork();
    if (child == 0) {
      // The default action is what kills the child. If the signal were ignored, the write past the
      // limit would fail with an error instead.
      signal(SIGXFSZ, SIG_DFL);
      // The child asks for 1048576 bytes but may write 4096, so the kill falls inside the write.
      // The core limit of 0 keeps the death from leaving a core file.
      const rlimit noCore{0, 0}, smallFiles{4096, 4096};
      setrlimit(RLIMIT_CORE, &noCore);
      setrlimit(RLIMIT_FSIZE, &smallFiles);
      WriteFileAtomically(path, std::string(1 << 20, 'w'));
      // Reached if nothing killed the child, which then fails the WIFSIGNALED check. _exit keeps
      // the child from running on into the parent's tests.
      _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the write was not cut short";
    EXPECT_EQ(Names(dir.Path()),
              c.before ? std::vector<std::string>{"war.kwar"} : std::vector<std::string>{});
    if (c.before) {
      EXPECT_EQ(Read(path), c.before);
    }
  }
}

TEST(AtomicWriter, WritesAnOrdinaryFileNewOrInPlaceOfTheOld) {
  TempDir dir;
  const std::string path = dir / "KAVLOR.INI";
  // Fixes the mask so that the 0644 below doesn't depend on who runs the test.
  const mode_t mask = ::umask(022);
  // The second text is shorter, so bytes left over from the first would show in Read.
  for (const char* text : {"[Game]\r\nPath=C:\\Kavlor\r\n", "[Game]\r\n"}) {
    ASSERT_EQ(WriteFileAtomically(path, text), 0);
    EXPECT_EQ(Read(path), text);
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0644u);
    EXPECT_EQ(Names(dir.Path()), std::vector<std::string>{"KAVLOR.INI"});
  }
  ::umask(mask);
  EXPECT_EQ(WriteFileAtomically(dir / "no-folder/KAVLOR.INI", "x"), ENOENT);
}

}  // namespace
}  // namespace rt
