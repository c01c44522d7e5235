#include "runtime/win32/shell.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "runtime/base/ascii.h"
#include "runtime/win32/child_signals.h"
#include "runtime/win32/desktop_entry.h"

extern char** environ;

namespace rt {
namespace {

// The first entry of an answer such as "firefox.desktop\n" or "a.desktop;b.desktop".
std::string FirstId(const std::string& answer) {
  const std::size_t end = answer.find_first_of(";\r\n");
  std::string id = answer.substr(0, end);
  while (!id.empty() && std::isspace(static_cast<unsigned char>(id.back()))) id.pop_back();
  while (!id.empty() && std::isspace(static_cast<unsigned char>(id.front()))) id.erase(0, 1);
  return id;
}

// The pointers borrow the strings in args, so args must outlive the result and stay unchanged; the
// closing null marks the end for the spawn call.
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
  // Error output is dropped only when output is captured; a detached program keeps this process's
  // standard output and error.
  if (out >= 0) {
    posix_spawn_file_actions_adddup2(&actions, out, STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  }
  // With a new session the child leads its own process group, whose id equals its pid;
  // RunAllAndRead relies on that when it kills -pid.
  SetChildSignals(attributes, newSession ? POSIX_SPAWN_SETSID : 0);
  std::vector<char*> argv = ArgvOf(args);
  const int result = posix_spawnp(&pid, argv[0], &actions, &attributes, argv.data(), environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  return result;
}

// Whether `program` names something that can run: a path with a slash as it
// stands, a bare name on PATH.
bool CanRun(const std::string& program) {
  if (program.empty()) return false;
  if (program.find('/') != std::string::npos) return access(program.c_str(), X_OK) == 0;
  const char* path = std::getenv("PATH");
  std::string_view dirs = path && *path ? path : "/usr/local/bin:/usr/bin:/bin";
  while (true) {
    const std::size_t end = dirs.find(':');
    const std::string dir(dirs.substr(0, end));
    if (access(((dir.empty() ? "." : dir) + "/" + program).c_str(), X_OK) == 0) return true;
    if (end == std::string_view::npos) return false;
    dirs.remove_prefix(end + 1);
  }
}

// One command of $BROWSER as an Exec line: split at blanks as xdg-open's shell
// splits it, %s the address (else it goes last), everything else literal.
std::string ExecOfBrowserCommand(std::string_view command) {
  std::string exec;
  for (std::size_t i = 0; i < command.size(); ++i) {
    const char c = command[i];
    if (c == '%' && i + 1 < command.size() && command[i + 1] == 's') {
      exec += "%u";
      ++i;
    } else if (c == '%') {
      exec += "%%";
    } else if (c == '"' || c == '\\') {
      exec += '\\';
      exec += c;
    } else {
      exec += c;
    }
  }
  return exec;
}

// The first command of $BROWSER (a colon-separated list, as xdg-open reads
// it) whose program can run.
std::optional<std::string> BrowserFromEnvironment() {
  const char* browser = std::getenv("BROWSER");
  if (!browser) return std::nullopt;
  std::string_view list = browser;
  while (!list.empty()) {
    const std::size_t end = list.find(':');
    const std::string_view command = list.substr(0, end);
    const std::string exec = ExecOfBrowserCommand(command);
    const std::optional<std::vector<std::string>> argv = ExecArguments(exec, "");
    if (argv && CanRun(argv->front())) return exec;
    if (end == std::string_view::npos) break;
    list.remove_prefix(end + 1);
  }
  return std::nullopt;
}

}  // namespace

// True says only that the spawn worked; the program's exit status is thrown away.
bool SpawnDetached(const std::vector<std::string>& argv) {
  pid_t pid = 0;
  if (Spawn(argv, true, -1, pid) != 0) return false;
  // Reaped in the background, so that a browser that ends leaves no zombie.
  std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
  return true;
}

// Works in three passes: spawn everything, gather output and exits until all are done or time is
// up, then kill what remains and judge the exit statuses. Answer i belongs to command i.
std::vector<std::optional<std::string>> RunAllAndRead(const std::vector<std::vector<std::string>>& commands,
                                                      std::chrono::milliseconds timeout) {
  constexpr std::size_t kLimit = 64 * 1024;
  struct Query {
    pid_t pid = 0;
    int pipe = -1;  // our end, -1 once at its end
    bool running = false;
    int status = 0;
    std::string output;
  };
  std::vector<Query> queries(commands.size());
  for (std::size_t i = 0; i < commands.size(); ++i) {
    int pipeEnds[2];
    // Close-on-exec keeps both ends out of other children; the dup2 in Spawn gives this child a
    // copy without that flag.
    if (pipe2(pipeEnds, O_CLOEXEC) != 0) continue;
    Query& query = queries[i];
    const int result = Spawn(commands[i], true, pipeEnds[1], query.pid);
    // Our copy of the write end must go, or read would never report the end of the output.
    close(pipeEnds[1]);
    if (result != 0) {
      close(pipeEnds[0]);
      continue;
    }
    query.pipe = pipeEnds[0];
    query.running = true;
  }

  // One deadline serves all commands, so three slow queries cost one timeout and not three.
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    std::vector<pollfd> open;
    bool pending = false;
    for (Query& query : queries) {
      if (query.running) {
        const pid_t done = waitpid(query.pid, &query.status, WNOHANG);
        if (done == query.pid) query.running = false;
        // A failed wait gives no status; -1 does not count as a normal exit below, so the query
        // answers nothing.
        if (done < 0 && errno != EINTR) query.running = false, query.status = -1;
      }
      if (query.pipe >= 0) open.push_back({query.pipe, POLLIN, 0});
      pending = pending || query.running || query.pipe >= 0;
    }
    // A query is pending until it has exited and its pipe has ended, as either can happen first.
    if (!pending) break;
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) break;
    // A short wait when only exits are awaited: they make no noise on a pipe.
    const int wait = open.empty() ? 5 : static_cast<int>(std::min<long long>(left.count(), 50));
    if (poll(open.data(), open.size(), wait) < 0 && errno != EINTR) break;
    for (const pollfd& ready : open) {
      if (!(ready.revents & (POLLIN | POLLHUP | POLLERR))) continue;
      Query& query =
          *std::find_if(queries.begin(), queries.end(), [&](const Query& q) { return q.pipe == ready.fd; });
      char buffer[4096];
      const ssize_t n = read(query.pipe, buffer, sizeof buffer);
      if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
      if (n <= 0) {
        close(query.pipe);
        query.pipe = -1;
        continue;
      }
      // Past the limit the pipe is still read and the bytes dropped, so the child does not block
      // on a full pipe. With 65,000 bytes held and 4,096 read, 536 are appended.
      if (query.output.size() < kLimit)
        query.output.append(buffer,
                            std::min<std::size_t>(static_cast<std::size_t>(n), kLimit - query.output.size()));
    }
  }

  std::vector<std::optional<std::string>> answers(commands.size());
  for (std::size_t i = 0; i < queries.size(); ++i) {
    Query& query = queries[i];
    // Too slow: the query and whatever it started go, and it answers nothing.
    const bool late = query.running;
    // The negative pid addresses the whole group, and the wait after it reaps the killed child.
    if (query.running) {
      kill(-query.pid, SIGKILL);
      while (waitpid(query.pid, &query.status, 0) < 0 && errno == EINTR) {
      }
    } else if (query.pipe >= 0) {
      // Finished, but something it left behind holds the pipe: that goes.
      kill(-query.pid, SIGKILL);
    }
    if (query.pipe >= 0) close(query.pipe);
    // A query that got no pipe still has pid 0 and stays without an answer; one that printed
    // nothing but exited with 0 answers an empty string.
    if (query.pid != 0 && !late && WIFEXITED(query.status) && WEXITSTATUS(query.status) == 0)
      answers[i] = std::move(query.output);
  }
  return answers;
}

std::optional<std::string> RunAndRead(const std::vector<std::string>& argv,
                                      std::chrono::milliseconds timeout) {
  return RunAllAndRead({argv}, timeout).front();
}

// The lambda drops the timeout parameter that QueryRunner lacks, so the default kQueryTimeout
// applies.
DesktopShell::DesktopShell()
    : DesktopShell(
          [](const std::vector<std::vector<std::string>>& commands) { return RunAllAndRead(commands); },
          ApplicationDirs()) {}

DesktopShell::DesktopShell(QueryRunner runQuery, std::vector<std::string> applicationDirs)
    : runQuery_(std::move(runQuery)), applicationDirs_(std::move(applicationDirs)) {}

std::optional<std::string> DesktopShell::ExecOfAnswer(const std::optional<std::string>& answer) {
  if (!answer) return std::nullopt;
  const std::optional<std::string> entry = FindDesktopEntry(FirstId(*answer), applicationDirs_);
  if (!entry) return std::nullopt;
  return DesktopEntryExec(*entry);
}

bool DesktopShell::FindExecutable(const std::string& file, std::string& program) {
  std::vector<std::vector<std::string>> queries;
  const std::string extension = AsciiLower(std::filesystem::path(file).extension().string());
  if (extension == ".htm" || extension == ".html") {
    // A web page goes to the web browser; the page need not exist to tell.
    queries = {{"xdg-settings", "get", "default-web-browser"},
               {"xdg-mime", "query", "default", "x-scheme-handler/http"},
               {"xdg-mime", "query", "default", "text/html"}};
  } else {
    const std::optional<std::string> type = runQuery_({{"xdg-mime", "query", "filetype", file}}).front();
    if (!type || FirstId(*type).empty()) return false;
    queries = {{"xdg-mime", "query", "default", FirstId(*type)}};
  }
  // Asked all at once; the first in this order that names a program wins.
  const std::vector<std::optional<std::string>> answers = runQuery_(queries);
  for (const std::optional<std::string>& answer : answers) {
    if (std::optional<std::string> exec = ExecOfAnswer(answer); exec && !exec->empty()) {
      program = *exec;
      return true;
    }
  }
  // Without a default browser xdg-open turns to $BROWSER; so do we.
  if (extension == ".htm" || extension == ".html") {
    if (std::optional<std::string> exec = BrowserFromEnvironment()) {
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

// The path is a single argv element, so spaces do not split it; without a slash it is searched on
// PATH.
bool DesktopShell::StartProgram(const std::string& path) { return SpawnDetached({path}); }

bool ScriptedShell::FindExecutable(const std::string& file, std::string& program) {
  // Recorded before onCall runs, so the call is kept even when the hook throws.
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
