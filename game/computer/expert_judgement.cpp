// How the expert weighs the board: the continent it is taking, the worth of
// a conquest, the odds and the cost of an attack, and where idle units go.
// Every measure is in units, so a conquest's worth and its losses compare.

#include <algorithm>
#include <queue>

#include "game/computer/expert.h"
#include "game/war/vb_math.h"

#include "runtime/forbidden.h"

namespace kavlor {

namespace {

// The share of its next placement an enemy is expected to send against one border.
constexpr double kReinforced = 1.5;
// The least lowering of the risk, in units, that is worth a shift.
constexpr double kShiftGain = 0.1;
// How much of the risk to the base an attack leaves behind counts against it:
// a half only, since the enemies' next placement goes to one place of many.
constexpr double kThinBase = 0.5;
// A country of the army its mission is to wipe out is worth more the fewer that army has left.
constexpr double kHunt = 20;
// A mission's progress as the look-ahead's standing weighs it: a continent the
// mission names, held whole; each country the hunted army still holds; each
// country held when the mission is 24 of them.
constexpr double kMissionContinent = 48;
constexpr double kMissionHunted = 12;
constexpr double kMissionCountry = 6;

// The continents a holding mission names (the free third one of 11 and 12 aside).
bool InMission(Int16 mission, Int16 continent) {
  switch (mission) {
    case 7:
      return continent == 5 || continent == 2;
    case 8:
      return continent == 5 || continent == 4;
    case 9:
      return continent == 1 || continent == 4;
    case 10:
      return continent == 1 || continent == 6;
    case 11:
      return continent == 3 || continent == 2;
    case 12:
      return continent == 3 || continent == 6;
    default:
      return false;
  }
}

template <typename F>
void ForNeighbours(const WarData& w, Int16 country, F&& f) {
  for (Int16 n : w.world[country].neighbours) {
    if (n == 0) return;
    f(n);
  }
}

}  // namespace

Expert::Expert(War& war) : Expert(war, war.State().currentArmy) {}

Expert::Expert(War& war, Int16 army)
    : war_(war),
      seen_(SeenBy(war.State(), army)),
      me_(army),
      odds_(BattleOdds::For(war.State().optimiseDefence)) {
  target_ = TargetContinent();
}

void Expert::See() {
  seen_ = SeenBy(war_.State(), me_);
  target_ = TargetContinent();
}

Int16 Expert::ContinentOf(Int16 country) const {
  for (Int16 k = 1; k <= kContinents; ++k)
    if (seen_.continents[k].firstCountry <= country && country <= seen_.continents[k].lastCountry) return k;
  return 0;
}

Int16 Expert::Held(Int16 continent, Int16 army) const {
  const ContinentRecord& k = seen_.continents[continent];
  Int16 held = 0;
  for (Int16 c = k.firstCountry; c <= k.lastCountry; ++c)
    if (seen_.owner[c] == army) ++held;
  return held;
}

bool Expert::Holds(Int16 continent, Int16 army) const {
  const ContinentRecord& k = seen_.continents[continent];
  return Held(continent, army) == k.lastCountry - k.firstCountry + 1;
}

double Expert::ContinentWeight(Int16 continent) const {
  const double bonus = seen_.continents[continent].bonus;
  return InMission(seen_.armies[me_].mission, continent) ? bonus + 8 : bonus;
}

bool Expert::Frontier(Int16 country) const {
  bool found = false;
  ForNeighbours(seen_, country, [&](Int16 n) { found = found || seen_.owner[n] != me_; });
  return found;
}

double Expert::Threat(Int16 country) const {
  Int16 most = 0;
  ForNeighbours(seen_, country, [&](Int16 n) {
    if (seen_.owner[n] != me_) most = std::max(most, seen_.units[n]);
  });
  return most;
}

// The continent worth most for what it costs to take: its weight against the
// enemy units and countries in it and the borders it will have to hold,
// reachable from a stack of its own in it or beside it.
Int16 Expert::TargetContinent() const {
  Int16 best = 0;
  double bestScore = 0;
  for (Int16 k = 1; k <= kContinents; ++k) {
    if (Holds(k, me_)) continue;
    const ContinentRecord& record = seen_.continents[k];
    const int countries = record.lastCountry - record.firstCountry + 1;
    double enemy = 0, stack = 0;
    for (Int16 c = record.firstCountry; c <= record.lastCountry; ++c) {
      if (seen_.owner[c] != me_) {
        enemy += seen_.units[c] + 1;
        ForNeighbours(seen_, c, [&](Int16 n) {
          if (seen_.owner[n] == me_) stack = std::max<double>(stack, seen_.units[n]);
        });
      } else {
        stack = std::max<double>(stack, seen_.units[c]);
      }
    }
    if (stack == 0) continue;
    int borders = 0;
    for (Int16 b : record.borders) borders += b != 0;
    const double mine = Held(k, me_);
    const double cost = std::max(1.0, enemy - 0.5 * stack) + 4.0 * borders;
    const double score = ContinentWeight(k) * (1 + mine / countries) / cost;
    if (score > bestScore) {
      best = k;
      bestScore = score;
    }
  }
  return best;
}

double Expert::MissionProgress() const {
  if (!seen_.missionsOn) return 0;
  const Int16 mission = seen_.armies[me_].mission;
  double progress = 0;
  for (Int16 k = 1; k <= kContinents; ++k) {
    if (!InMission(mission, k)) continue;
    const ContinentRecord& record = seen_.continents[k];
    progress += kMissionContinent * Held(k, me_) / (record.lastCountry - record.firstCountry + 1);
  }
  for (Int16 c = 1; c <= kCountries; ++c) {
    if (mission >= 1 && mission <= kArmies && seen_.owner[c] == mission) progress -= kMissionHunted;
    if (mission == 13 && seen_.owner[c] == me_) progress += kMissionCountry;
  }
  return progress;
}

double Expert::CardWorth() const {
  if (seen_.cardMode == 0 || seen_.conqueredThisTurn) return 0;
  const double set = seen_.cardMode == 2 ? seen_.setValue : 7;
  return set / 3;
}

double Expert::WorthOf(Int16 country) const {
  const Int16 owner = seen_.owner[country];
  const Int16 k = ContinentOf(country);
  const ContinentRecord& record = seen_.continents[k];
  const int countries = record.lastCountry - record.firstCountry + 1;
  const Int16 mission = seen_.armies[me_].mission;
  double worth = 1 + CardWorth();
  const int mineAfter = Held(k, me_) + 1;
  if (mineAfter == countries) {
    worth += 2.5 * ContinentWeight(k);
  } else if (k == target_) {
    worth += ContinentWeight(k) * mineAfter / countries;
  }
  if (Holds(k, owner)) worth += 1.5 * record.bonus;
  int left = 0;
  for (Int16 c = 1; c <= kCountries; ++c) left += seen_.owner[c] == owner;
  if (owner == mission) worth += left == 1 ? 1000 : 2 + kHunt / left;
  if (left == 1) worth += 4;
  // With missions, whoever holds the wipe-out of that army wins at once: not a gift to make.
  if (left == 1 && seen_.missionsOn && owner != mission) worth -= 30;
  if (mission == 13) worth += 1;
  // Among many enemies, every country more that faces one is one more to hold.
  if (Rivals() > 1) worth -= FrontierChange(country);
  return worth;
}

// How many more of its countries would face an enemy once `country` is its own.
int Expert::FrontierChange(Int16 country) const {
  auto facing = [&](Int16 c, Int16 taken) {
    bool found = false;
    ForNeighbours(seen_, c, [&](Int16 n) { found = found || (n != taken && seen_.owner[n] != me_); });
    return found;
  };
  int change = facing(country, 0) ? 1 : 0;
  ForNeighbours(seen_, country, [&](Int16 n) {
    if (seen_.owner[n] == me_ && facing(n, 0) && !facing(n, country)) --change;
  });
  return change;
}

double Expert::Danger(Int16 country, Int16 units, Int16 taken) const {
  double most = 0;
  ForNeighbours(seen_, country, [&](Int16 n) {
    if (n == taken || seen_.owner[n] == me_ || seen_.units[n] < 2) return;
    most = std::max(most, odds_.Win(seen_.units[n] - 1, units));
  });
  return most;
}

double Expert::LossCost(Int16 country) const {
  const Int16 k = ContinentOf(country);
  return 1 + CardWorthFor() + (Holds(k, me_) ? 2.0 * seen_.continents[k].bonus : 0);
}

double Expert::CardWorthFor() const {
  if (seen_.cardMode == 0) return 0;
  return (seen_.cardMode == 2 ? seen_.setValue : 7) / 3.0;
}

// Its units against those of the strongest other army.
double Expert::Leading() const {
  std::array<int, kArmies + 1> units{};
  for (Int16 c = 1; c <= kCountries; ++c) units[seen_.owner[c]] += seen_.units[c];
  int most = 1;
  for (Int16 k = 1; k <= kArmies; ++k)
    if (k != me_) most = std::max(most, units[k]);
  return static_cast<double>(units[me_]) / most;
}

int Expert::Rivals() const {
  std::array<bool, kArmies + 1> alive{};
  for (Int16 c = 1; c <= kCountries; ++c) alive[seen_.owner[c]] = true;
  int rivals = 0;
  for (Int16 k = 1; k <= kArmies; ++k) rivals += alive[k] && k != me_;
  return rivals;
}

Int16 Expert::Keep(Int16 country, Int16 target, Int16 units) const {
  Int16 threat = 0;
  ForNeighbours(seen_, country, [&](Int16 n) {
    if (n != target && seen_.owner[n] != me_) threat = std::max(threat, seen_.units[n]);
  });
  if (threat == 0 || !Holds(ContinentOf(country), me_)) return 1;
  return static_cast<Int16>(1 + std::min<int>((units - 1) / 2, threat));
}

Int16 Expert::Joiners(Int16 target, Int16 from) const {
  int joined = 0;
  ForNeighbours(seen_, target, [&](Int16 n) {
    if (n == from || seen_.owner[n] != me_ || seen_.units[n] < 2) return;
    bool alone = true;
    ForNeighbours(seen_, n, [&](Int16 m) { alone = alone && (m == target || seen_.owner[m] == me_); });
    if (alone) joined += seen_.units[n] - 1;
  });
  return static_cast<Int16>(joined);
}

// `own` units from `from` (which holds `fromUnits` before they go) and
// `joined` from beside the defender. Its score: the worth of the conquest at
// its odds, less the units it is expected to cost, plus a share of the enemy
// units it is expected to kill, less what the force leaves exposed: the
// conquered country with the survivors, and the base with what it keeps.
AttackPlan Expert::Weigh(Int16 from, Int16 to, int own, int joined, int fromUnits, bool exposed) const {
  const int force = own + joined;
  AttackPlan plan{from, to, static_cast<Int16>(force), 0, -1e9};
  if (own < 1) return plan;
  const int defenders = seen_.units[to];
  plan.odds = odds_.Win(force, defenders);
  const double survivors = odds_.Survivors(force, defenders);
  const double lost = force - survivors;
  const double killed = odds_.DefenderLosses(force, defenders);
  // Face to face, or with twice the units of the strongest, trading units wins the war: it must press on.
  const bool duel = Rivals() <= 1 || Leading() >= 2;
  const bool hunted = seen_.owner[to] == seen_.armies[me_].mission;
  plan.score = plan.odds * WorthOf(to) - lost + (duel || hunted ? 1.0 : 0.3) * killed;
  if (!exposed) return plan;
  // Face to face, the enemy's losses are all gain: exposure is not weighed.
  if (duel) return plan;
  const auto keep = static_cast<Int16>(std::max(fromUnits - own, 1));
  // What the base is left with must hold against the enemies' next turns too
  // (the defender's among them, should the attack fail), or the chain stops.
  const double stays = HoldRisk(from, keep) - HoldRisk(from, fromUnits);
  const Int16 moved = Int(survivors / std::max(plan.odds, 0.01) + 0.5);
  plan.score -= plan.odds * Danger(to, moved, 0) * LossCost(to) + kThinBase * stays;
  return plan;
}

AttackPlan Expert::BestFrom(Int16 from, Int16 extra) const {
  AttackPlan best;
  best.score = -1e9;
  const int units = seen_.units[from] + extra;
  ForNeighbours(seen_, from, [&](Int16 to) {
    if (seen_.owner[to] == me_) return;
    const int own = units - Keep(from, to, static_cast<Int16>(units));
    const AttackPlan plan = Weigh(from, to, own, Joiners(to, from), units, true);
    if (plan.score > best.score) best = plan;
  });
  return best;
}

AttackPlan Expert::BestAttack() const {
  AttackPlan best;
  best.score = -1e9;
  if (!seen_.mayAttack) return best;
  for (Int16 from = 1; from <= kCountries; ++from) {
    if (seen_.owner[from] != me_ || seen_.units[from] < 2) continue;
    const AttackPlan plan = BestFrom(from, 0);
    if (plan.score > best.score) best = plan;
  }
  return best;
}

// Steps from each of its countries to the nearest with an enemy beside it.
std::array<Int16, kCountries + 1> Expert::FrontDistance() const {
  std::array<Int16, kCountries + 1> distance;
  distance.fill(9999);
  std::queue<Int16> open;
  for (Int16 c = 1; c <= kCountries; ++c)
    if (seen_.owner[c] == me_ && Frontier(c)) {
      distance[c] = 0;
      open.push(c);
    }
  while (!open.empty()) {
    const Int16 c = open.front();
    open.pop();
    ForNeighbours(seen_, c, [&](Int16 n) {
      if (seen_.owner[n] == me_ && distance[n] > distance[c] + 1) {
        distance[n] = static_cast<Int16>(distance[c] + 1);
        open.push(n);
      }
    });
  }
  return distance;
}

// Idle units behind the front take one step towards it, the largest stack
// first, to the neighbour where the threat is greatest for its units.
MovePlan Expert::BestMove() const {
  const auto distance = FrontDistance();
  MovePlan best;
  Int16 bestUnits = 1;
  for (Int16 from = 1; from <= kCountries; ++from) {
    if (seen_.owner[from] != me_ || distance[from] == 0 || distance[from] >= 9999) continue;
    if (seen_.units[from] <= bestUnits) continue;
    if (seen_.limitSupplyLines && seen_.supplyMark[from] != 0) continue;
    Int16 to = 0;
    double need = -1e9;
    ForNeighbours(seen_, from, [&](Int16 n) {
      if (seen_.owner[n] != me_ || distance[n] >= distance[from]) return;
      const double d = Threat(n) - seen_.units[n];
      if (to == 0 || d > need) {
        to = n;
        need = d;
      }
    });
    if (to == 0) continue;
    best = {from, to};
    bestUnits = seen_.units[from];
  }
  return best.from != 0 ? best : BestShift();
}

double Expert::HoldRisk(Int16 country, int units) const {
  std::array<int, kArmies + 1> countries{};
  for (Int16 c = 1; c <= kCountries; ++c) ++countries[seen_.owner[c]];
  double most = 0;
  ForNeighbours(seen_, country, [&](Int16 n) {
    const Int16 owner = seen_.owner[n];
    if (owner == me_) return;
    const int stack = seen_.units[n] - 1 + static_cast<int>(kReinforced * std::max(3, countries[owner] / 3));
    if (stack >= 1) most = std::max(most, odds_.Win(stack, units));
  });
  return most * LossCost(country);
}

// Units shift from one border to the next when that lowers the risk of the
// two by a clear margin; each shift lowers it, so the shifts come to an end.
MovePlan Expert::BestShift() const {
  MovePlan best;
  double bestGain = kShiftGain;
  for (Int16 from = 1; from <= kCountries; ++from) {
    const int have = seen_.units[from];
    if (seen_.owner[from] != me_ || have < 2 || !Frontier(from)) continue;
    if (seen_.limitSupplyLines && seen_.supplyMark[from] != 0) continue;
    const double before = HoldRisk(from, have);
    ForNeighbours(seen_, from, [&](Int16 to) {
      if (seen_.owner[to] != me_ || !Frontier(to)) return;
      const int there = seen_.units[to];
      const double was = before + HoldRisk(to, there);
      const int step = std::max(1, (have - 1) / 12);
      for (int m = 1; m < have; m += step) {
        const double gain = was - HoldRisk(from, have - m) - HoldRisk(to, there + m);
        if (gain > bestGain) {
          bestGain = gain;
          best = {from, to, static_cast<Int16>(m)};
        }
      }
    });
  }
  return best;
}

}  // namespace kavlor
