// Starting programs and loading libraries on the machine.

#include "runtime/win32/process.h"

#include <sys/stat.h>

#include <fstream>

#include "tests/runtime/win32/machine_fixture.h"

namespace {

using namespace rt;
namespace fs = std::filesystem;

// Covers the way from a command line to a running program and from a library's path to a call of
// its entry. Command lines are split by the Windows quoting rules, then real host programs are
// started through Z:, such as the shell at Z:\bin\sh, and judged by their exit codes and the files
// they leave. Failures come back as false or null with the reason in the machine's last error,
// which has to be read before another call replaces it; WinExec returns the code itself.
TEST(CommandLineTest, SplitByTheWindowsRules) {
  const struct {
    const char* line;
    std::vector<std::string> args;
  } cases[] = {
      {"prog a b", {"prog", "a", "b"}},
      {"  \"C:\\Program Files\\x.exe\"  /q  ", {"C:\\Program Files\\x.exe", "/q"}},
      {"C:\\dir\\x.exe C:\\a\\", {"C:\\dir\\x.exe", "C:\\a\\"}},  // backslashes not before a quote are plain
      {"p \"a b\" c", {"p", "a b", "c"}},
      {"p a\\\"b", {"p", "a\"b"}},           // 2n+1 backslashes: n and a literal quote
      {"p \"a\\\\\" b", {"p", "a\\", "b"}},  // 2n backslashes: n, and the quote closes
      {"p \"say \"\"hi\"\"\"", {"p", "say \"hi\""}},
      {"p \"\"", {"p", ""}},
      {"p a\"b c\"d", {"p", "ab cd"}},
      {"\"C:\\a\\\"", {"C:\\a\\"}},  // the program name takes no escapes
      {"", {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SplitCommandLine(c.line), c.args) << c.line;
    if (!c.args.empty()) {
      // Joining need not give back the same text, only a line that splits into the same arguments.
      // The empty case is skipped, as it has no program name to join.
      EXPECT_EQ(SplitCommandLine(JoinCommandLine(c.args)), c.args) << "joined back: " << c.line;
    }
  }
}

TEST_F(MachineTest, AProgramStartsWithMappedPathsAndIsWaitedForWhileMessagesFlow) {
  ASSERT_TRUE(machine->CreateDirectory("C:\\Work"));
  // The program waits for a file that only the dispatch callback makes.
  const std::string flag = temp / "root/drive_c/Work/flag";
  ProcessInformation process;
  // After splitting, the script is one argument, sh becomes $0 and C:\Work\flag becomes $1. The
  // shell tests $1 as a host path, so the loop can end only if that argument was mapped.
  ASSERT_TRUE(
      CreateProcess(*machine,
                    "Z:\\bin\\sh -c \"until [ -e \\\"$1\\\" ]; do sleep 0.01; done; pwd > seen; exit 7\" "
                    "sh C:\\Work\\flag",
                    "C:\\Work", process))
      << machine->GetLastError();
  int dispatched = 0;
  // If the callback did not run during the wait, the flag would not appear and both sides would
  // wait for ever.
  const DWORD code = WaitForProcess(process, [&] {
    if (++dispatched == 1) std::ofstream(flag) << "go";
  });
  EXPECT_EQ(code, 7u);
  EXPECT_GE(dispatched, 1);
  // The temporary folder may be reached through a symbolic link, so the expected path is resolved
  // before it is compared with what pwd printed.
  EXPECT_EQ(ReadHost(temp / "root/drive_c/Work/seen"),
            fs::canonical(temp / "root/drive_c/Work").string() + "\n");
}

TEST_F(MachineTest, AProgramThatCannotStartGivesTheSystemsCode) {
  WriteFile("C:\\notes.txt", "not a program");
  // The literal is split because a hex escape takes every hex digit after it: in one piece, the E
  // of ELF would become part of the escape.
  WriteFile("C:\\broken.exe",
            "\x7f"
            "ELF garbage");
  // With execute permission granted, the start fails on the contents of the file and not on its
  // mode, which is what sets it apart from notes.txt.
  fs::permissions(temp / "root/drive_c/broken.exe", fs::perms::owner_all);
  const struct {
    const char* line;
    DWORD error;
  } cases[] = {
      {"C:\\missing.exe", ERROR_FILE_NOT_FOUND}, {"\"C:\\no folder\\x.exe\" /a", ERROR_FILE_NOT_FOUND},
      {"C:\\WINDOWS", ERROR_ACCESS_DENIED},      {"C:\\notes.txt", ERROR_ACCESS_DENIED},
      {"C:\\broken.exe", ERROR_BAD_EXE_FORMAT},  {"no-such-program-anywhere", ERROR_FILE_NOT_FOUND},
      {"Q:\\x.exe", ERROR_PATH_NOT_FOUND},
  };
  for (const auto& c : cases) {
    ProcessInformation process;
    EXPECT_FALSE(CreateProcess(*machine, c.line, "", process)) << c.line;
    EXPECT_EQ(machine->GetLastError(), c.error) << c.line;
  }
  EXPECT_EQ(WinExec(*machine, "C:\\missing.exe"), static_cast<std::uint32_t>(ERROR_FILE_NOT_FOUND));
  // By the Windows convention, results up to 31 are errors and larger ones mean that the program
  // was started.
  EXPECT_GT(WinExec(*machine, "Z:\\bin\\true"), 31u);
}

TEST_F(MachineTest, ALibrarysRegistrationEntryReallyRuns) {
  const std::string log = temp / "registrations.log";
  setenv("KAVLOR_SAMPLE_LOG", log.c_str(), 1);
  const std::string path = Win(KAVLOR_SAMPLE_SERVER);
  using Entry = int (*)();
  // The second round shows that the library can be loaded and called again after it was freed.
  for (int round = 0; round < 2; ++round) {
    const HMODULE module = LoadLibrary(*machine, path);
    ASSERT_NE(module, nullptr) << machine->GetLastError();
    const auto registerServer =
        reinterpret_cast<Entry>(GetProcAddress(*machine, module, "DllRegisterServer"));
    ASSERT_NE(registerServer, nullptr);
    EXPECT_EQ(registerServer(), 0);
    EXPECT_EQ(GetProcAddress(*machine, module, "DllCanUnloadNow"), nullptr);
    EXPECT_EQ(machine->GetLastError(), ERROR_PROC_NOT_FOUND);
    EXPECT_TRUE(FreeLibrary(*machine, module));
  }
  setenv("KAVLOR_SAMPLE_RESULT", "-2147221164", 1);
  const HMODULE module = LoadLibrary(*machine, path);
  // The entry's negative result must arrive unchanged.
  EXPECT_EQ(reinterpret_cast<Entry>(GetProcAddress(*machine, module, "DllUnregisterServer"))(), -2147221164);
  FreeLibrary(*machine, module);
  unsetenv("KAVLOR_SAMPLE_RESULT");
  unsetenv("KAVLOR_SAMPLE_LOG");
  // One line for each call in order: two rounds of registering, then the single unregistering. The
  // failed lookups add nothing.
  EXPECT_EQ(ReadHost(log), "register\nregister\nunregister\n");

  EXPECT_EQ(LoadLibrary(*machine, "C:\\missing.dll"), nullptr);
  EXPECT_EQ(machine->GetLastError(), ERROR_MOD_NOT_FOUND);
  WriteFile("C:\\fake.dll", "MZ not really");
  EXPECT_EQ(LoadLibrary(*machine, "C:\\fake.dll"), nullptr);
  EXPECT_EQ(machine->GetLastError(), ERROR_BAD_EXE_FORMAT);
}

}  // namespace
