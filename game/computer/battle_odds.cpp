// The odds tables: each round's outcomes by enumerating every throw of the
// dice, then the whole battle by a walk over (attackers, defenders) from the
// smallest up.

#include "game/computer/battle_odds.h"

#include <algorithm>
#include <functional>

#include "runtime/forbidden.h"

namespace kavlor {

BattleOdds::Round BattleOdds::RoundOdds(int attackDice, int defenderUnits, bool optimiseDefence) {
  Round round;
  int total = 0;
  std::array<int, 3> a{};
  const int throwsA = attackDice == 1 ? 6 : attackDice == 2 ? 36 : 216;
  for (int ta = 0; ta < throwsA; ++ta) {
    a = {ta % 6 + 1, attackDice >= 2 ? ta / 6 % 6 + 1 : 0, attackDice >= 3 ? ta / 36 + 1 : 0};
    std::sort(a.begin(), a.end(), std::greater<>());
    const bool oneDie = defenderUnits < 2 || (optimiseDefence && a[1] > 3);
    for (int td = 0; td < 36; ++td) {
      std::array<int, 2> d = {td % 6 + 1, oneDie ? 0 : td / 6 + 1};
      std::sort(d.begin(), d.end(), std::greater<>());
      int lostA = 0, lostD = 0;
      (a[0] > d[0] ? lostD : lostA)++;
      if (a[1] > 0 && d[1] > 0) (a[1] > d[1] ? lostD : lostA)++;
      // One die thrown: each of its faces stands for six of the 36 throws.
      ++round.p[lostA][lostD];
      ++total;
    }
  }
  for (auto& row : round.p)
    for (double& p : row) p /= total;
  return round;
}

BattleOdds::BattleOdds(bool optimiseDefence) {
  // Round odds by the attacker's dice and whether the defender holds one unit.
  Round rounds[4][2];
  for (int dice = 1; dice <= 3; ++dice)
    for (int single = 0; single < 2; ++single)
      rounds[dice][single] = RoundOdds(dice, single ? 1 : 2, optimiseDefence);
  for (int a = 0; a <= kMost; ++a) {
    for (int d = 0; d <= kMost; ++d) {
      Cell& cell = cells_[a][d];
      if (d == 0) {
        cell = {1, static_cast<float>(a), 0};
        continue;
      }
      if (a == 0) {
        cell = {0, 0, static_cast<float>(d)};
        continue;
      }
      const Round& r = rounds[std::min(a, 3)][d < 2 ? 1 : 0];
      double win = 0, survivors = 0, left = 0;
      for (int la = 0; la <= 2; ++la)
        for (int ld = 0; ld <= 2; ++ld) {
          const double p = r.p[la][ld];
          if (p == 0) continue;
          const Cell& next = cells_[std::max(a - la, 0)][std::max(d - ld, 0)];
          win += p * next.win;
          survivors += p * next.survivors;
          left += p * next.defenderLeft;
        }
      cell = {static_cast<float>(win), static_cast<float>(survivors), static_cast<float>(left)};
    }
  }
}

const BattleOdds& BattleOdds::For(bool optimiseDefence) {
  static const BattleOdds optimised(true), plain(false);
  return optimiseDefence ? optimised : plain;
}

// Past the table the battle is taken at the same ratio, its units scaled back up.
const BattleOdds::Cell& BattleOdds::At(int& attackers, int& defenders, double& scale) const {
  attackers = std::max(attackers, 0);
  defenders = std::max(defenders, 0);
  scale = 1;
  const int larger = std::max(attackers, defenders);
  if (larger > kMost) {
    scale = static_cast<double>(larger) / kMost;
    attackers = static_cast<int>(attackers / scale);
    defenders = static_cast<int>(defenders / scale);
  }
  return cells_[attackers][defenders];
}

double BattleOdds::Win(int attackers, int defenders) const {
  double scale = 1;
  return At(attackers, defenders, scale).win;
}

double BattleOdds::Survivors(int attackers, int defenders) const {
  double scale = 1;
  return At(attackers, defenders, scale).survivors * scale;
}

double BattleOdds::DefenderLosses(int attackers, int defenders) const {
  double scale = 1;
  const int d = defenders;
  return d - At(attackers, defenders, scale).defenderLeft * scale;
}

}  // namespace kavlor
