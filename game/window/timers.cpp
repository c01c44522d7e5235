// Timer1 serves the deal animation, the automatic battle rounds and the pause
// before the victory is shown; what a tick does depends on the game state.

#include "game/model/zarvo_form.h"

#include "runtime/forbidden.h"

void ZarvoForm1::Timer1_Timer() {
  switch (gameState) {
    case stSetup:
      DealTick();
      break;
    case stAutoBattle:
      AutoBattleTick();
      break;
    case stGameOver:
      // The two seconds are over: the second stage of the victory.
      Timer1.SetEnabled(false);
      gameState = stFinished;
      ShowVictory();
      break;
    default:
      break;
  }
}
