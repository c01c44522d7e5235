// Map clicks: the state of the game decides which operation a click on a
// country runs, and which turn buttons are usable afterwards.

#include "game/model/zarvo_form.h"

#include "runtime/forbidden.h"

void ZarvoForm1::EnableTurnButtons(bool enabled) {
  cmdAttack.enabled = mayAttack && enabled;
  cmdMove.enabled = enabled;
  cmdEnd.enabled = enabled;
}

// Brings the buttons back whenever a human has nothing pending.
void ZarvoForm1::ApplyIdleButtonRule() {
  if (armies[currentArmy].kind == kHuman && attackForce == 0 && unitsToPlace == 0) EnableTurnButtons(true);
}

void ZarvoForm1::Map1_Click() {
  if (gameState == stCardPanel) {
    CloseCardPanel();
    return;
  }
  if (gameState == stGameOver || gameState == stFinished) return;
  ApplyIdleButtonRule();
  const Int16 clickingArmy = currentArmy;
  const Int16 country = CountryAtPoint(mouseX, mouseY);
  ApplyIdleButtonRule();
  if (country == 0) return;
  DispatchMapClick(country);
  ApplyIdleButtonRule();
  TestVictory(clickingArmy);
}

void ZarvoForm1::DispatchMapClick(Int16 country) {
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

void ZarvoForm1::Map1_DblClick() {
  switch (gameState) {
    case stRetreat:
    case stAttackAdd:
    case stMoving:
    case stPlacing:
      // The first click of the pair has already arrived; this is the second.
      Map1_Click();
      break;
    case stBattle:
      gameState = stAutoBattle;
      Timer1.SetInterval(diceInterval);
      Timer1.SetEnabled(true);
      FightRound();
      break;
    case stAutoBattle:
      FightRound();
      break;
    default:
      break;
  }
}
