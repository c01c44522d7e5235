#pragma once
// The world, continent and army tables and the numbers they are indexed by,
// shared by the game and the world generator.
//
// Countries, continents and armies are numbered from 1; entry 0 of every
// table is unused and number 0 means "none" wherever such a number is stored.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/rules/world_record.h"
#include "runtime/raster/bitmap.h"

namespace kavlor {

using Int16 = std::int16_t;

inline constexpr int kCountries = 42;     // countries in play
inline constexpr int kCountrySlots = 50;  // records in the world data file
inline constexpr int kContinents = 6;
inline constexpr int kArmies = 6;
inline constexpr int kNeighbourSlots = 7;
inline constexpr int kBorderSlots = 5;
inline constexpr int kHandSize = 5;

// A table indexed 1 to N.
template <typename T, int N>
using OneBased = std::array<T, N + 1>;

static_assert(kNeighbourSlots == kWorldNeighbours && kCountrySlots == kWorldRecordCount,
              "the game reads the records the generator writes");

// The continents: their names, their countries, the bonus for holding one
// whole, and its border countries (rising, the list ends at the first 0).
struct Continent {
  std::string_view name;
  int first, last, bonus;
  std::array<int, kBorderSlots> borders;
};
inline constexpr std::array<Continent, kContinents> kContinentTable = {{
    {"North America", 1, 9, 5, {1, 3, 9}},
    {"South America", 10, 13, 2, {10, 12}},
    {"Europe", 14, 20, 5, {14, 18, 19, 20}},
    {"Africa", 21, 26, 3, {21, 22, 23}},
    {"Asia", 27, 38, 7, {27, 28, 30, 32, 38}},
    {"Australia", 39, 42, 2, {39}},
}};

// The armies' names and colours, Player 1 first.
struct Army {
  std::string_view name;
  rt::Color color;
};
inline constexpr std::array<Army, kArmies> kArmyTable = {{
    {"The Red Army", 0x0000FF},
    {"The Green Army", 0x00FF00},
    {"The Blue Army", 0xFFFF00},
    {"The Yellow Army", 0x00FFFF},
    {"The Purple Army", 0xFF00FF},
    {"The Grey Army", 0xC0C0C0},
}};

struct ContinentRecord {
  Int16 firstCountry = 0, lastCountry = 0;
  Int16 bonus = 0;
  std::array<Int16, kBorderSlots> borders{};  // ends at the first 0
  bool operator==(const ContinentRecord&) const = default;
};

struct ArmyRecord {
  std::string name;  // with one trailing blank, so a following word stands apart
  rt::Color color = 0;
  std::array<Int16, kHandSize> hand{};
  std::array<bool, kHandSize> handFree{};
  Int16 startCountries = 0;
  Int16 mission = 0;
  Int16 kind = 0;  // 0 human, 1 average computer, 2 smart computer, 3 expert computer
  bool operator==(const ArmyRecord&) const = default;
};

inline constexpr Int16 kHuman = 0;
inline constexpr Int16 kAverageComputer = 1;
inline constexpr Int16 kSmartComputer = 2;
inline constexpr Int16 kExpertComputer = 3;

inline constexpr rt::Color kSeaColor = 0xFF0000;
inline constexpr rt::Color kWhite = 0xFFFFFF;
inline constexpr rt::Color kBlack = 0x000000;
inline constexpr rt::Color kLightGrey = 0xC0C0C0;

// A name without its trailing blanks, as every text shows it.
inline std::string Trimmed(std::string_view name) {
  const std::size_t end = name.find_last_not_of(' ');
  return std::string(name.substr(0, end == std::string_view::npos ? 0 : end + 1));
}

}  // namespace kavlor
