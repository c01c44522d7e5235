#pragma once
// An X server of the test's own (Xvfb, on the first free display) for the
// programs a test starts with windows, and real input through it (xdotool):
// what a user at a desktop does, without a window manager.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

class XServer {
 public:
  XServer() {
    int ready[2];
    if (pipe(ready) != 0) throw std::runtime_error("no pipe for Xvfb");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, ready[1], 3);
    posix_spawn_file_actions_addclose(&actions, ready[0]);
    // Xvfb writes the display it took to descriptor 3 once it accepts clients.
    const char* argv[] = {"Xvfb",        "-displayfd", "3",   "-screen", "0",
                          "1024x768x24", "-nolisten",  "tcp", nullptr};
    const int error = posix_spawnp(&pid_, argv[0], &actions, nullptr, const_cast<char**>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(ready[1]);
    std::string number;
    char c;
    while (error == 0 && read(ready[0], &c, 1) == 1 && c != '\n') number += c;
    close(ready[0]);
    if (error != 0 || number.empty()) throw std::runtime_error("Xvfb did not start");
    display_ = ":" + number;
  }
  ~XServer() {
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
  XServer(const XServer&) = delete;
  XServer& operator=(const XServer&) = delete;

  const std::string& Display() const { return display_; }

  // The environment of a program shown on this server: the test's own, with
  // DISPLAY set and no platform forced.
  std::vector<std::string> Environment() const {
    std::vector<std::string> env;
    for (char** entry = environ; *entry; ++entry) {
      const std::string text = *entry;
      if (!text.starts_with("DISPLAY=") && !text.starts_with("QT_QPA_PLATFORM=")) env.push_back(text);
    }
    env.push_back("DISPLAY=" + display_);
    return env;
  }

  // Starts a program on this server, its output to `log`.
  pid_t Start(const std::vector<std::string>& args, const std::string& log) const {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_APPEND,
                                     0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    std::vector<char*> argv, envp;
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    const std::vector<std::string> env = Environment();
    for (const std::string& entry : env) envp.push_back(const_cast<char*>(entry.c_str()));
    envp.push_back(nullptr);
    pid_t child = 0;
    const int error = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return error == 0 ? child : -1;
  }

  // A mapped window titled exactly `title` other than `other`, once there is
  // one (xdotool waits for it); empty when none came within a minute.
  std::string Window(const std::string& title, const std::string& other = "") const {
    for (int tries = 0; tries < 1000; ++tries) {
      const std::string found = Xdotool("search --sync --onlyvisible --name '^" + title + "$'");
      std::istringstream ids(found);
      bool any = false;
      for (std::string id; std::getline(ids, id);) {
        any = true;
        if (id != other) return id;
      }
      if (!any) return {};
    }
    return {};
  }

  // A key pressed and released with the window focused, as on the keyboard.
  bool Key(const std::string& window, const std::string& key) const {
    return !window.empty() &&
           std::system(
               ("DISPLAY=" + display_ + " xdotool windowfocus --sync " + window + " key " + key).c_str()) ==
               0;
  }

  // The screen as a PNG (ImageMagick's import).
  bool Screenshot(const std::string& path) const {
    return std::system(("DISPLAY=" + display_ + " import -window root '" + path + "'").c_str()) == 0;
  }

 private:
  std::string Xdotool(const std::string& command) const {
    std::string out;
    if (std::FILE* pipe = popen(("DISPLAY=" + display_ + " timeout 60 xdotool " + command).c_str(), "r")) {
      char buffer[256];
      while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
      pclose(pipe);
    }
    return out;
  }

  pid_t pid_ = -1;
  std::string display_;
};

// The exit status of a program started by XServer::Start; -1 when it did not end normally.
inline int WaitForExit(pid_t child) {
  int status = 0;
  if (child <= 0 || waitpid(child, &status, 0) != child) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
