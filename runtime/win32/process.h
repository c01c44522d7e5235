#pragma once
// Starting programs of the machine: a Windows command line split by the
// Windows rules, its program found through the machine's drives, then started
// with posix_spawn (never through a shell, so nothing in a parameter can change
// what runs). Arguments that are absolute drive paths ("C:\...") are handed to
// the program as host paths, since the programs started here are host programs.

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/win32/machine.h"

namespace rt {

// The arguments of a command line, as the system's runtime splits it: the
// program name ends at the first blank outside quotes and takes no escapes;
// after it, 2n backslashes before a quote give n and the quote opens or closes
// quoting, 2n+1 give n and a literal quote, "" inside quotes is one quote.
std::vector<std::string> SplitCommandLine(std::string_view commandLine);

// Joins arguments into a command line that SplitCommandLine splits back.
std::string JoinCommandLine(const std::vector<std::string>& args);

// One argument after the program name, in quotes, escaped so that
// SplitCommandLine gives it back whole.
std::string QuoteCommandLineArgument(std::string_view arg);

struct ProcessInformation {
  pid_t process = 0;
  bool running = false;
};

// Starts the command line with `workingDirectory` (a Windows path; empty:
// the machine's current folder). False with the machine's last error set
// (ERROR_FILE_NOT_FOUND, ERROR_ACCESS_DENIED, ERROR_BAD_EXE_FORMAT, ...) when
// it cannot start; "Error #%d: %s" then tells the user why.
bool CreateProcess(Machine& machine, std::string_view commandLine, std::string_view workingDirectory,
                   ProcessInformation& process);

// Waits for the process to end, calling `dispatch` (the caller's message
// loop) while it runs, so windows stay alive. Gives the exit code.
DWORD WaitForProcess(ProcessInformation& process, const std::function<void()>& dispatch);

// Starts the command line and does not wait; the process is reaped when it
// ends. The classic result: above 31 on success, else the error code.
std::uint32_t WinExec(Machine& machine, std::string_view commandLine);

// Libraries: dlopen, dlsym and dlclose behind the classic names, so a
// registration entry ("DllRegisterServer") of a shared object really runs.
using HMODULE = void*;
HMODULE LoadLibrary(Machine& machine,
                    std::string_view path);  // null: ERROR_MOD_NOT_FOUND or ERROR_BAD_EXE_FORMAT
void* GetProcAddress(Machine& machine, HMODULE module, const char* name);  // null: ERROR_PROC_NOT_FOUND
bool FreeLibrary(Machine& machine, HMODULE module);

}  // namespace rt
