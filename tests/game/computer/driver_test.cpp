/*
 * Follows the computer's turn from state to state and checks the timer that paces it. The first
 * test lets the virtual clock fire the timer, so intervals count; the others set a game state by
 * hand and call the tick directly. Where a battle is fought, the dice are queued beforehand, the
 * attacker's first and then the defender's, so the outcome is fixed.
 */
#include "tests/game/computer/computer_fixture.h"

using namespace kavlor;

namespace {

class DriverTest : public ComputerTest {
 protected:
  // A random value inside the sixth of the range 0 to 1 that belongs to the face: 4 gives 0.55,
  // between 3/6 and 4/6. The added 0.05 keeps it off the boundary, where rounding could tip it to
  // the face below.
  static double Face(int face) { return (face - 1) / 6.0 + 0.05; }
  void QueueFaces(std::initializer_list<int> faces) {
    for (int face : faces) random.Queue(Face(face));
  }
};

TEST_F(DriverTest, TheTurnIsPacedInMultiplesOfTheWarSpeed) {
  for (Int16 speed : {Int16{100}, Int16{12}}) {
    SCOPED_TRACE(speed);
    form.war.warSpeed = speed;
    // The second speed runs on the same war, so what the first pass changed is set back here; a
    // raised set value or a leftover force would alter the steps.
    form.war.setValue = 4;
    form.war.attackForce = 0;
    form.war.targetContinent = 0;
    form.war.mayAttack = true;
    Own({39, 40, 41, 42});
    Set(30, 2, 10);  // the first round cannot take it
    form.war.armies[1].hand = {3, 3, 3, 0, 0};
    form.war.unitsToPlace = 20;
    form.war.gameState = stPlacing;
    form.war.StartComputerTurn();
    EXPECT_EQ(form.war.timer2.Interval(), 16 * speed);
    clock.Advance(16 * speed - 1);
    EXPECT_EQ(form.war.gameState, stComputerPickCards) << "nothing before the first interval is over";
    clock.Advance(1);
    EXPECT_EQ(form.war.gameState, stComputerExchange);
    EXPECT_EQ(form.war.timer2.Interval(), 15 * speed);
    clock.Advance(15 * speed);
    EXPECT_EQ(form.war.gameState, stPlacing);
    EXPECT_EQ(form.war.unitsToPlace, 20 + 8);
    // Placing, pressing Attack and the target and attacker steps go at 10 times the speed.
    for (Int16 state : {stIdle, stAttackTarget, stAttackFrom, stAttackAdd}) {
      // A placing step can leave units for the next tick.
      while (form.war.gameState == stPlacing) clock.Advance(form.war.timer2.Interval());
      EXPECT_EQ(form.war.gameState, state);
      EXPECT_EQ(form.war.timer2.Interval(), 10 * speed);
      // The last state is left standing, so that the tick which starts the battle can be checked
      // by itself below.
      if (state != stAttackAdd) clock.Advance(10 * speed);
    }
    EXPECT_EQ(form.war.targetCountry, 30);
    clock.Advance(10 * speed);
    EXPECT_EQ(form.war.timer2.Interval(), form.war.diceInterval) << "the battle rounds go at the dice pace";
    EXPECT_TRUE(form.war.timer2.Enabled());
  }
}

TEST_F(DriverTest, TicksInAHumanTurnDoNothing) {
  form.war.armies[1].kind = kHuman;
  Own({13});
  form.war.unitsToPlace = 5;
  form.war.gameState = stPlacing;
  form.war.timer2.SetEnabled(true);
  Tick();
  EXPECT_EQ(form.war.unitsToPlace, 5);
  EXPECT_EQ(form.war.units[13], 3);
  EXPECT_TRUE(form.war.timer2.Enabled()) << "the timer is not stopped";
}

TEST_F(DriverTest, AComputerArmyDoesNotWaitForTheForcedExchange) {
  // With 13 as the army's only country, all 5 units can go nowhere else: 3 + 5 = 8.
  Own({13});
  form.war.unitsToPlace = 5;
  form.war.gameState = stMustExchange;
  Tick();
  EXPECT_EQ(form.war.units[13], 8);
  EXPECT_EQ(form.war.gameState, stIdle);
}

TEST_F(DriverTest, ALostAttackEndsTheTurn) {
  Own({10, 12}, 5);
  form.war.targetCountry = 11;
  form.war.attackForce = 1;
  form.war.gameState = stBattle;
  // One attacking unit throws one die, the 1, against the defender's two sixes, and the whole
  // force is lost.
  QueueFaces({1, 6, 6});
  Tick();
  EXPECT_EQ(form.war.attackForce, 0);
  EXPECT_EQ(form.war.gameState, stComputerPass) << "neither attack again nor move";
  EXPECT_EQ(form.war.timer2.Interval(), 10 * form.war.warSpeed);
  Tick();
  EXPECT_EQ(form.war.currentArmy, 2);
  EXPECT_EQ(form.war.timer2.Interval(), 16 * form.war.warSpeed) << "the next computer army's turn begins";
  EXPECT_FALSE(form.war.computerActing);
}

TEST_F(DriverTest, AnAttackWithoutUnitsFightsNoRound) {
  Own({10, 12}, 5);
  form.war.targetCountry = 11;
  form.war.attackForce = 0;
  // A rate other than ALL, so that the panel and the stored rate can be told apart afterwards.
  form.war.transferRate = 3;
  form.war.gameState = stAttackAdd;
  Tick();
  EXPECT_EQ(form.war.units[11], 3);
  EXPECT_EQ(form.war.dice[1], 0) << "no dice thrown";
  EXPECT_EQ(form.war.gameState, stComputerPass);
  EXPECT_TRUE(form.tfRateAll.Value()) << "the panel shows ALL";
  EXPECT_EQ(form.war.transferRate, 3) << "but the rate stays";
}

TEST_F(DriverTest, AConquestThatWinsTheWarStopsTheTimer) {
  for (Int16 c = 1; c <= kCountries; ++c) Set(c, 1, 2);
  // The last hostile country, with a single unit: three sixes against a 1 take it and complete the
  // world.
  Set(13, 2, 1);
  form.war.targetCountry = 13;
  form.war.attackForce = 4;
  form.war.gameState = stBattle;
  form.war.timer2.SetEnabled(true);
  QueueFaces({6, 6, 6, 1});
  Tick();
  EXPECT_EQ(form.war.gameState, stGameOver);
  EXPECT_FALSE(form.war.timer2.Enabled());
  // A late tick after the victory must not start the timer again.
  Tick();
  EXPECT_FALSE(form.war.timer2.Enabled());
  EXPECT_EQ(form.war.victoryText, "The Red Army \r\n\r\nhas WON THE GAME!\r\n\r\nBy dominating the world.");
}

TEST_F(DriverTest, AfterAConquestTheSmartArmyGoesOnFromTheConqueredCountry) {
  Own({10, 12}, 5);
  Set(11, 2, 1);
  // The attack starts from 10, so the 11 expected below shows that the conquest moved the base.
  form.war.computerClick = 10;
  form.war.targetCountry = 11;
  form.war.attackForce = 4;
  form.war.gameState = stBattle;
  QueueFaces({6, 6, 6, 1});
  Tick();
  EXPECT_EQ(form.war.owner[11], 1);
  EXPECT_EQ(form.war.gameState, stIdle) << "4 units in a continent not yet held";
  EXPECT_EQ(form.war.computerClick, 11) << "the base of the next attack";
  Tick();
  EXPECT_EQ(form.war.gameState, stAttackTarget);
}

}  // namespace
