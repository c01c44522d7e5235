#pragma once
// The commands a player gives a war from a screen, in one table that every
// sender and receiver walks: the window wires its controls from it, the
// console's words and the network's messages are its names and fields, and
// the war checks the button rule in its column. A new command is a row here
// and a member of War.
//
// At the war's own screen the war takes the commands itself (WarCommands); a
// screen that follows a war hosted elsewhere sends them there instead, and
// the host lets its own screen act only in its own players' turns.

#include <array>
#include <cstdint>
#include <string_view>

#include "game/war/command.h"
#include "game/war/war.h"

namespace kavlor {

struct CommandRow {
  CommandKind kind;
  // The command's word: the console's (click, dblclick, cards) and the
  // network message's "type".
  std::string_view name;
  // The control of the window that gives it; the console presses a button by
  // this name.
  std::string_view control;
  // The argument's field in a network message (empty: none), its range, and
  // the values within the range that it may take (null: all).
  std::string_view field;
  std::int32_t least = 0, most = 0;
  bool (*takes)(std::int64_t) = nullptr;
  std::string_view refusal;  // what a value out of the range or not taken is told
  // The button that must be usable for the command (null: the map, the card
  // box and the transfer panel are never greyed), and whether it is hidden,
  // rather than greyed, while it may not be pressed.
  bool ScreenState::Buttons::*button = nullptr;
  bool hides = false;
  void (*give)(War&, std::int32_t) = nullptr;
};

const std::array<CommandRow, 9>& CommandTable();
const CommandRow& RowOf(CommandKind kind);
// The row of a command word; null for a word that is no command.
const CommandRow* FindCommand(std::string_view name);

class Commands {
 public:
  virtual ~Commands() = default;
  virtual void Give(const Command& command) = 0;
  // Whether `army` is played at this screen, so that its hidden things (its
  // cards, its mission) may be shown here.
  virtual bool PlaysHere(Int16 army) const {
    (void)army;
    return true;
  }
};

// A war taking its commands itself, when the screen may act.
class WarCommands : public Commands {
 public:
  explicit WarCommands(War& war) : war_(war) {}
  void Give(const Command& command) override {
    if (MayAct()) war_.Give(command);
  }

 protected:
  // Whether this screen may act in the turn as it stands: at the war's own
  // screen always, at a host's only in the turns of the armies played there.
  virtual bool MayAct() const { return true; }

 private:
  War& war_;
};

}  // namespace kavlor
