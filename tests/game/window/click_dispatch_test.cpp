/*
 * Puts a war into a chosen state, gives it one click or panel press, and checks the turn buttons
 * or transfer rate that result. The fixture deals the countries and puts army 1 on turn. Each test
 * then changes the state through an edit, which must end before the press, because the war takes
 * up the changed data only then.
 */
#include "tests/game/game_fixture.h"
#include "tests/game/war_edit.h"

using namespace kavlor;

namespace {

class ClickDispatchTest : public GameTest {
 protected:
  void SetUp() override {
    Start();
    DealAll();
    form.board.Repaint();
    test::Edit(form.war)->currentArmy = 1;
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
    {
      test::Edit war(form.war);
      war->gameState = c.state;
      war->unitsToPlace = c.unitsToPlace;
      war->attackForce = c.attackForce;
    }
    // Starts from the opposite of the expected value, so a click that leaves the buttons alone
    // fails: with 3 units to place they begin enabled and must turn grey.
    EnableTurnButtons(!c.enabled);
    form.war.ClickMap(5);
    EXPECT_EQ(ButtonsEnabled(), c.enabled) << StateName(c.state);
  }
}

TEST_F(ClickDispatchTest, ClicksInFinishedWarsDoNothingAtAll) {
  for (Int16 state : {stGameOver, stFinished}) {
    test::Edit(form.war)->gameState = state;
    EnableTurnButtons(false);
    ClickOn(5);
    EXPECT_FALSE(form.cmdEnd.enabled) << "the idle-button rule ran in " << StateName(state);
    EXPECT_EQ(form.war.State().gameState, state);
  }
}

TEST_F(ClickDispatchTest, ClickOnTheSeaStillAppliesTheIdleButtonRule) {
  test::Edit(form.war)->gameState = stAttackTarget;
  EnableTurnButtons(false);
  // Press takes no position, so this move supplies it, for the second press below as well.
  form.Map1.MouseMove({0, 0, 400, 5});  // open sea at the top of the map
  ASSERT_EQ(form.board.CountryAt(400, 5), 0);
  form.Map1.Press();
  EXPECT_TRUE(ButtonsEnabled());

  // Not while a human still has units to place.
  test::Edit(form.war)->unitsToPlace = 2;
  EnableTurnButtons(false);
  form.Map1.Press();
  EXPECT_FALSE(ButtonsEnabled());
}

TEST_F(ClickDispatchTest, HumansCannotPressTransferRatesDuringAComputerTurn) {
  // SetUp put army 1 on turn, so changing its kind makes this a computer's turn.
  test::Edit(form.war)->armies[1].kind = kSmartComputer;
  form.tfRate5.Press();
  EXPECT_EQ(form.war.State().transferRate, 1);
  // The computer player's own press of the panel goes through.
  form.war.ComputerPlaceAll(0);
  EXPECT_EQ(form.war.State().transferRate, kRateAll);
}

}  // namespace
