// The continent and army tables built in code, and the small queries every
// rule asks of the world.

#include "game/war/war.h"

#include "runtime/forbidden.h"

namespace kavlor {

void War::InitContinents() {
  struct Row {
    Int16 first, last, bonus;
    std::array<Int16, kBorderSlots> borders;
  };
  static constexpr Row rows[kContinents] = {
      {1, 9, 5, {1, 3, 9}},               // North America
      {10, 13, 2, {10, 12}},              // South America
      {14, 20, 5, {14, 18, 19, 20}},      // Europe
      {21, 26, 3, {21, 22, 23}},          // Africa
      {27, 38, 7, {27, 28, 30, 32, 38}},  // Asia
      {39, 42, 2, {39}},                  // Australia
  };
  for (int k = 1; k <= kContinents; ++k) {
    const Row& row = rows[k - 1];
    continents[k] = {row.first, row.last, row.bonus, row.borders};
  }
  continentOrder = {6, 2, 1, 4, 3, 5};
}

void War::InitArmies() {
  static const std::pair<const char*, rt::Color> named[kArmies] = {
      {"The Red Army ", 0x000000FF},    {"The Green Army ", 0x0000FF00},  {"The Blue Army ", 0x00FFFF00},
      {"The Yellow Army ", 0x0000FFFF}, {"The Purple Army ", 0x00FF00FF}, {"The Grey Army ", 0x00C0C0C0}};
  for (int a = 1; a <= kArmies; ++a) {
    ArmyRecord& army = armies[a];
    army.name = named[a - 1].first;
    army.color = named[a - 1].second;
    army.startCountries = 7;
    army.mission = 0;
    army.kind = kHuman;
  }
  playerCount = 6;
  setValue = 4;
  cardsOpen = false;
}

bool War::AreNeighbours(Int16 a, Int16 b) const {
  for (Int16 n : world[a].neighbours) {
    if (n == 0) return false;
    if (n == b) return true;
  }
  return false;
}

bool War::BordersArmy(Int16 country, Int16 army) const {
  for (Int16 n : world[country].neighbours) {
    if (n == 0) return false;
    if (owner[n] == army) return true;
  }
  return false;
}

bool War::ArmyHoldsContinent(Int16 continent, Int16 army) const {
  const ContinentRecord& k = continents[continent];
  for (Int16 c = k.firstCountry; c <= k.lastCountry; ++c)
    if (owner[c] != army) return false;
  return true;
}

bool War::HoldsThirdContinent(Int16 k1, Int16 k2, Int16 army) const {
  for (Int16 k = 1; k <= kContinents; ++k)
    if (k != k1 && k != k2 && ArmyHoldsContinent(k, army)) return true;
  return false;
}

Int16 War::ContinentOf(Int16 country) const {
  for (Int16 k = 1; k <= kContinents; ++k)
    if (continents[k].firstCountry <= country && country <= continents[k].lastCountry) return k;
  return 0;
}

}  // namespace kavlor
