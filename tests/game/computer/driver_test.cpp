#include "tests/game/computer/computer_fixture.h"

namespace {

class DriverTest : public ComputerTest {
 protected:
  static double Face(int face) { return (face - 1) / 6.0 + 0.05; }
  void QueueFaces(std::initializer_list<int> faces) {
    for (int face : faces) random.Queue(Face(face));
  }
};

TEST_F(DriverTest, TheTurnIsPacedInMultiplesOfTheWarSpeed) {
  for (Int16 speed : {Int16{100}, Int16{12}}) {
    SCOPED_TRACE(speed);
    form.warSpeed = speed;
    form.setValue = 4;
    form.attackForce = 0;
    form.targetContinent = 0;
    form.mayAttack = true;
    Own({39, 40, 41, 42});
    Set(30, 2, 10);  // the first round cannot take it
    form.armies[1].hand = {3, 3, 3, 0, 0};
    form.unitsToPlace = 20;
    form.gameState = stPlacing;
    form.StartComputerTurn();
    EXPECT_EQ(form.Timer2.Interval(), 16 * speed);
    clock.Advance(16 * speed - 1);
    EXPECT_EQ(form.gameState, stComputerPickCards) << "nothing before the first interval is over";
    clock.Advance(1);
    EXPECT_EQ(form.gameState, stComputerExchange);
    EXPECT_EQ(form.Timer2.Interval(), 15 * speed);
    clock.Advance(15 * speed);
    EXPECT_EQ(form.gameState, stPlacing);
    EXPECT_EQ(form.unitsToPlace, 20 + 8);
    // Placing, pressing Attack and the target and attacker steps go at 10 times the speed.
    for (Int16 state : {stIdle, stAttackTarget, stAttackFrom, stAttackAdd}) {
      // A placing step can leave units for the next tick.
      while (form.gameState == stPlacing) clock.Advance(form.Timer2.Interval());
      EXPECT_EQ(form.gameState, state);
      EXPECT_EQ(form.Timer2.Interval(), 10 * speed);
      if (state != stAttackAdd) clock.Advance(10 * speed);
    }
    EXPECT_EQ(form.targetCountry, 30);
    clock.Advance(10 * speed);
    EXPECT_EQ(form.Timer2.Interval(), form.diceInterval) << "the battle rounds go at the dice pace";
    EXPECT_TRUE(form.Timer2.Enabled());
  }
}

TEST_F(DriverTest, TicksInAHumanTurnDoNothing) {
  form.armies[1].kind = kHuman;
  Own({13});
  form.unitsToPlace = 5;
  form.gameState = stPlacing;
  form.Timer2.SetEnabled(true);
  Tick();
  EXPECT_EQ(form.unitsToPlace, 5);
  EXPECT_EQ(form.units[13], 3);
  EXPECT_TRUE(form.Timer2.Enabled()) << "the timer is not stopped";
}

TEST_F(DriverTest, AComputerArmyDoesNotWaitForTheForcedExchange) {
  Own({13});
  form.unitsToPlace = 5;
  form.gameState = stMustExchange;
  Tick();
  EXPECT_EQ(form.units[13], 8);
  EXPECT_EQ(form.gameState, stIdle);
}

TEST_F(DriverTest, ALostAttackEndsTheTurn) {
  Own({10, 12}, 5);
  form.targetCountry = 11;
  form.attackForce = 1;
  form.gameState = stBattle;
  QueueFaces({1, 6, 6});
  Tick();
  EXPECT_EQ(form.attackForce, 0);
  EXPECT_EQ(form.gameState, stComputerPass) << "neither attack again nor move";
  EXPECT_EQ(form.Timer2.Interval(), 10 * form.warSpeed);
  Tick();
  EXPECT_EQ(form.currentArmy, 2);
  EXPECT_EQ(form.Timer2.Interval(), 16 * form.warSpeed) << "the next computer army's turn begins";
  EXPECT_FALSE(form.computerActing);
}

TEST_F(DriverTest, AnAttackWithoutUnitsFightsNoRound) {
  Own({10, 12}, 5);
  form.targetCountry = 11;
  form.attackForce = 0;
  form.transferRate = 3;
  form.gameState = stAttackAdd;
  Tick();
  EXPECT_EQ(form.units[11], 3);
  EXPECT_EQ(form.dice[1], 0) << "no dice thrown";
  EXPECT_EQ(form.gameState, stComputerPass);
  EXPECT_TRUE(form.tfRateAll.Value()) << "the panel shows ALL";
  EXPECT_EQ(form.transferRate, 3) << "but the rate stays";
}

TEST_F(DriverTest, AConquestThatWinsTheWarStopsTheTimer) {
  for (Int16 c = 1; c <= kCountries; ++c) Set(c, 1, 2);
  Set(13, 2, 1);
  form.targetCountry = 13;
  form.attackForce = 4;
  form.gameState = stBattle;
  form.Timer2.SetEnabled(true);
  QueueFaces({6, 6, 6, 1});
  Tick();
  EXPECT_EQ(form.gameState, stGameOver);
  EXPECT_FALSE(form.Timer2.Enabled());
  Tick();
  EXPECT_FALSE(form.Timer2.Enabled());
  EXPECT_EQ(form.victoryText, "The Red Army \r\n\r\nhas WON THE GAME!\r\n\r\nBy dominating the world.");
}

TEST_F(DriverTest, AfterAConquestTheSmartArmyGoesOnFromTheConqueredCountry) {
  Own({10, 12}, 5);
  Set(11, 2, 1);
  form.computerClick = 10;
  form.targetCountry = 11;
  form.attackForce = 4;
  form.gameState = stBattle;
  QueueFaces({6, 6, 6, 1});
  Tick();
  EXPECT_EQ(form.owner[11], 1);
  EXPECT_EQ(form.gameState, stIdle) << "4 units in a continent not yet held";
  EXPECT_EQ(form.computerClick, 11) << "the base of the next attack";
  Tick();
  EXPECT_EQ(form.gameState, stAttackTarget);
}

}  // namespace
