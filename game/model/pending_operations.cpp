// Operations of a turn whose rules are not written yet. The map clicks and the
// board already call them at their places; each moves to the file of its
// subsystem, with its rules, as that subsystem is built.

#include "game/model/zarvo_form.h"

#include "runtime/forbidden.h"

void ZarvoForm1::PickDefender(Int16) {}
void ZarvoForm1::PickFirstAttacker(Int16) {}
void ZarvoForm1::AddAttacker(Int16) {}
void ZarvoForm1::BattleClick(Int16) {}
void ZarvoForm1::RetreatClick(Int16) {}
void ZarvoForm1::StopAutoBattle() {}
void ZarvoForm1::FightRound() {}
void ZarvoForm1::PickMoveTarget(Int16) {}
void ZarvoForm1::PickMoveSource(Int16) {}
void ZarvoForm1::PickMoreSource(Int16) {}
void ZarvoForm1::CloseCardPanel() {}
void ZarvoForm1::DrawArmyStrip() {}
void ZarvoForm1::TestVictory(Int16) {}
void ZarvoForm1::cmdAttack_Click() {}
void ZarvoForm1::StartComputerTurn() {}
void ZarvoForm1::ClearSupplyMarks() {}
void ZarvoForm1::ClearHands() {}
void ZarvoForm1::RebuildDeck() {}
void ZarvoForm1::DealMissions() {}
void ZarvoForm1::ClearMissions() {}
