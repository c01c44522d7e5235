#pragma once
// The exact odds of a battle as the war fights it: a force of n attackers
// throws min(n, 3) dice, the defender of m units two dice (one when it has a
// single unit, or, with the optimised defence, when the attacker's second
// die shows more than 3), the highest dice are compared pairwise and the
// defender wins ties. The force fights on until it conquers or is spent.
// The tables are computed once, for both defence options.

#include <array>

namespace kavlor {

class BattleOdds {
 public:
  static constexpr int kMost = 120;  // larger battles are scaled down to this size

  // One round: the chance of each (attacker losses, defender losses).
  struct Round {
    double p[3][3] = {};  // p[attacker lost][defender lost]
  };
  static Round RoundOdds(int attackDice, int defenderUnits, bool optimiseDefence);

  static const BattleOdds& For(bool optimiseDefence);

  // The chance that `attackers` take a country held by `defenders`.
  double Win(int attackers, int defenders) const;
  // The units of the force expected to move in, counted as 0 when it fails.
  double Survivors(int attackers, int defenders) const;
  // The defender's units expected to fall, whatever the end.
  double DefenderLosses(int attackers, int defenders) const;

 private:
  explicit BattleOdds(bool optimiseDefence);
  struct Cell {
    float win = 0, survivors = 0, defenderLeft = 0;
  };
  const Cell& At(int& attackers, int& defenders, double& scale) const;
  std::array<std::array<Cell, kMost + 1>, kMost + 1> cells_{};
};

}  // namespace kavlor
