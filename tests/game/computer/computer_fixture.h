#pragma once
// A board laid out by hand for the computer players: every country belongs to
// the Green Army with 3 units (an average of 3, so the reference size is 21
// with fixed cards) until a test says otherwise, and the smart Red Army has
// the turn. The driver's steps are run by calling the tick directly.

#include <numeric>

#include "game/computer/computer.h"
#include "tests/game/game_fixture.h"
#include "tests/game/war_edit.h"

using namespace kavlor;

class ComputerTest : public GameTest {
 protected:
  void SetUp() override {
    Start();
    for (Int16 k = 1; k <= kArmies; ++k) test::Edit(form.war)->armies[k].kind = kSmartComputer;
    for (Int16 c = 1; c <= kCountries; ++c) Set(c, 2, 3);
    test::Edit(form.war)->currentArmy = 1;
    test::Edit(form.war)->unitsToPlace = 0;
    test::Edit(form.war)->gameState = stIdle;
  }
  void Set(Int16 country, Int16 army, Int16 count) {
    test::Edit war(form.war);
    war->owner[country] = army;
    war->units[country] = count;
    war->countryColor[country] = war->armies[army].color;
  }
  void Own(std::initializer_list<Int16> countries, Int16 count = 3) {
    for (Int16 c : countries) Set(c, 1, count);
  }
  int Total() const {
    return std::accumulate(form.war.State().units.begin() + 1,
                           form.war.State().units.begin() + 1 + kCountries, 0);
  }
  // Puts the rest of `total` units on Malagor (26), far from every test's front.
  void Balance(int total = 126) {
    test::Edit(form.war)->units[26] = 0;
    test::Edit(form.war)->units[26] = static_cast<Int16>(total - Total());
  }
  void Tick() { Computer(form.war).Tick(); }
  // The Red Army's turn begins as a computer player's: its card check, and Timer2 on.
  void BeginTurn() { form.war.HandToComputer(1); }
  // r that makes a random pick among 1 to n, CInt(r * (n - 1) + 1), come out as `value`.
  static double Pick(int value, int n) { return value == n ? 0.9999 : (value - 1.0) / (n - 1); }
  void Queue(std::initializer_list<double> values) {
    for (double r : values) random.Queue(r);
  }
};
