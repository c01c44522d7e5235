// The computer players' turn: Timer2 takes one step at each tick, chosen by
// the game state, and performs it through the war's commands.
// Every step stops Timer2 before it runs a handler and starts it afterwards,
// so no step begins while another runs.

#include "game/computer/computer.h"

#include "runtime/forbidden.h"

namespace kavlor {

ComputerPlayers& TheComputerPlayers() {
  class Players final : public ComputerPlayers {
    void BeginTurn(War& war) override { Computer(war).ComputerCardCheck(); }
    void Step(War& war) override { Computer(war).Tick(); }
  };
  static Players players;
  return players;
}

void Computer::ClickCountry(Int16 country) {
  war_.computerClick = country;
  war_.ClickMap(country);
}

void Computer::PressAttack() {
  const ComputerActing acting(war_.computerActing);
  war_.Attack();
}

void Computer::ComputerPass() {
  const ComputerActing acting(war_.computerActing);
  war_.Pass();
}

// Only the panel shows ALL: without computerActing the war leaves the rate
// alone.
void Computer::LaunchAttack() {
  war_.SelectRateAll();
  ClickCountry(war_.targetCountry);
  war_.timer2.SetInterval(war_.diceInterval);
}

void Computer::AttackAgain() { ClickCountry(war_.targetCountry); }

void Computer::Tick() {
  if (war_.Over()) {
    war_.timer2.SetEnabled(false);
    return;
  }
  const ArmyRecord& army = war_.armies[war_.currentArmy];
  if (army.kind == kHuman) return;
  const bool smart = army.kind == kSmartComputer;
  // Its own card check has run already; a computer army never waits for the forced exchange.
  if (war_.gameState == stMustExchange) war_.gameState = stPlacing;

  auto stop = [this] { war_.timer2.SetEnabled(false); };
  auto start = [this] { war_.timer2.SetEnabled(true); };
  auto restart = [this] {
    if (war_.gameState != stGameOver) war_.timer2.SetEnabled(true);
  };
  // The rest of a battle step, once its round (if any) is fought.
  auto afterRound = [&] {
    if (war_.gameState == stFinished || war_.gameState == stGameOver) return;
    start();
    if (war_.attackForce > 0) return;
    AfterBattle();
  };

  switch (war_.gameState) {
    case stIdle:
      war_.timer2.SetInterval(10 * war_.warSpeed);
      stop();
      PressAttack();
      restart();
      break;
    case stPlacing:
      war_.timer2.SetInterval(10 * war_.warSpeed);
      stop();
      if (smart) {
        SmartPlacement();
      } else {
        RandomPlacement();
      }
      restart();
      break;
    case stComputerExchange:
      stop();
      {
        const ComputerActing acting(war_.computerActing);
        war_.Exchange();
      }
      war_.gameState = stPlacing;
      start();
      break;
    case stComputerPickCards:
      stop();
      PickCardsForSet();
      restart();
      break;
    case stMoveTarget:
      stop();
      ChooseMoveDestination();
      restart();
      break;
    case stMoveSource:
      MoveSourceStep();
      break;
    case stComputerPass:
      war_.gameState = stIdle;
      stop();
      ComputerPass();  // the next computer army's turn starts the timer again
      break;
    case stAttackTarget:
      stop();
      if (smart) {
        SmartChooseTarget();
      } else {
        AverageChooseTarget();
      }
      restart();
      break;
    case stAttackFrom:
      stop();
      if (smart) {
        SmartChooseAttackers();
      } else {
        AverageChooseAttackers();
      }
      restart();
      break;
    case stAttackAdd:
      stop();
      LaunchAttack();
      afterRound();
      break;
    case stBattle:
      stop();
      AttackAgain();
      afterRound();
      break;
    default:
      AfterBattle();
      break;
  }
}

void Computer::MoveSourceStep() {
  war_.timer2.SetEnabled(false);
  if (war_.nextDestination != 0) war_.transferRate = war_.moveAmount;
  ClickMoveSource();
  if (war_.nextDestination != 0) {
    // The second leg of a split move: the same amount from the same source.
    {
      const ComputerActing acting(war_.computerActing);
      war_.Move();
    }
    ClickCountry(war_.nextDestination);
    war_.nextDestination = 0;
    war_.timer2.SetEnabled(true);
    return;
  }
  if (war_.moveOn) {
    war_.moveOn = false;
    war_.gameState = stMoveTarget;
  } else {
    war_.gameState = stComputerPass;
  }
  if (war_.gameState != stGameOver) war_.timer2.SetEnabled(true);
}

void Computer::AfterBattle() {
  if (KeepAttacking()) {
    // The timer runs, so the next tick presses Attack again.
    war_.timer2.SetInterval(10 * war_.warSpeed);
    war_.gameState = stIdle;
    return;
  }
  if (war_.owner[war_.targetCountry] == war_.currentArmy && war_.units[war_.targetCountry] > 1) {
    war_.timer2.SetEnabled(false);
    FollowUpMove();
    if (war_.gameState != stGameOver) war_.timer2.SetEnabled(true);
    if (war_.gameState == stMoveTarget) return;
  }
  war_.timer2.SetInterval(10 * war_.warSpeed);
  war_.timer2.SetEnabled(true);
  war_.gameState = stComputerPass;
}

}  // namespace kavlor
