// The `stats` answer of the console: a war's statistics as one JSON object,
// which autoplay's lines draw on too.

#include <nlohmann/json.hpp>

#include "game/console/console.h"

#include "runtime/forbidden.h"

namespace kavlor {

namespace {

using nlohmann::json;

// Faces 1 to 6.
json Faces(const std::array<int, 7>& counts) {
  // Slot 0 is skipped, so face 1 is at index 0 and face 6 at index 5.
  return json(std::vector<int>(counts.begin() + 1, counts.end()));
}

// Drops slot 0 like Faces, but takes its length from the container, so army 1 comes first whatever
// the array's size.
template <typename Array>
json PerArmy(const Array& values) {
  return json(std::vector<int>(values.begin() + 1, values.end()));
}

}  // namespace

json StatisticsJson(const War& war) {
  json armies = json::array();
  for (int a = 1; a <= kArmies; ++a) {
    // The same index reads the statistics here and the name from the war's state, so both tables
    // must number the armies alike.
    const ArmyStatistics& s = war.Statistics().armies[a];
    armies.push_back({{"name", Trimmed(war.State().armies[a].name)},
                      {"battlesFought", s.battlesFought},
                      {"battlesWon", s.battlesWon},
                      {"countriesConquered", s.countriesConquered},
                      {"countriesLost", s.countriesLost},
                      {"setsTraded", s.setsTraded},
                      {"cardValue", s.cardValue},
                      {"attackDice", Faces(s.attackDice)},
                      {"defenceDice", Faces(s.defenceDice)}});
  }
  // An explicit array, so a war with no samples yet prints [] and not null. Samples keep the order
  // in which the war holds them.
  json board = json::array();
  for (const BoardSample& sample : war.Statistics().board)
    board.push_back({{"turn", sample.turn},
                     {"army", sample.army},
                     {"countries", PerArmy(sample.countries)},
                     {"units", PerArmy(sample.units)},
                     {"continents", PerArmy(sample.continents)}});
  return {{"armies", armies}, {"board", board}};
}

}  // namespace kavlor
