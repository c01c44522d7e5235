// The computer players' turn: Timer2 takes one step at each tick, chosen by
// the game state from the table below, and performs it through the war's
// computer door. Most steps stop Timer2 before their handler runs and start
// it afterwards, so no step begins while another runs.

#include "game/computer/computer.h"
#include "game/computer/expert.h"

#include <algorithm>
#include <iterator>

#include "runtime/forbidden.h"

namespace kavlor {

namespace {

// What follows a step on Timer2.
enum class After {
  Nothing,  // the step saw to the timer itself
  Start,    // started again
  Restart,  // started again unless the war was won
  Round,    // a battle step: on unless the war was won, and the battle's end judged once its force is spent
};

struct Step {
  Int16 state;
  int pace;    // Timer2's interval before the step, in the war's speed; 0 leaves it
  bool holds;  // Timer2 stops before the step
  void (Computer::*average)();
  void (Computer::*smart)();
  After after;
  void (Expert::*expert)() = nullptr;  // none: as the smart player
};

constexpr Step kSteps[] = {
    {stIdle, 10, true, &Computer::PressAttack, &Computer::PressAttack, After::Restart},
    {stPlacing, 10, true, &Computer::RandomPlacement, &Computer::SmartPlacement, After::Restart,
     &Expert::Place},
    {stComputerExchange, 0, true, &Computer::TradeSet, &Computer::TradeSet, After::Start},
    {stComputerPickCards, 0, true, &Computer::PickCardsForSet, &Computer::PickCardsForSet, After::Restart},
    {stMoveTarget, 0, true, &Computer::ChooseMoveDestination, &Computer::ChooseMoveDestination,
     After::Restart, &Expert::ChooseMove},
    {stMoveSource, 0, false, &Computer::MoveSourceStep, &Computer::MoveSourceStep, After::Nothing,
     &Expert::MoveFromSource},
    // The next computer army's turn starts the timer again.
    {stComputerPass, 0, true, &Computer::PassTurn, &Computer::PassTurn, After::Nothing},
    {stAttackTarget, 0, true, &Computer::AverageChooseTarget, &Computer::SmartChooseTarget, After::Restart,
     &Expert::ChooseTarget},
    {stAttackFrom, 0, true, &Computer::AverageChooseAttackers, &Computer::SmartChooseAttackers,
     After::Restart, &Expert::ChooseAttackers},
    {stAttackAdd, 0, true, &Computer::LaunchAttack, &Computer::LaunchAttack, After::Round},
    {stBattle, 0, true, &Computer::AttackAgain, &Computer::AttackAgain, After::Round,
     &Expert::FightOrRetreat},
};
// Every other state: a battle or a retreat is over.
constexpr Step kAfterBattle = {
    0, 0, false, &Computer::AfterBattle, &Computer::AfterBattle, After::Nothing, &Expert::AfterBattle};

const Step& StepFor(Int16 state) {
  const auto* step =
      std::find_if(std::begin(kSteps), std::end(kSteps), [state](const Step& s) { return s.state == state; });
  return step == std::end(kSteps) ? kAfterBattle : *step;
}

// The step as the army's strength takes it.
void Run(const Step& step, Computer& computer, War& war, Int16 kind) {
  if (kind == kExpertComputer && step.expert != nullptr) {
    Expert expert(war);
    (expert.*step.expert)();
  } else {
    (computer.*(kind == kAverageComputer ? step.average : step.smart))();
  }
}

}  // namespace

ComputerPlayers& TheComputerPlayers() {
  class Players final : public ComputerPlayers {
    void BeginTurn(War& war) override {
      if (war.State().armies[war.State().currentArmy].kind == kExpertComputer) {
        Expert(war).CardCheck();
      } else {
        Computer(war).ComputerCardCheck();
      }
    }
    void Step(War& war) override { Computer(war).Tick(); }
  };
  static Players players;
  return players;
}

void Computer::ClickCountry(Int16 country) { war_.ComputerClick(country); }

void Computer::PressAttack() { war_.ComputerPress(CommandKind::Attack); }

void Computer::ComputerPass() { war_.ComputerPress(CommandKind::Pass); }

void Computer::PassTurn() {
  war_.ComputerNext(ComputerStep::Attack);
  ComputerPass();
}

void Computer::TradeSet() {
  war_.ComputerPress(CommandKind::Exchange);
  war_.ComputerNext(ComputerStep::Place);
}

// Only the panel shows ALL: outside a press the war leaves the rate alone.
void Computer::LaunchAttack() {
  war_.ComputerShowRateAll();
  ClickCountry(state_.targetCountry);
  war_.ComputerPace(state_.diceInterval);
}

void Computer::AttackAgain() { ClickCountry(state_.targetCountry); }

void Computer::Tick() {
  if (war_.Over()) {
    war_.ComputerTimer(false);
    return;
  }
  const Int16 kind = state_.armies[state_.currentArmy].kind;
  if (kind == kHuman) return;
  // Its own card check has run already; a computer army never waits for the forced exchange.
  if (state_.gameState == stMustExchange) war_.ComputerNext(ComputerStep::Place);

  const Step& step = StepFor(state_.gameState);
  if (step.pace != 0) war_.ComputerPace(step.pace * state_.warSpeed);
  if (step.holds) war_.ComputerTimer(false);
  Run(step, *this, war_, kind);
  const bool won = state_.gameState == stGameOver;
  switch (step.after) {
    case After::Nothing:
      break;
    case After::Start:
      war_.ComputerTimer(true);
      break;
    case After::Restart:
      if (!won) war_.ComputerTimer(true);
      break;
    case After::Round:
      if (won || state_.gameState == stFinished) return;
      war_.ComputerTimer(true);
      if (state_.attackForce <= 0) Run(kAfterBattle, *this, war_, kind);
      break;
  }
}

void Computer::MoveSourceStep() {
  war_.ComputerTimer(false);
  if (state_.nextDestination != 0) war_.ComputerSetRate(state_.moveAmount);
  ClickMoveSource();
  if (state_.nextDestination != 0) {
    // The second leg of a split move: the same amount from the same source.
    war_.ComputerPress(CommandKind::Move);
    ClickCountry(state_.nextDestination);
    Note([](ComputerState& n) { n.nextDestination = 0; });
    war_.ComputerTimer(true);
    return;
  }
  if (state_.moveOn) {
    Note([](ComputerState& n) { n.moveOn = false; });
    war_.ComputerNext(ComputerStep::MoveTarget);
  } else {
    war_.ComputerNext(ComputerStep::Pass);
  }
  if (state_.gameState != stGameOver) war_.ComputerTimer(true);
}

void Computer::AfterBattle() {
  if (KeepAttacking()) {
    // The timer runs, so the next tick presses Attack again.
    war_.ComputerPace(10 * state_.warSpeed);
    war_.ComputerNext(ComputerStep::Attack);
    return;
  }
  if (state_.owner[state_.targetCountry] == state_.currentArmy && state_.units[state_.targetCountry] > 1) {
    war_.ComputerTimer(false);
    FollowUpMove();
    if (state_.gameState != stGameOver) war_.ComputerTimer(true);
    if (state_.gameState == stMoveTarget) return;
  }
  war_.ComputerPace(10 * state_.warSpeed);
  war_.ComputerTimer(true);
  war_.ComputerNext(ComputerStep::Pass);
}

}  // namespace kavlor
