#pragma once
// The shell: which program the desktop opens a file with, and starting
// programs. Behind one interface so that tests and headless runs never start
// a real process: the desktop's side for the program, a scripted one for tests.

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
// entry's Exec line from the application folders.
class DesktopShell : public ShellService {
 public:
  // Runs a query program and gives what it printed, or nothing when it failed.
  using QueryRunner = std::function<std::optional<std::string>(const std::vector<std::string>& argv)>;

  DesktopShell();
  DesktopShell(QueryRunner runQuery, std::vector<std::string> applicationDirs);

  bool FindExecutable(const std::string& file, std::string& program) override;
  bool ShellExecute(const std::string& program, const std::string& parameter) override;
  bool StartProgram(const std::string& path) override;

 private:
  std::optional<std::string> AskDefault(const std::vector<std::string>& argv);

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

// Runs argv and collects its standard output (up to 64 KiB); nothing when it
// could not run or ended with an error.
std::optional<std::string> RunAndRead(const std::vector<std::string>& argv);

}  // namespace rt
