// The computer players' turn: Timer2 takes one step at each tick, chosen by
// the game state, and performs it through the handlers a human triggers.
// Every step stops Timer2 before it runs a handler and starts it afterwards,
// so no step begins while another runs.

#include "game/computer/bookkeeping.h"
#include "game/model/zarvo_form.h"

#include "runtime/forbidden.h"

void ZarvoForm1::StartComputerTurn() {
  if (gameState == stGameOver || gameState == stFinished) {
    Timer2.SetEnabled(false);
    return;
  }
  if (armies[currentArmy].kind == kHuman) return;
  ComputerCardCheck();
  Timer2.SetInterval(16 * warSpeed);
  Timer2.SetEnabled(true);
}

void ZarvoForm1::ClickCountry(Int16 country) {
  computerClick = country;
  Map1_Click();
}

void ZarvoForm1::PressAttack() {
  const ComputerActing acting(computerActing);
  cmdAttack_Click();
}

void ZarvoForm1::ComputerPass() {
  const ComputerActing acting(computerActing);
  cmdEnd_Click();
}

// Only the panel shows ALL: without computerActing the rate handler leaves
// the rate alone.
void ZarvoForm1::LaunchAttack() {
  SelectRateAll();
  ClickCountry(targetCountry);
  Timer2.SetInterval(diceInterval);
}

void ZarvoForm1::AttackAgain() { ClickCountry(targetCountry); }

void ZarvoForm1::ComputerTick() {
  if (gameState == stGameOver || gameState == stFinished) {
    Timer2.SetEnabled(false);
    return;
  }
  const ArmyRecord& army = armies[currentArmy];
  if (army.kind == kHuman) return;
  const bool smart = army.kind == kSmartComputer;
  // Its own card check has run already; a computer army never waits for the forced exchange.
  if (gameState == stMustExchange) gameState = stPlacing;

  auto stop = [this] { Timer2.SetEnabled(false); };
  auto start = [this] { Timer2.SetEnabled(true); };
  auto restart = [this] {
    if (gameState != stGameOver) Timer2.SetEnabled(true);
  };
  // The rest of a battle step, once its round (if any) is fought.
  auto afterRound = [&] {
    if (gameState == stFinished || gameState == stGameOver) return;
    start();
    if (attackForce > 0) return;
    AfterBattle();
  };

  switch (gameState) {
    case stIdle:
      Timer2.SetInterval(10 * warSpeed);
      stop();
      PressAttack();
      restart();
      break;
    case stPlacing:
      Timer2.SetInterval(10 * warSpeed);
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
        const ComputerActing acting(computerActing);
        cmdExchange_Click();
      }
      gameState = stPlacing;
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
      gameState = stIdle;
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

void ZarvoForm1::MoveSourceStep() {
  Timer2.SetEnabled(false);
  if (nextDestination != 0) transferRate = moveAmount;
  ClickMoveSource();
  if (nextDestination != 0) {
    // The second leg of a split move: the same amount from the same source.
    {
      const ComputerActing acting(computerActing);
      cmdMove_Click();
    }
    ClickCountry(nextDestination);
    nextDestination = 0;
    Timer2.SetEnabled(true);
    return;
  }
  if (moveOn) {
    moveOn = false;
    gameState = stMoveTarget;
  } else {
    gameState = stComputerPass;
  }
  if (gameState != stGameOver) Timer2.SetEnabled(true);
}

void ZarvoForm1::AfterBattle() {
  if (KeepAttacking()) {
    // The timer runs, so the next tick presses Attack again.
    Timer2.SetInterval(10 * warSpeed);
    gameState = stIdle;
    return;
  }
  if (owner[targetCountry] == currentArmy && units[targetCountry] > 1) {
    Timer2.SetEnabled(false);
    FollowUpMove();
    if (gameState != stGameOver) Timer2.SetEnabled(true);
    if (gameState == stMoveTarget) return;
  }
  Timer2.SetInterval(10 * warSpeed);
  Timer2.SetEnabled(true);
  gameState = stComputerPass;
}
