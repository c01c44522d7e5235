#pragma once
// What a war read from a file must be before it is taken up: every number
// that indexes a table within its table, every code one the rules know, and
// the board a war's board can be.

#include <stdexcept>

#include "game/war/war.h"

namespace kavlor {

// A war file's contents that no war could have written.
class DamagedWar : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Throws DamagedWar for the first thing in `war` (and in its timers'
// intervals) that a war never holds; hidden cards only when `hiddenCards`.
void CheckSavedWar(const WarData& war, const WarStatistics& statistics, int timer1Interval,
                   int timer2Interval, bool hiddenCards = false);

}  // namespace kavlor
