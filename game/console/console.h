#pragma once
// The headless console: the real game without a window, driven by commands
// read one a line, answering in lines of JSON. Tests, benchmarks and bug
// reports drive the game through it. The commands that know only forms come
// from the runtime's console; the game adds the map, the cards and its state.

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "game/window/zarvo_form.h"
#include "runtime/forms/console.h"

namespace kavlor {

using ConsoleMessageBoxes = rt::ConsoleMessageBoxes;

class Console {
 public:
  Console(ZarvoForm1& form, ConsoleMessageBoxes& boxes, std::ostream& out);

  // Runs one command line; false once the console is done (quit, or the game ended).
  bool Execute(const std::string& line) { return console_.Execute(line); }
  // Runs every line of `in`; the exit status of the run.
  int Run(std::istream& in);
  // The console as the window service: it answers the file dialogs.
  rt::WindowService& Windows() { return console_; }
  // More commands, tried after the game's own: true when taken (throw
  // rt::ConsoleError to refuse one).
  std::function<bool(const std::string& command, const rt::console::Args& args)> moreCommands;
  // Runs after every command.
  void SetAfterCommand(std::function<void()> hook) { console_.afterCommand = std::move(hook); }
  std::ostream& Out() { return console_.Out(); }

 private:
  bool RunGameCommand(const std::string& command, const rt::console::Args& args);
  void MoveToCountry(const std::string& arg);

  ZarvoForm1& form_;
  rt::FormConsole console_;
};

// The whole game as the `state` command prints it: an object, and one JSON line.
nlohmann::json GameStateJson(ZarvoForm1& form, const std::vector<ConsoleMessageBoxes::Shown>& messages);
std::string StateJson(ZarvoForm1& form, const std::vector<ConsoleMessageBoxes::Shown>& messages);
// A war's statistics as the `stats` command prints them: each army's battles,
// countries, card trades and dice by face, and the board at every turn.
nlohmann::json StatisticsJson(const War& war);

}  // namespace kavlor
