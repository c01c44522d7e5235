// The end of a turn, the hand-over to the next army, and the end of the war.

#include "game/war/vb_math.h"
#include "game/war/war.h"
#include "runtime/base/translation.h"

#include "runtime/forbidden.h"

namespace kavlor {

void War::DoPass() {
  if (Over()) return;
  if (ComputerTurnGuard()) return;
  if (conqueredThisTurn) AwardCard();
  conqueredThisTurn = false;
  mayAttack = true;
  gameState = stIdle;
  EnableTurnButtons(false);
  ShowExchangeButtons(false);
  ResetTransferRate();
  NextArmy();
  SampleBoard();
  RepaintMap();
  if (TestHeldMission()) return;
  ShowPlacingInfo();
  ClearSupplyMarks();
  armies[currentArmy].handFree.fill(true);
  CheckFullHand();
  view_->ArmyStripChanged();
  StartComputerTurn();
}

void War::NextArmy() {
  // Armies without a country are skipped; six steps come back round to the
  // army on turn, so the search ends even on a board nobody holds.
  Int16 count = 0;
  for (int step = 0; step < kArmies && count < 1; ++step) {
    currentArmy = static_cast<Int16>(currentArmy % kArmies + 1);
    count = ReinforcementCount();
  }
  unitsToPlace = count;
  gameState = stPlacing;
}

void War::TestVictory(Int16 army) {
  if (gameState == stGameOver) return;
  TestDomination(army);
  TestWipeOutMissions();
}

void War::TestDomination(Int16 army) {
  if (Over()) {
    timer2.SetEnabled(false);
    return;
  }
  for (Int16 c = 1; c <= kCountries; ++c)
    if (owner[c] != army) return;
  timer2.SetEnabled(false);
  EnableTurnButtons(false);
  RepaintMap();
  SetInfoColor(armies[army].color);
  SetBorder(armies[army].color);
  gameState = stGameOver;
  view_->ArmyStripChanged();
  ShowVictory();
  InfoClear();
  victoryText = rt::Tr("%1\r\n\r\nhas WON THE GAME!\r\n\r\nBy dominating the world.", {armies[army].name});
}

void War::DeclareMissionWin(const std::string& text) {
  timer2.SetEnabled(false);
  if (Over()) return;
  SetInfoColor(armies[currentArmy].color);
  SetBorder(armies[currentArmy].color);
  InfoClear();
  EnableTurnButtons(false);
  gameState = stGameOver;
  view_->ArmyStripChanged();
  ShowVictory();
  victoryText = rt::Tr("%1\r\nhas WON THE GAME!\r\n\r\nBy occupying and holding\r\n%2",
                       {armies[currentArmy].name, rt::Tr(text)});
}

void War::ShowVictory() {
  timer2.SetEnabled(false);
  timer1.SetEnabled(false);
  if (gameState != stFinished) {
    // First stage: two seconds with the board as it stands.
    SampleBoard(false);
    gameState = stGameOver;
    EnableTurnButtons(false);
    timer1.SetInterval(2000);
    timer1.SetEnabled(true);
    return;
  }
  timer1.SetInterval(warSpeed);
  timer1.SetEnabled(false);
  if (victoryShown) return;
  victoryShown = true;
  // The victory picture's dots are the screen's chance, not the war's: a
  // replay with no screen draws none, and its steps' counts leave them out.
  const std::uint64_t before = random_.Generated();
  view_->VictoryShown();
  screenDrawn_ += random_.Generated() - before;
  InfoClear();
  InfoPrint(victoryText);
}

}  // namespace kavlor
