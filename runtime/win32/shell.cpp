#include "runtime/win32/shell.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <filesystem>
#include <thread>

#include "runtime/win32/desktop_entry.h"

extern char** environ;

namespace rt {
namespace {

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// The first entry of an answer such as "firefox.desktop\n" or "a.desktop;b.desktop".
std::string FirstId(const std::string& answer) {
  const std::size_t end = answer.find_first_of(";\r\n");
  std::string id = answer.substr(0, end);
  while (!id.empty() && std::isspace(static_cast<unsigned char>(id.back()))) id.pop_back();
  while (!id.empty() && std::isspace(static_cast<unsigned char>(id.front()))) id.erase(0, 1);
  return id;
}

std::vector<char*> ArgvOf(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  return argv;
}

// Spawns argv with standard input from /dev/null and, when `out` is a
// descriptor, standard output into it; 0 or an errno value.
int Spawn(const std::vector<std::string>& args, bool newSession, int out, pid_t& pid) {
  if (args.empty() || args.front().empty()) return ENOENT;
  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attributes;
  posix_spawn_file_actions_init(&actions);
  posix_spawnattr_init(&attributes);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  if (out >= 0) {
    posix_spawn_file_actions_adddup2(&actions, out, STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  }
  sigset_t none, defaults;
  sigemptyset(&none);
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  sigaddset(&defaults, SIGCHLD);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  short flags = POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF;
  if (newSession) flags |= POSIX_SPAWN_SETSID;
  posix_spawnattr_setflags(&attributes, flags);
  std::vector<char*> argv = ArgvOf(args);
  const int result = posix_spawnp(&pid, argv[0], &actions, &attributes, argv.data(), environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  return result;
}

}  // namespace

bool SpawnDetached(const std::vector<std::string>& argv) {
  pid_t pid = 0;
  if (Spawn(argv, true, -1, pid) != 0) return false;
  // Reaped in the background, so that a browser that ends leaves no zombie.
  std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
  return true;
}

std::optional<std::string> RunAndRead(const std::vector<std::string>& argv) {
  int pipeEnds[2];
  if (pipe2(pipeEnds, O_CLOEXEC) != 0) return std::nullopt;
  pid_t pid = 0;
  const int result = Spawn(argv, false, pipeEnds[1], pid);
  close(pipeEnds[1]);
  if (result != 0) {
    close(pipeEnds[0]);
    return std::nullopt;
  }
  constexpr std::size_t kLimit = 64 * 1024;
  std::string output;
  char buffer[4096];
  for (;;) {
    const ssize_t n = read(pipeEnds[0], buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    if (output.size() < kLimit) output.append(buffer, std::min<std::size_t>(n, kLimit - output.size()));
  }
  close(pipeEnds[0]);
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return output;
}

DesktopShell::DesktopShell() : DesktopShell(RunAndRead, ApplicationDirs()) {}

DesktopShell::DesktopShell(QueryRunner runQuery, std::vector<std::string> applicationDirs)
    : runQuery_(std::move(runQuery)), applicationDirs_(std::move(applicationDirs)) {}

std::optional<std::string> DesktopShell::AskDefault(const std::vector<std::string>& argv) {
  const std::optional<std::string> answer = runQuery_(argv);
  if (!answer) return std::nullopt;
  const std::optional<std::string> entry = FindDesktopEntry(FirstId(*answer), applicationDirs_);
  if (!entry) return std::nullopt;
  return DesktopEntryExec(*entry);
}

bool DesktopShell::FindExecutable(const std::string& file, std::string& program) {
  std::vector<std::vector<std::string>> queries;
  const std::string extension = Lower(std::filesystem::path(file).extension().string());
  if (extension == ".htm" || extension == ".html") {
    // A web page goes to the web browser; the page need not exist to tell.
    queries = {{"xdg-settings", "get", "default-web-browser"},
               {"xdg-mime", "query", "default", "x-scheme-handler/http"},
               {"xdg-mime", "query", "default", "text/html"}};
  } else {
    const std::optional<std::string> type = runQuery_({"xdg-mime", "query", "filetype", file});
    if (!type || FirstId(*type).empty()) return false;
    queries = {{"xdg-mime", "query", "default", FirstId(*type)}};
  }
  for (const auto& query : queries) {
    if (std::optional<std::string> exec = AskDefault(query); exec && !exec->empty()) {
      program = *exec;
      return true;
    }
  }
  return false;
}

bool DesktopShell::ShellExecute(const std::string& program, const std::string& parameter) {
  const std::optional<std::vector<std::string>> argv = ExecArguments(program, parameter);
  return argv && SpawnDetached(*argv);
}

bool DesktopShell::StartProgram(const std::string& path) { return SpawnDetached({path}); }

bool ScriptedShell::FindExecutable(const std::string& file, std::string& program) {
  calls.push_back({"FindExecutable", file, {}});
  if (onCall) onCall(calls.back());
  if (!associatedProgram) return false;
  program = *associatedProgram;
  return true;
}

bool ScriptedShell::ShellExecute(const std::string& program, const std::string& parameter) {
  calls.push_back({"ShellExecute", program, parameter});
  if (onCall) onCall(calls.back());
  return startSucceeds;
}

bool ScriptedShell::StartProgram(const std::string& path) {
  calls.push_back({"StartProgram", path, {}});
  if (onCall) onCall(calls.back());
  return startSucceeds;
}

}  // namespace rt
