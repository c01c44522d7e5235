#pragma once
// A command a player gives a war from a screen, as a value: what is pressed
// or clicked, and the one number that goes with it. commands.h has the table
// that names, checks and carries each kind.

#include <cstdint>

namespace kavlor {

enum class CommandKind : std::uint8_t {
  ClickMap,        // on a country (0: on no country)
  DoubleClickMap,  // the same, the second click of a pair
  Attack,
  Move,
  Pass,
  PickRate,    // a rate of the transfer panel
  ClickCards,  // on the card box, x pixels from its left
  Exchange,
  CancelCards,
};

struct Command {
  CommandKind kind = CommandKind::ClickMap;
  std::int32_t argument = 0;  // the country, the rate or the x; 0 for a button
  bool operator==(const Command&) const = default;
};

}  // namespace kavlor
