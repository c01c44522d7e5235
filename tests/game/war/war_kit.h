#pragma once
// What the tests of a bare war share: the world the build drew, the attack a
// simple player would choose, and a scripted player.

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "game/art/art.h"
#include "game/war/war.h"
#include "runtime/base/clock.h"

namespace kavlor::test {

inline const WorldTable& BuildWorld() {
  static const WorldTable world = [] {
    const auto [mapWidth, mapHeight] = art::Size(art::kMap);
    const auto [maskWidth, maskHeight] = art::Size(art::kMask);
    return ReadWorldFile(std::string(KAVLOR_BUILD_DIR) + "/" + kWorldFileName,
                         {mapWidth, mapHeight, maskWidth, maskHeight});
  }();
  return world;
}

// The attack with the largest margin: from an own country of two or more
// units into a neighbour it outnumbers. {0, 0} when there is none.
inline std::pair<Int16, Int16> BestAttack(const War& war) {
  std::pair<Int16, Int16> best{0, 0};
  int margin = 0;
  for (Int16 from = 1; from <= kCountries; ++from) {
    if (war.State().owner[from] != war.State().currentArmy || war.State().units[from] < 2) continue;
    for (Int16 to : war.State().world[from].neighbours) {
      if (to == 0) break;
      if (war.State().owner[to] == war.State().currentArmy) continue;
      if (const int m = war.State().units[from] - war.State().units[to]; m > margin) {
        margin = m;
        best = {from, to};
      }
    }
  }
  return best;
}

// What a human does in one go: a click, a press, or waiting for the next tick.
struct Action {
  enum class Kind { Wait, Click, DoubleClick, Attack, Move, Pass, Rate, Cards, Exchange, CancelCards };
  Kind kind = Kind::Wait;
  int value = 0;  // the country, the rate or the card box's x
};

inline Int16 AnyCountry(std::mt19937& chooser) { return static_cast<Int16>(chooser() % kCountries + 1); }

inline Int16 OwnCountry(const War& war, std::mt19937& chooser) {
  for (int tries = 0; tries < 200; ++tries)
    if (const Int16 c = AnyCountry(chooser); war.State().owner[c] == war.State().currentArmy) return c;
  return AnyCountry(chooser);
}

// One step of a war, chosen by `chooser` alone from what the war shows: a
// human on turn clicks, presses or waits; otherwise the clock moves on to the
// next tick (`due`). Nothing when nothing is left to happen.
inline std::vector<Action> ChooseStep(const War& war, std::optional<std::int64_t> due, std::mt19937 chooser) {
  using K = Action::Kind;
  const bool humanActs =
      war.State().gameState != stSetup && war.State().armies[war.State().currentArmy].kind == kHuman;
  const bool waits = war.State().gameState == stAutoBattle ? chooser() % 5 != 0 : chooser() % 5 == 0;
  if (!humanActs || (due && waits)) {
    if (!due) return {};
    return {{K::Wait}};
  }
  const unsigned roll = chooser() % 100;
  switch (war.State().gameState) {
    case stPlacing:
      if (roll < 15) return {{K::Cards, static_cast<int>(chooser() % 240)}};
      if (roll < 25) return {{K::Rate, kTransferRates[chooser() % kTransferRates.size()]}};
      return {{K::Click, OwnCountry(war, chooser)}};
    case stCardPanel:
    case stMustExchange:
      if (roll < 60) return {{K::Cards, static_cast<int>(chooser() % 240) - 10}};
      if (roll < 85) return {{K::Exchange}};
      return {{K::CancelCards}};
    case stAttackTarget:
    case stIdle:
      if (roll < 40) {
        // A purposeful attack: the defender, then the attacker with all but one unit.
        if (const auto [from, to] = BestAttack(war); to != 0) return {{K::Click, to}, {K::Click, from}};
      }
      [[fallthrough]];
    case stAttackAdd:
    case stBattle:
      if (war.State().targetCountry != 0 && roll < 50) {
        // A round, or the battle fought out by itself.
        return {{roll < 25 ? K::Click : K::DoubleClick, war.State().targetCountry}};
      }
      [[fallthrough]];
    default:
      if (roll < 55) return {{K::Click, roll < 30 ? OwnCountry(war, chooser) : AnyCountry(chooser)}};
      if (roll < 62) return {{K::DoubleClick, AnyCountry(chooser)}};
      if (roll < 80) return {{K::Attack}};
      if (roll < 90) return {{K::Move}};
      return {{K::Pass}};
  }
}

// Whether a screen lets the player do it: a greyed button is not pressed,
// and a rate already shown raises no click.
inline bool OnScreen(const War& war, const Action& action) {
  using K = Action::Kind;
  switch (action.kind) {
    case K::Attack:
      return war.State().buttons.attack;
    case K::Move:
      return war.State().buttons.move;
    case K::Pass:
      return war.State().buttons.pass;
    case K::Exchange:
    case K::CancelCards:
      return war.State().buttons.exchange;
    case K::Rate:
      return war.State().shownRate != action.value;
    default:
      return true;
  }
}

inline void Apply(War& war, rt::Clock& clock, const Action& action) {
  using K = Action::Kind;
  const auto value = static_cast<Int16>(action.value);
  switch (action.kind) {
    case K::Wait:
      if (const auto due = clock.NextDue()) clock.AdvanceTo(*due);
      break;
    case K::Click:
      war.ClickMap(value);
      break;
    case K::DoubleClick:
      war.DoubleClickMap(value);
      break;
    case K::Attack:
      war.Attack();
      break;
    case K::Move:
      war.Move();
      break;
    case K::Pass:
      war.Pass();
      break;
    case K::Rate:
      war.PickRate(value);
      break;
    case K::Cards:
      war.ClickCards(action.value);
      break;
    case K::Exchange:
      war.Exchange();
      break;
    case K::CancelCards:
      war.CancelCards();
      break;
  }
}

}  // namespace kavlor::test
