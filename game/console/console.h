#pragma once
// The headless console: the real game without a window, driven by commands
// read one a line, answering in lines of JSON. Tests, benchmarks and bug
// reports drive the game through it.

#include <deque>
#include <iosfwd>
#include <string>
#include <vector>

#include "game/model/zarvo_form.h"
#include "runtime/forms/message_box.h"

// Message boxes of a headless run: answered from a queue; a box with no
// suitable queued answer gets its default button and is marked unexpected.
class ConsoleMessageBoxes : public rt::MessageBoxService {
 public:
  struct Shown {
    rt::MessageBoxRequest request;
    rt::MsgResult answer;
    bool unexpected;
  };

  void Queue(rt::MsgResult answer) { answers_.push_back(answer); }
  rt::MsgResult Show(const rt::MessageBoxRequest& request) override;
  // The boxes shown since the last call.
  std::vector<Shown> TakeShown();

 private:
  std::deque<rt::MsgResult> answers_;
  std::vector<Shown> shown_;
};

class Console {
 public:
  Console(ZarvoForm1& form, ConsoleMessageBoxes& boxes, std::ostream& out);

  // Runs one command line; false once the console is done (quit, or the game ended).
  bool Execute(const std::string& line);
  // Runs every line of `in`; the exit status of the run.
  int Run(std::istream& in);

 private:
  void Run(const std::string& command, const std::vector<std::string>& args);
  void MoveToCountry(const std::string& arg);
  void Press(const std::string& name);

  ZarvoForm1& form_;
  ConsoleMessageBoxes& boxes_;
  std::ostream& out_;
  bool done_ = false;
};

// The whole game as one JSON line, as the `state` command prints it.
std::string StateJson(ZarvoForm1& form, const std::vector<ConsoleMessageBoxes::Shown>& messages);
