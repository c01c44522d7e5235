#pragma once
// What a war's statistics count: for each army its battles, the countries it
// took and lost, the card sets it traded and every die it threw, face by face;
// and how the board stood (countries, units and continents of every army) at
// the start of every turn and at the victory. Counting never draws a random
// number or changes the war.

#include <array>
#include <vector>

#include "game/rules/tables.h"

namespace kavlor {

struct ArmyStatistics {
  int battlesFought = 0;       // attacks on a country that came to dice
  int battlesWon = 0;          // of those, the country taken
  int countriesConquered = 0;  // taken from another army
  int countriesLost = 0;       // taken by another army
  int setsTraded = 0;
  int cardValue = 0;                // the units the traded sets gave
  std::array<int, 7> attackDice{};  // [face]: how often it came up, 1 to 6
  std::array<int, 7> defenceDice{};
  bool operator==(const ArmyStatistics&) const = default;
};

// The board at a moment of the war, army by army ([0] unused).
struct BoardSample {
  int turn = 0;    // the turn that begins (1 the first); the last turn at the victory
  Int16 army = 0;  // the army on turn
  std::array<Int16, kArmies + 1> countries{}, units{}, continents{};
  bool operator==(const BoardSample&) const = default;
};

struct WarStatistics {
  OneBased<ArmyStatistics, kArmies> armies;
  std::vector<BoardSample> board;
  Int16 battleFor = 0;  // the country the battle under way is fought for; 0 none
  bool operator==(const WarStatistics&) const = default;
};

}  // namespace kavlor
