// The expert's turn, step by step at the war's computer door: the card check,
// the placement, each attack and its rounds, and the moves that end the turn.
// Each step reads the war afresh, so nothing of its plan need be carried
// between ticks: the same board gives the same choice.

#include <algorithm>
#include <vector>

#include "game/computer/expert.h"

#include "runtime/forbidden.h"

namespace kavlor {

namespace {
// The odds of its fall that a border of a held continent is reinforced down to.
// A stack only as large as its largest neighbour still falls more often than not
// once that army has placed.
constexpr double kBorderRisk = 0.3;
}  // namespace

// A fair chance of the conquest and more to gain than its expected cost.
// Among many enemies, once the turn's card is won, only a clear gain: every
// unit spent weakens it before armies that have not fought.
bool Expert::WorthLaunching(const AttackPlan& plan) const {
  const bool restrained = seen_.cardMode != 0 && seen_.conqueredThisTurn && Rivals() > 2;
  return plan.to != 0 && plan.odds >= 0.5 && plan.score > (restrained ? 4.0 : 0.3);
}

// The set worth most; of two as good, the one that spends fewer wild cards.
void Expert::CardCheck() {
  war_.ComputerCheckCards();
  ComputerState notes = war_.State();
  notes.sortedHand.fill(kNoCard);
  notes.setStart = 0;
  const auto& hand = seen_.armies[me_].hand;
  int bestValue = 0, bestWild = 9;
  for (int a = 0; a < kHandSize; ++a)
    for (int b = a + 1; b < kHandSize; ++b)
      for (int c = b + 1; c < kHandSize; ++c) {
        if (hand[a] == kNoCard || hand[b] == kNoCard || hand[c] == kNoCard) continue;
        const int value = war_.ValueOfSet(hand[a], hand[b], hand[c]);
        const int wild = (hand[a] == kWild) + (hand[b] == kWild) + (hand[c] == kWild);
        if (value > bestValue || (value == bestValue && value > 0 && wild < bestWild)) {
          bestValue = value;
          bestWild = wild;
          notes.sortedHand[1] = hand[a];
          notes.sortedHand[2] = hand[b];
          notes.sortedHand[3] = hand[c];
        }
      }
  if (bestValue > 0) notes.setStart = 1;
  war_.ComputerKeep(notes);
  war_.ComputerNext(bestValue > 0 ? ComputerStep::PickCards : ComputerStep::Place);
}

// The borders of the continents it holds first, up to half of the units,
// each until it would fall at the enemies' next turns at most at kBorderRisk
// odds; the rest all on the one country whose best attack gains most with them.
void Expert::Place() {
  int budget = seen_.unitsToPlace / 2;
  struct Need {
    Int16 country;
    int units;
    double weight;
  };
  std::vector<Need> needs;
  for (Int16 k = 1; k <= kContinents; ++k) {
    if (!Holds(k, me_)) continue;
    for (Int16 b : seen_.continents[k].borders) {
      if (b == 0) break;
      int need = 0;
      while (need <= budget && HoldRisk(b, seen_.units[b] + need) > kBorderRisk * LossCost(b)) ++need;
      if (need > 0) needs.push_back({b, need, ContinentWeight(k)});
    }
  }
  std::stable_sort(needs.begin(), needs.end(),
                   [](const Need& a, const Need& b) { return a.weight > b.weight; });
  for (const Need& need : needs) {
    const int units = std::min({need.units, budget, static_cast<int>(war_.State().unitsToPlace) - 1});
    if (units < 1) break;
    war_.ComputerPlace(need.country, static_cast<Int16>(units));
    budget -= units;
  }
  See();
  const Int16 rest = seen_.unitsToPlace;
  // The two countries where the rest does most; the first wins a tie.
  Int16 best = 0, second = 0;
  double bestScore = -1e18, secondScore = -1e18;
  for (Int16 c = 1; c <= kCountries; ++c) {
    if (seen_.owner[c] != me_ || !Frontier(c)) continue;
    const double score = PlacementScore(c, rest);
    if (best == 0 || score > bestScore) {
      second = best;
      secondScore = bestScore;
      best = c;
      bestScore = score;
    } else if (second == 0 || score > secondScore) {
      second = c;
      secondScore = score;
    }
  }
  if (best == 0)
    for (Int16 c = 1; c <= kCountries && best == 0; ++c)
      if (seen_.owner[c] == me_) best = c;
  if (second != 0 && LooksAhead()) best = LookAhead({best, second});
  war_.ComputerPlaceAll(best);
}

// Held there, the units lower its danger; an attack from there may gain more.
double Expert::PlacementScore(Int16 country, Int16 units) const {
  const double held = (Danger(country, seen_.units[country], 0) -
                       Danger(country, static_cast<Int16>(seen_.units[country] + units), 0)) *
                      LossCost(country);
  return held + std::max(0.0, BestFrom(country, units).score);
}

void Expert::StartMove() {
  war_.ComputerPace(13 * seen_.warSpeed);
  war_.ComputerTimer(true);
  war_.ComputerPress(CommandKind::Move);
}

void Expert::ChooseTarget() {
  const AttackPlan plan = BestAttack();
  if (WorthLaunching(plan)) {
    war_.ComputerClick(plan.to);
    war_.ComputerChoose(plan.from);
    return;
  }
  if (BestMove().from != 0) {
    StartMove();
    return;
  }
  war_.ComputerNext(ComputerStep::Pass);
}

// The base sends all it need not keep; the countries beside the defender
// with no other enemy send all but one.
void Expert::ChooseAttackers() {
  const Int16 from = seen_.computerClick, target = seen_.targetCountry;
  war_.ComputerSetRate(
      static_cast<Int16>(std::max(1, seen_.units[from] - Keep(from, target, seen_.units[from]))));
  war_.ComputerClick(from);
  for (Int16 n : seen_.world[target].neighbours) {
    if (n == 0) break;
    if (n == from || seen_.owner[n] != me_ || seen_.units[n] < 2) continue;
    bool alone = true;
    for (Int16 m : seen_.world[n].neighbours) {
      if (m == 0) break;
      alone = alone && (m == target || seen_.owner[m] == me_);
    }
    if (!alone) continue;
    war_.ComputerSetRate(static_cast<Int16>(seen_.units[n] - 1));
    war_.ComputerClick(n);
  }
}

// On while the rest of the battle is still worth its cost; else the force
// comes home to the base.
void Expert::FightOrRetreat() {
  const Int16 target = seen_.targetCountry, base = seen_.sourceCountry;
  const AttackPlan rest = Weigh(base, target, seen_.attackForce, 0, seen_.attackForce, false);
  if (rest.score >= 0 || seen_.owner[base] != me_) {
    war_.ComputerClick(target);
    return;
  }
  war_.ComputerSetRate(kRateAll);
  war_.ComputerClick(base);
}

void Expert::AfterBattle() {
  if (WorthLaunching(BestAttack())) {
    war_.ComputerPace(10 * seen_.warSpeed);
    war_.ComputerNext(ComputerStep::Attack);
    return;
  }
  if (BestMove().from != 0) {
    StartMove();
    return;
  }
  war_.ComputerPace(10 * seen_.warSpeed);
  war_.ComputerTimer(true);
  war_.ComputerNext(ComputerStep::Pass);
}

void Expert::ChooseMove() {
  war_.ComputerPace(10 * seen_.warSpeed);
  const MovePlan move = BestMove();
  if (move.from == 0) {
    war_.ComputerPress(CommandKind::Pass);
    return;
  }
  war_.ComputerMoveFrom(move.from);
  war_.ComputerClick(move.to);
}

void Expert::MoveFromSource() {
  war_.ComputerTimer(false);
  const Int16 from = seen_.sourceCountry;
  war_.ComputerChoose(from);
  const MovePlan move = BestMove();
  if (move.from == from && move.units > 0) {
    war_.ComputerSetRate(move.units);
  } else {
    war_.ComputerShowRateAll();
  }
  war_.ComputerClick(from);
  See();
  if (seen_.gameState == stGameOver) return;
  if (BestMove().from != 0) {
    war_.ComputerPress(CommandKind::Move);
  } else {
    war_.ComputerNext(ComputerStep::Pass);
  }
  war_.ComputerTimer(true);
}

}  // namespace kavlor
