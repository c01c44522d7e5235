// Clicks on the map: the state of the game decides which operation a click on
// a country runs, and which turn buttons are usable afterwards.

#include "game/war/war.h"

#include "runtime/forbidden.h"

namespace kavlor {

void War::EnableTurnButtons(bool enabled) {
  buttons.attack = mayAttack && enabled;
  buttons.move = enabled;
  buttons.pass = enabled;
  view_->ButtonsChanged();
}

// Brings the buttons back whenever a human has nothing pending.
void War::ApplyIdleButtonRule() {
  if (armies[currentArmy].kind == kHuman && attackForce == 0 && unitsToPlace == 0) EnableTurnButtons(true);
}

void War::ClickMap(Int16 pointed) {
  const Happening step(*this, StepOf(CommandKind::ClickMap), pointed);
  if (gameState == stCardPanel) {
    CloseCardPanel();
    return;
  }
  if (Over()) return;
  ApplyIdleButtonRule();
  const Int16 clickingArmy = currentArmy;
  // A computer player has chosen its country already; the pointer has no say.
  const Int16 country = armies[currentArmy].kind != kHuman ? computerClick : pointed;
  ApplyIdleButtonRule();
  if (country == 0) return;
  DispatchMapClick(country);
  ApplyIdleButtonRule();
  TestVictory(clickingArmy);
}

void War::DispatchMapClick(Int16 country) {
  // The button rule follows the state that was dispatched, not the one the operation leaves.
  const Int16 state = gameState;
  switch (state) {
    case stPlacing:
      PlaceUnits(country);
      break;
    case stCardPanel:
      CloseCardPanel();
      break;
    case stMoveTarget:
      PickMoveTarget(country);
      break;
    case stMoveSource:
      PickMoveSource(country);
      break;
    case stMoving:
      PickMoreSource(country);
      break;
    case stAttackTarget:
      PickDefender(country);
      break;
    case stAttackFrom:
      PickFirstAttacker(country);
      break;
    case stAttackAdd:
      AddAttacker(country);
      break;
    case stBattle:
      BattleClick(country);
      break;
    case stRetreat:
      RetreatClick(country);
      break;
    case stAutoBattle:
      StopAutoBattle();
      break;
    default:
      break;
  }
  switch (state) {
    case stPlacing:
      EnableTurnButtons(unitsToPlace == 0);
      break;
    case stAttackFrom:
    case stAttackAdd:
    case stBattle:
    case stRetreat:
      EnableTurnButtons(attackForce == 0);
      break;
    default:
      break;
  }
}

void War::DoubleClickMap(Int16 pointed) {
  const Happening step(*this, StepOf(CommandKind::DoubleClickMap), pointed);
  switch (gameState) {
    case stRetreat:
    case stAttackAdd:
    case stMoving:
    case stPlacing:
      // The first click of the pair has already arrived; this is the second.
      ClickMap(pointed);
      break;
    case stBattle:
      gameState = stAutoBattle;
      timer1.SetInterval(diceInterval);
      timer1.SetEnabled(true);
      FightRound();
      break;
    case stAutoBattle:
      FightRound();
      break;
    default:
      break;
  }
}

}  // namespace kavlor
