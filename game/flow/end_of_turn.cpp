// The end of a turn, the hand-over to the next army, and the end of the war.

#include "game/model/vb_math.h"
#include "game/model/zarvo_form.h"

#include "runtime/forbidden.h"

void ZarvoForm1::cmdEnd_Click() {
  if (gameState == stGameOver || gameState == stFinished) return;
  if (ComputerTurnGuard()) return;
  if (conqueredThisTurn) AwardCard();
  conqueredThisTurn = false;
  mayAttack = true;
  gameState = stIdle;
  EnableTurnButtons(false);
  cmdExchange.visible = false;
  cmdCardCncl.visible = false;
  ResetTransferRate();
  NextArmy();
  RepaintMap();
  if (TestHeldMission()) return;
  ShowPlacingInfo();
  ClearSupplyMarks();
  armies[currentArmy].handFree.fill(true);
  CheckFullHand();
  DrawArmyStrip();
  StartComputerTurn();
}

void ZarvoForm1::NextArmy() {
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

void ZarvoForm1::TestVictory(Int16 army) {
  if (gameState == stGameOver) return;
  TestDomination(army);
  TestWipeOutMissions();
}

void ZarvoForm1::TestDomination(Int16 army) {
  if (gameState == stGameOver || gameState == stFinished) {
    Timer2.SetEnabled(false);
    return;
  }
  for (Int16 c = 1; c <= kCountries; ++c)
    if (owner[c] != army) return;
  Timer2.SetEnabled(false);
  EnableTurnButtons(false);
  RepaintMap();
  pctInfo.SetBackColor(armies[army].color);
  backColor = armies[army].color;
  gameState = stGameOver;
  DrawArmyStrip();
  ShowVictory();
  pctInfo.Cls();
  victoryText = armies[army].name + "\r\n\r\nhas WON THE GAME!\r\n\r\nBy dominating the world.";
}

void ZarvoForm1::DeclareMissionWin(const std::string& text) {
  Timer2.SetEnabled(false);
  if (gameState == stGameOver || gameState == stFinished) return;
  pctInfo.SetBackColor(armies[currentArmy].color);
  backColor = armies[currentArmy].color;
  pctInfo.Cls();
  EnableTurnButtons(false);
  gameState = stGameOver;
  DrawArmyStrip();
  ShowVictory();
  victoryText = armies[currentArmy].name + "\r\nhas WON THE GAME!\r\n\r\nBy occupying and holding\r\n" + text;
}

void ZarvoForm1::ShowVictory() {
  Timer2.SetEnabled(false);
  Timer1.SetEnabled(false);
  if (gameState != stFinished) {
    // First stage: two seconds with the board as it stands.
    gameState = stGameOver;
    EnableTurnButtons(false);
    Timer1.SetInterval(2000);
    Timer1.SetEnabled(true);
    return;
  }
  Timer1.SetInterval(warSpeed);
  Timer1.SetEnabled(false);
  if (victoryShown) return;
  victoryShown = true;
  // The picture goes onto the screen only, as scattered dots; a repaint of the map wipes it.
  Map1.SetAutoRedraw(false);
  const rt::Bitmap& picture = mask4.pctWin.Image();
  for (int x = 1; x <= 462; ++x)
    for (int i = 0; i < 50; ++i) {
      const int y = Int(109 * Env().random.Next());
      Map1.PSet(x + 200, y + 200, picture.GetPixel(x, y));
    }
  pctInfo.Cls();
  pctInfo.Print(victoryText);
  Map1.SetAutoRedraw(true);
}
