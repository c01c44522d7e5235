// The continent and army tables built in code, and the small queries every
// rule asks of the world.

#include "game/war/war.h"
#include "runtime/base/translation.h"

#include "runtime/forbidden.h"

namespace kavlor {

// Fills the continent and army records from the constant tables and answers questions about who
// holds what. Records count from 1 and table rows from 0, hence the k - 1. The continent queries
// read the ranges set here, so this must run before them. SampleBoard builds on those queries to
// add one row to the statistics.
void War::InitContinents() {
  for (int k = 1; k <= kContinents; ++k) {
    const Continent& row = kContinentTable[k - 1];
    ContinentRecord& continent = continents[k];
    continent.firstCountry = static_cast<Int16>(row.first);
    continent.lastCountry = static_cast<Int16>(row.last);
    continent.bonus = static_cast<Int16>(row.bonus);
    for (int b = 0; b < kBorderSlots; ++b) continent.borders[b] = static_cast<Int16>(row.borders[b]);
  }
  continentOrder = {6, 2, 1, 4, 3, 5};
}

// Sets every army to the same defaults, human and without a mission. The name gets a trailing
// space here.
void War::InitArmies() {
  for (int a = 1; a <= kArmies; ++a) {
    ArmyRecord& army = armies[a];
    army.name = rt::Tr(kArmyTable[a - 1].name) + " ";
    army.color = kArmyTable[a - 1].color;
    army.startCountries = 7;
    army.mission = 0;
    army.kind = kHuman;
  }
  playerCount = 6;
  setValue = 4;
  cardsOpen = false;
}

// A zero ends a neighbour list, so the search stops there. Only the list of a is read.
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

// Countries of a continent are numbered in one unbroken run, both ends included.
bool War::ArmyHoldsContinent(Int16 continent, Int16 army) const {
  const ContinentRecord& k = continents[continent];
  for (Int16 c = k.firstCountry; c <= k.lastCountry; ++c)
    if (owner[c] != army) return false;
  return true;
}

// Passing 0 for k1 or k2 leaves out no continent, as the count starts at 1.
bool War::HoldsThirdContinent(Int16 k1, Int16 k2, Int16 army) const {
  for (Int16 k = 1; k <= kContinents; ++k)
    if (k != k1 && k != k2 && ArmyHoldsContinent(k, army)) return true;
  return false;
}

// Gives 0 for a country within no continent's range.
Int16 War::ContinentOf(Int16 country) const {
  for (Int16 k = 1; k <= kContinents; ++k)
    if (continents[k].firstCountry <= country && country <= continents[k].lastCountry) return k;
  return 0;
}

void War::SampleBoard(bool turnBegins) {
  BoardSample sample;
  const int last = statistics.board.empty() ? 0 : statistics.board.back().turn;
  // The first sample of a war's statistics gets turn 1 if a turn begins. Later samples within that
  // turn repeat its number.
  sample.turn = turnBegins ? last + 1 : last;
  sample.army = currentArmy;
  for (Int16 c = 1; c <= kCountries; ++c) {
    const Int16 army = owner[c];
    // An owner outside the armies' range would index past the sample's arrays.
    if (army < 1 || army > kArmies) continue;
    ++sample.countries[army];
    sample.units[army] = static_cast<Int16>(sample.units[army] + units[c]);
  }
  for (Int16 k = 1; k <= kContinents; ++k)
    for (Int16 army = 1; army <= kArmies; ++army)
      if (ArmyHoldsContinent(k, army)) ++sample.continents[army];
  statistics.board.push_back(sample);
}

}  // namespace kavlor
