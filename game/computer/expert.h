#pragma once
// The expert computer player: the third strength beside the average and the
// smart one. game/computer/README.md explains how it plays.
//
// It judges the war from SeenBy(): the board, its own cards and mission, the
// others' card counts and the trade value, as a human at its seat sees them;
// never the dice to come, nor the others' cards or missions. It acts only
// through the war's computer door, one step of the turn at each Timer2 tick,
// and keeps nothing between ticks but what the war's ComputerState carries.
// It draws no random number.

#include <array>
#include <vector>

#include "game/computer/battle_odds.h"
#include "game/war/war.h"

namespace kavlor {

// The war as the army `army` may see it: the others' hands show only how many
// cards they hold (unless cards are played open), their missions and the deck
// are blank, and the computer players' notes of other armies are gone.
WarData SeenBy(const WarData& war, Int16 army);

// What it sees, made whole to be played on: a guess of the deck, and no card in
// particular for the others' hidden ones.
WarData GuessedBy(const WarData& war, Int16 army);

// An attack as the expert weighs it.
struct AttackPlan {
  Int16 from = 0, to = 0;
  Int16 force = 0;  // the units drawn from `from` and the countries that join it
  double odds = 0;  // of the conquest
  double score = 0;
};

// A move at the end of the turn.
struct MovePlan {
  Int16 from = 0, to = 0;
  Int16 units = 0;  // 0: all but one
};

// While one lives, expert steps play on a copy of the war: they do not look
// ahead in turn.
class PlayingAhead {
 public:
  PlayingAhead();
  ~PlayingAhead();
  PlayingAhead(const PlayingAhead&) = delete;
  PlayingAhead& operator=(const PlayingAhead&) = delete;
  static bool Now();

 private:
  bool was_;
};

class Expert {
 public:
  explicit Expert(War& war);
  Expert(War& war, Int16 army);  // judging the board for `army`, on turn or not

  // --- The steps of its turn (the expert column of the driver's step table)
  void CardCheck();        // at the start of its turn: the best set in its hand, if any
  void Place();            // stPlacing
  void ChooseTarget();     // stAttackTarget
  void ChooseAttackers();  // stAttackFrom
  void FightOrRetreat();   // stBattle
  void AfterBattle();      // a battle is over
  void ChooseMove();       // stMoveTarget
  void MoveFromSource();   // stMoveSource

  // --- Its judgement, from what it sees
  AttackPlan BestAttack() const;
  MovePlan BestMove() const;
  Int16 TargetContinent() const;
  // Units that `country`, holding `units`, should keep when its force goes out against `target`.
  Int16 Keep(Int16 country, Int16 target, Int16 units) const;
  // Units that join an attack on `target` from countries beside it other than `from`.
  Int16 Joiners(Int16 target, Int16 from) const;
  double WorthOf(Int16 country) const;  // of conquering it now, in units
  double Threat(Int16 country) const;   // the largest enemy stack beside it
  AttackPlan Weigh(Int16 from, Int16 to, int own, int joined, int fromUnits, bool exposed) const;
  AttackPlan BestFrom(Int16 from, Int16 extra) const;  // with `extra` units placed there first
  bool Frontier(Int16 country) const;                  // an enemy beside it
  bool WorthLaunching(const AttackPlan& plan) const;   // its odds and score clear the bar
  // Its position in units: what it holds, its next income, its cards and its
  // mission's progress, less what its borders are expected to lose at the
  // enemies' next turns.
  double Standing() const;
  // How far its mission has come, in the standing's units (0 without missions).
  double MissionProgress() const;

 private:
  void StartMove();  // at the others' pace; the first move ends the attacks
  void See();
  double PlacementScore(Int16 country, Int16 units) const;
  // Of the countries where the rest of the placement may go, the one whose
  // turn, played out on copies of what it sees with dice of its own, ends in
  // the best standing.
  Int16 LookAhead(const std::vector<Int16>& candidates) const;
  bool LooksAhead() const;  // where looking ahead pays, and not already on a copy
  Int16 ContinentOf(Int16 country) const;
  bool Holds(Int16 continent, Int16 army) const;
  Int16 Held(Int16 continent, Int16 army) const;  // its countries there
  double ContinentWeight(Int16 continent) const;  // its bonus, and what the mission adds
  double CardWorth() const;
  int Rivals() const;
  double Leading() const;       // its units over the strongest other army's
  double CardWorthFor() const;  // a card, whether or not one is won this turn
  // The chance that the strongest enemy stack beside `country` (`taken`
  // aside) takes it from `units`, and what losing it would cost.
  double Danger(Int16 country, Int16 units, Int16 taken) const;
  double LossCost(Int16 country) const;
  int FrontierChange(Int16 country) const;  // the other armies still in the war
  std::array<Int16, kCountries + 1> FrontDistance() const;
  // What a border holding `units` is expected to lose at the enemies' next
  // turns: the chance that a stack beside it, with part of its army's next
  // placement, takes it, times what losing it costs.
  double HoldRisk(Int16 country, int units) const;
  MovePlan BestShift() const;  // between two borders, where it lowers the risk most

  War& war_;
  WarData seen_;
  Int16 me_;
  Int16 target_ = 0;  // TargetContinent() of what it sees
  const BattleOdds& odds_;
};

}  // namespace kavlor
