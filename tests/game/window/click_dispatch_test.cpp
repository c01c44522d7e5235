#include "tests/game/game_fixture.h"

namespace {

class ClickDispatchTest : public GameTest {
 protected:
  void SetUp() override {
    Start();
    DealAll();
    form.RepaintMap();
    form.currentArmy = 1;
  }
  bool ButtonsEnabled() const {
    return form.cmdAttack.enabled && form.cmdMove.enabled && form.cmdEnd.enabled;
  }
};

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
    form.gameState = c.state;
    form.unitsToPlace = c.unitsToPlace;
    form.attackForce = c.attackForce;
    form.EnableTurnButtons(!c.enabled);
    form.DispatchMapClick(5);
    EXPECT_EQ(ButtonsEnabled(), c.enabled) << StateName(c.state);
  }
}

TEST_F(ClickDispatchTest, ClicksInFinishedWarsDoNothingAtAll) {
  for (Int16 state : {stGameOver, stFinished}) {
    form.gameState = state;
    form.EnableTurnButtons(false);
    ClickOn(5);
    EXPECT_FALSE(form.cmdEnd.enabled) << "the idle-button rule ran in " << StateName(state);
    EXPECT_EQ(form.gameState, state);
  }
}

TEST_F(ClickDispatchTest, ClickOnTheSeaStillAppliesTheIdleButtonRule) {
  form.gameState = stAttackTarget;
  form.EnableTurnButtons(false);
  form.Map1.MouseMove({0, 0, 400, 5});  // open sea at the top of the map
  ASSERT_EQ(form.CountryAtPoint(400, 5), 0);
  form.Map1.Press();
  EXPECT_TRUE(ButtonsEnabled());

  // Not while a human still has units to place.
  form.unitsToPlace = 2;
  form.EnableTurnButtons(false);
  form.Map1.Press();
  EXPECT_FALSE(ButtonsEnabled());
}

TEST_F(ClickDispatchTest, HumansCannotPressTransferRatesDuringAComputerTurn) {
  form.armies[1].kind = kSmartComputer;
  form.tfRate5.Press();
  EXPECT_EQ(form.transferRate, 1);
  form.computerActing = true;
  form.tfRate5.Press();
  EXPECT_EQ(form.transferRate, 5);
}

}  // namespace
