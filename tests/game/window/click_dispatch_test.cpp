/*
 * Checks what a map click does to the Attack, Move and End buttons in different war states, and
 * when a press on a transfer rate is accepted. The tests set the state by hand, put the buttons in
 * a known position and then click, so a change can only come from the dispatch.
 */
#include "tests/game/game_fixture.h"

using namespace kavlor;

namespace {

class ClickDispatchTest : public GameTest {
 protected:
  void SetUp() override {
    Start();
    DealAll();
    form.war.RepaintMap();
    form.war.currentArmy = 1;
  }
  // True only when all three are enabled; false means at least one is not.
  bool ButtonsEnabled() const {
    return form.cmdAttack.enabled && form.cmdMove.enabled && form.cmdEnd.enabled;
  }
};

// In these rows the buttons come on when no units wait to be placed and no attack force is under
// way; either one being above 0 keeps them off.
TEST_F(ClickDispatchTest, ButtonRuleFollowsTheDispatchedState) {
  struct Case {
    Int16 state;
    Int16 unitsToPlace, attackForce;
    bool enabled;
  } cases[] = {
      {stPlacing, 3, 0, false}, {stPlacing, 0, 0, true},  {stAttackAdd, 0, 5, false},
      {stBattle, 0, 0, true},   {stRetreat, 0, 2, false}, {stAttackFrom, 0, 0, true},
  };
  for (const Case& c : cases) {
    form.war.gameState = c.state;
    form.war.unitsToPlace = c.unitsToPlace;
    form.war.attackForce = c.attackForce;
    // Starts from the opposite of the expected result, so a click that leaves the buttons alone
    // fails the row.
    form.war.EnableTurnButtons(!c.enabled);
    form.war.DispatchMapClick(5);
    EXPECT_EQ(ButtonsEnabled(), c.enabled) << StateName(c.state);
  }
}

TEST_F(ClickDispatchTest, ClicksInFinishedWarsDoNothingAtAll) {
  for (Int16 state : {stGameOver, stFinished}) {
    form.war.gameState = state;
    form.war.EnableTurnButtons(false);
    ClickOn(5);
    EXPECT_FALSE(form.cmdEnd.enabled) << "the idle-button rule ran in " << StateName(state);
    EXPECT_EQ(form.war.gameState, state);
  }
}

TEST_F(ClickDispatchTest, ClickOnTheSeaStillAppliesTheIdleButtonRule) {
  form.war.gameState = stAttackTarget;
  form.war.EnableTurnButtons(false);
  // Press carries no position, so the pointer has to be moved first; the second press below reuses
  // the same spot.
  form.Map1.MouseMove({0, 0, 400, 5});  // open sea at the top of the map
  ASSERT_EQ(form.board.CountryAt(400, 5), 0);
  form.Map1.Press();
  EXPECT_TRUE(ButtonsEnabled());

  // Not while a human still has units to place.
  form.war.unitsToPlace = 2;
  form.war.EnableTurnButtons(false);
  form.Map1.Press();
  EXPECT_FALSE(ButtonsEnabled());
}

TEST_F(ClickDispatchTest, HumansCannotPressTransferRatesDuringAComputerTurn) {
  form.war.armies[1].kind = kSmartComputer;
  form.tfRate5.Press();
  EXPECT_EQ(form.war.transferRate, 1);
  // With a computer army on turn, the same press counts only while computerActing is set.
  form.war.computerActing = true;
  form.tfRate5.Press();
  EXPECT_EQ(form.war.transferRate, 5);
}

}  // namespace
