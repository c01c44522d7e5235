// The start-up of the main window and the New war command.

#include "game/model/zarvo_form.h"

#include "runtime/forbidden.h"

void ZarvoForm1::Form_Load() {
  mask4.pctMsk.SetAutoSize(true);
  InitialLayout();
  // The generator was seeded by whoever built the environment: from the clock
  // in a window, from --seed or the console in headless runs.
  try {
    LoadWorld();
  } catch (const WorldFileError& error) {
    Fail(std::string("The world data file is damaged, so Kavlor cannot start.\r\n\r\n") + error.what());
    return;
  }
  InitDicePositions();
  InitCardPositions();
  Map1.SetAutoRedraw(true);
  gameState = stIdle;
  attackForce = 0;
  transferRate = 1;
  pctTransfer.currentX = 0;
  pctTransfer.currentY = 0;
  pctTransfer.Print(" Transfer");
  cardMode = 1;
  maxCardValue = 50;
  EnableTurnButtons(false);
  cmdExchange.visible = false;
  cmdCardCncl.visible = false;
  InitContinents();
  InitArmies();
  InitMissions();
  mayAttack = true;
  warSpeed = 100;
  diceInterval = 300;
  borderShowsColor = false;
  optimiseDefence = true;
  victoryShown = true;
  mnuFileNew_Click();
}

void ZarvoForm1::Fail(const std::string& message) {
  MsgBox(message, rt::MsgButtons::Ok, "Kavlor", rt::MsgIcon::Critical);
  exitCode_ = 1;
  quitting_ = true;  // nothing to lose: no question on the way out
  Close();
}

void ZarvoForm1::mnuFileExit_Click() {
  if (MsgBox("Do you really want to QUIT?", rt::MsgButtons::YesNo, "Kavlor") == rt::MsgResult::No) return;
  quitting_ = true;
  Close();
}

// Closing the window asks the same question, unless Exit has asked it already.
void ZarvoForm1::Form_QueryUnload(bool& cancel) {
  if (quitting_) return;
  cancel = MsgBox("Do you really want to QUIT?", rt::MsgButtons::YesNo, "Kavlor") == rt::MsgResult::No;
}

void ZarvoForm1::mnuFileNew_Click() {
  savedTimer1 = Timer1.Enabled();
  savedTimer2 = Timer2.Enabled();
  Timer1.SetEnabled(false);
  Timer2.SetEnabled(false);
  OpenSetupPanel();
}
