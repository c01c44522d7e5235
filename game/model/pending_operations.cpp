// Operations of a turn whose rules are not written yet. The map clicks and the
// board already call them at their places; each moves to the file of its
// subsystem, with its rules, as that subsystem is built.

#include "game/model/zarvo_form.h"

#include "runtime/forbidden.h"

void ZarvoForm1::CloseCardPanel() {}
void ZarvoForm1::DrawArmyStrip() {}
void ZarvoForm1::StartComputerTurn() {}
void ZarvoForm1::ClearHands() {}
void ZarvoForm1::RebuildDeck() {}
void ZarvoForm1::DealMissions() {}
void ZarvoForm1::ClearMissions() {}
void ZarvoForm1::AwardCard() {}
void ZarvoForm1::CheckFullHand() {}
bool ZarvoForm1::TestHeldMission() { return false; }
void ZarvoForm1::TestWipeOutMissions() {}
