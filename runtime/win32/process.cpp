/*
 * Turns a Windows command line into a host process, waits for it or reaps it, and wraps dlopen for
 * libraries. CreateProcess calls Spawn, which splits the line, maps the program, drive-path
 * arguments and working directory to host paths and starts the child; WinExec builds on
 * CreateProcess. Failures are reported through the machine's last error. A process started by
 * CreateProcess needs WaitForProcess, or it stays a zombie once it ends.
 */
#include "runtime/win32/process.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>
#include <thread>

#include "runtime/win32/child_signals.h"
#include "runtime/win32/win_path.h"

extern char** environ;

namespace rt {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// OR with 0x20 lowers an ASCII letter, so C and c both pass. "C:" and "C:file" do not, as they
// lack the slash after the colon.
bool LooksLikeDrivePath(std::string_view arg) {
  return arg.size() >= 3 && ((arg[0] | 0x20) >= 'a' && (arg[0] | 0x20) <= 'z') && arg[1] == ':' &&
         (arg[2] == '\\' || arg[2] == '/');
}

// The host file of the program a command line names, as the system looks it
// up: a path through the drives, else the current, system and Windows folders,
// else the host's PATH (left to posix_spawnp).
std::optional<std::string> FindProgram(Machine& machine, const std::string& name, bool& searchPath) {
  searchPath = false;
  struct stat info {};
  std::string host;
  // A name with a slash or colon is not searched for; Spawn checks whether the file exists.
  if (name.find_first_of("\\/:") != std::string::npos) {
    if (!machine.ToHostPath(name, host)) return std::nullopt;
    return host;
  }
  for (const std::string& folder :
       {machine.GetCurrentDirectory(), machine.GetSystemDirectory(), machine.GetWindowsDirectory()})
    if (machine.ToHostPath(JoinPath(folder, name), host) && ::stat(host.c_str(), &info) == 0 &&
        S_ISREG(info.st_mode))
      return host;
  searchPath = true;
  return name;
}

// Gives 0 on success, an errno value when the start fails, or -1 when ToHostPath failed;
// CreateProcess relies on -1 to leave the last error alone.
int Spawn(Machine& machine, std::string_view commandLine, std::string_view workingDirectory, pid_t& pid) {
  std::vector<std::string> args = SplitCommandLine(commandLine);
  if (args.empty() || args.front().empty()) return ENOENT;
  bool searchPath = false;
  const auto program = FindProgram(machine, args.front(), searchPath);
  if (!program) return -1;
  args.front() = *program;
  for (std::size_t i = 1; i < args.size(); ++i) {
    std::string host;
    if (LooksLikeDrivePath(args[i]) && machine.ToHostPath(args[i], host)) args[i] = host;
  }
  std::string directory;
  if (!machine.ToHostPath(workingDirectory.empty() ? machine.GetCurrentDirectory() : workingDirectory,
                          directory))
    return -1;
  struct stat info {};
  // A missing file or a folder gets its errno here; a name left to the PATH search has no path to
  // check yet.
  if (!searchPath) {
    if (::stat(program->c_str(), &info) != 0) return errno;
    if (S_ISDIR(info.st_mode)) return EACCES;
  }
  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attributes;
  posix_spawn_file_actions_init(&actions);
  posix_spawnattr_init(&attributes);
  // The change of folder happens in the child, so the folder of this process stays as it is.
  posix_spawn_file_actions_addchdir_np(&actions, directory.c_str());
  SetChildSignals(attributes);
  std::vector<char*> argv;
  // The pointers lead into `args`, which must not change until the spawn call returns.
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  const int result = searchPath ? posix_spawnp(&pid, argv[0], &actions, &attributes, argv.data(), environ)
                                : posix_spawn(&pid, argv[0], &actions, &attributes, argv.data(), environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  return result;
}

}  // namespace

std::vector<std::string> SplitCommandLine(std::string_view line) {
  std::vector<std::string> args;
  std::size_t i = 0;
  while (i < line.size() && IsBlank(line[i])) ++i;
  if (i >= line.size()) return args;
  // The program name: quotes group, backslashes are plain.
  std::string program;
  bool quoted = false;
  for (; i < line.size() && (quoted || !IsBlank(line[i])); ++i) {
    if (line[i] == '"')
      quoted = !quoted;
    else
      program += line[i];
  }
  args.push_back(std::move(program));
  for (;;) {
    while (i < line.size() && IsBlank(line[i])) ++i;
    if (i >= line.size()) break;
    std::string arg;
    quoted = false;
    while (i < line.size() && (quoted || !IsBlank(line[i]))) {
      if (line[i] == '\\') {
        std::size_t slashes = 0;
        while (i < line.size() && line[i] == '\\') ++slashes, ++i;
        // With three backslashes and a quote, one backslash and a literal quote are added. With
        // two, one backslash is added and the quote is left for the next pass, which toggles
        // quoting.
        if (i < line.size() && line[i] == '"') {
          arg.append(slashes / 2, '\\');
          if (slashes % 2) {
            arg += '"';
            ++i;
          }
        } else {
          arg.append(slashes, '\\');
        }
        continue;
      }
      if (line[i] == '"') {
        if (quoted && i + 1 < line.size() && line[i + 1] == '"') {
          arg += '"';
          i += 2;
          continue;
        }
        quoted = !quoted;
        ++i;
        continue;
      }
      arg += line[i++];
    }
    // Also reached with empty text, so a bare "" gives an empty argument.
    args.push_back(std::move(arg));
  }
  return args;
}

std::string JoinCommandLine(const std::vector<std::string>& args) {
  std::string line;
  for (std::size_t n = 0; n < args.size(); ++n) {
    const std::string& arg = args[n];
    if (n) line += ' ';
    if (n == 0) {
      // The program name is only wrapped, never escaped, because SplitCommandLine takes its
      // backslashes as plain.
      line += arg.find_first_of(" \t") == std::string::npos && !arg.empty() ? arg : "\"" + arg + "\"";
      continue;
    }
    line +=
        !arg.empty() && arg.find_first_of(" \t\"") == std::string::npos ? arg : QuoteCommandLineArgument(arg);
  }
  return line;
}

std::string QuoteCommandLineArgument(std::string_view arg) {
  std::string quoted = "\"";
  std::size_t slashes = 0;
  for (const char c : arg) {
    if (c == '\\') {
      ++slashes;
      continue;
    }
    // Backslashes double only before a quote: a\"b becomes a\\\"b, while the one in C:\x stays
    // single.
    quoted.append(c == '"' ? slashes * 2 + 1 : slashes, '\\');
    slashes = 0;
    quoted += c;
  }
  // Doubled so that a trailing backslash does not escape the closing quote.
  quoted.append(slashes * 2, '\\');
  return quoted + '"';
}

bool CreateProcess(Machine& machine, std::string_view commandLine, std::string_view workingDirectory,
                   ProcessInformation& process) {
  pid_t pid = 0;
  const int result = Spawn(machine, commandLine, workingDirectory, pid);
  if (result == -1) return false;  // the machine has said why
  if (result != 0) {
    machine.SetLastError(ErrorFromErrno(result));
    return false;
  }
  process = {pid, true};
  machine.SetLastError(ERROR_SUCCESS);
  return true;
}

DWORD WaitForProcess(ProcessInformation& process, const std::function<void()>& dispatch) {
  // A process already waited for is not waited for again, as its id may belong to another process
  // by now.
  if (!process.running) return 0;
  const int pidfd = static_cast<int>(::syscall(SYS_pidfd_open, process.process, 0));
  int status = 0;
  for (;;) {
    const pid_t done = ::waitpid(process.process, &status, WNOHANG);
    if (done == process.process || (done < 0 && errno != EINTR)) break;
    if (dispatch) dispatch();
    // Wakes when the process ends, and after 50 ms at the latest so that `dispatch` runs again.
    // Without a pidfd the loop keeps asking waitpid.
    if (pidfd >= 0) {
      pollfd ready{pidfd, POLLIN, 0};
      ::poll(&ready, 1, 50);
    } else {
      std::this_thread::yield();
    }
  }
  if (pidfd >= 0) ::close(pidfd);
  process.running = false;
  // A process ended by signal 9 gives 128 + 9 = 137, as a shell reports it.
  if (WIFEXITED(status)) return static_cast<DWORD>(WEXITSTATUS(status));
  return WIFSIGNALED(status) ? 128u + static_cast<DWORD>(WTERMSIG(status)) : 0u;
}

std::uint32_t WinExec(Machine& machine, std::string_view commandLine) {
  ProcessInformation process;
  if (!CreateProcess(machine, commandLine, {}, process)) {
    const DWORD error = machine.GetLastError();
    // Results above 31 mean success, so a larger error code is folded to 2.
    return error > 31 ? 2u : error;
  }
  const pid_t pid = process.process;
  // Waiting on a thread of its own keeps the ended child from staying a zombie while the caller
  // goes on.
  std::thread([pid] { ::waitpid(pid, nullptr, 0); }).detach();
  return 33;
}

HMODULE LoadLibrary(Machine& machine, std::string_view path) {
  std::string host;
  if (!machine.ToHostPath(path, host)) return nullptr;
  struct stat info {};
  if (::stat(host.c_str(), &info) != 0) {
    machine.SetLastError(ERROR_MOD_NOT_FOUND);
    return nullptr;
  }
  // A path with a slash: dlopen searches nothing else.
  HMODULE module = ::dlopen(host.c_str(), RTLD_NOW | RTLD_LOCAL);
  machine.SetLastError(module ? ERROR_SUCCESS : ERROR_BAD_EXE_FORMAT);
  return module;
}

void* GetProcAddress(Machine& machine, HMODULE module, const char* name) {
  if (!module || !name) {
    machine.SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
  }
  void* address = ::dlsym(module, name);
  machine.SetLastError(address ? ERROR_SUCCESS : ERROR_PROC_NOT_FOUND);
  return address;
}

bool FreeLibrary(Machine& machine, HMODULE module) {
  if (!module || ::dlclose(module) != 0) {
    machine.SetLastError(ERROR_INVALID_HANDLE);
    return false;
  }
  machine.SetLastError(ERROR_SUCCESS);
  return true;
}

}  // namespace rt
