#pragma once
// The shell: which program the desktop opens a file with, and starting
// programs. Behind one interface so that tests and headless runs never start
// a real process: the desktop's side for the program, a scripted one for tests.

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace rt {

class ShellService {
 public:
  virtual ~ShellService() = default;

  // The program the desktop opens `file` with, as the command line of its
  // desktop entry (quoting and field codes as there); false when there is none.
  virtual bool FindExecutable(const std::string& file, std::string& program) = 0;

  // Starts `program` (a command line as FindExecutable gives it) with
  // `parameter` as one argument, detached and without a shell, so that nothing
  // in the parameter can change the command. False when it could not start.
  virtual bool ShellExecute(const std::string& program, const std::string& parameter) = 0;

  // Starts the program file `path` without arguments, in a normal window.
  virtual bool StartProgram(const std::string& path) = 0;
};

// The desktop's associations, found as the desktop finds them: the default web
// browser for a web page (xdg-settings, then xdg-mime for http and text/html),
// the default application of the file's type for anything else; then the
// entry's Exec line from the application folders. A web page with no default
// browser goes, as xdg-open sends it, to the first command of $BROWSER (a list
// split at colons, %s standing for the address) whose program can run. The queries of one step run
// at once and are bounded in time, so the window that asks never hangs on a
// slow desktop.
class DesktopShell : public ShellService {
 public:
  // Runs query programs at once and gives what each printed, or nothing for
  // one that failed or took too long.
  using QueryRunner = std::function<std::vector<std::optional<std::string>>(
      const std::vector<std::vector<std::string>>& commands)>;

  DesktopShell();
  DesktopShell(QueryRunner runQuery, std::vector<std::string> applicationDirs);

  bool FindExecutable(const std::string& file, std::string& program) override;
  bool ShellExecute(const std::string& program, const std::string& parameter) override;
  bool StartProgram(const std::string& path) override;

 private:
  std::optional<std::string> ExecOfAnswer(const std::optional<std::string>& answer);

  QueryRunner runQuery_;
  std::vector<std::string> applicationDirs_;
};

// Records every call and answers as told.
class ScriptedShell : public ShellService {
 public:
  struct Call {
    std::string operation;  // "FindExecutable", "ShellExecute" or "StartProgram"
    std::string program;    // the file asked about, or the program started
    std::string parameter;
    bool operator==(const Call&) const = default;
  };

  bool FindExecutable(const std::string& file, std::string& program) override;
  bool ShellExecute(const std::string& program, const std::string& parameter) override;
  bool StartProgram(const std::string& path) override;

  std::optional<std::string> associatedProgram;  // what FindExecutable finds; nothing: no association
  bool startSucceeds = true;
  std::function<void(const Call&)> onCall;  // runs before each call answers (a test may throw from it)
  std::vector<Call> calls;
};

// Starts argv[0] (searched on PATH) with the arguments, in a session of its own
// with standard input from /dev/null; nobody waits for it. False when it could
// not be started.
bool SpawnDetached(const std::vector<std::string>& argv);

// How long the desktop's queries may take before they are given up.
inline constexpr std::chrono::milliseconds kQueryTimeout{1000};

// Runs every command at once, each in a session of its own, and collects what
// each printed (up to 64 KiB). Nothing for a command that could not run, ended
// with an error or had not finished within `timeout` (it is killed with all it
// started).
std::vector<std::optional<std::string>> RunAllAndRead(const std::vector<std::vector<std::string>>& commands,
                                                      std::chrono::milliseconds timeout = kQueryTimeout);
std::optional<std::string> RunAndRead(const std::vector<std::string>& argv,
                                      std::chrono::milliseconds timeout = kQueryTimeout);

}  // namespace rt
