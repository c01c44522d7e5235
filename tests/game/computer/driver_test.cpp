/*
 * Steps the computer players' driver through a turn: cards, placing, attack, battle and pass,
 * checking the state and the Timer2 interval that each stage leaves behind. Most tests set up a
 * state by hand and call Tick directly; the pacing test instead lets the virtual clock fire the
 * timer. Battles are decided by queued dice, the attacker's first and then the defender's.
 */
#include "tests/game/computer/computer_fixture.h"
#include "tests/game/war_edit.h"

using namespace kavlor;

namespace {

class DriverTest : public ComputerTest {
 protected:
  // The 0.05 keeps the draw inside the face's own sixth of the range, away from its edges: a 1
  // gives 0.05 and a 6 about 0.883.
  static double Face(int face) { return (face - 1) / 6.0 + 0.05; }
  void QueueFaces(std::initializer_list<int> faces) {
    for (int face : faces) random.Queue(Face(face));
  }
};

TEST_F(DriverTest, TheTurnIsPacedInMultiplesOfTheWarSpeed) {
  for (Int16 speed : {Int16{100}, Int16{12}}) {
    SCOPED_TRACE(speed);
    test::Edit(form.war)->warSpeed = speed;
    // The first pass plays on into a battle, so what it changed is set again here before the
    // second speed is tried.
    test::Edit(form.war)->setValue = 4;
    test::Edit(form.war)->attackForce = 0;
    test::Edit(form.war)->targetContinent = 0;
    test::Edit(form.war)->mayAttack = true;
    Own({39, 40, 41, 42});
    Set(30, 2, 10);  // the first round cannot take it
    test::Edit(form.war)->armies[1].hand = {3, 3, 3, 0, 0};
    test::Edit(form.war)->unitsToPlace = 20;
    test::Edit(form.war)->gameState = stPlacing;
    BeginTurn();
    EXPECT_EQ(form.war.Timer2().Interval(), 16 * speed);
    // Stopping one unit short and then advancing by one pins the interval exactly: at speed 100
    // nothing happens at 1599 and the cards are picked at 1600.
    clock.Advance(16 * speed - 1);
    EXPECT_EQ(form.war.State().gameState, stComputerPickCards) << "nothing before the first interval is over";
    clock.Advance(1);
    EXPECT_EQ(form.war.State().gameState, stComputerExchange);
    EXPECT_EQ(form.war.Timer2().Interval(), 15 * speed);
    clock.Advance(15 * speed);
    EXPECT_EQ(form.war.State().gameState, stPlacing);
    EXPECT_EQ(form.war.State().unitsToPlace, 20 + 8);
    // Placing, pressing Attack and the target and attacker steps go at 10 times the speed.
    for (Int16 state : {stIdle, stAttackTarget, stAttackFrom, stAttackAdd}) {
      // A placing step can leave units for the next tick.
      while (form.war.State().gameState == stPlacing) clock.Advance(form.war.Timer2().Interval());
      EXPECT_EQ(form.war.State().gameState, state);
      EXPECT_EQ(form.war.Timer2().Interval(), 10 * speed);
      // The clock is held at stAttackAdd so that the target can be checked before the next tick
      // fights a round and changes the interval.
      if (state != stAttackAdd) clock.Advance(10 * speed);
    }
    EXPECT_EQ(form.war.State().targetCountry, 30);
    clock.Advance(10 * speed);
    EXPECT_EQ(form.war.Timer2().Interval(), form.war.State().diceInterval)
        << "the battle rounds go at the dice pace";
    EXPECT_TRUE(form.war.Timer2().Enabled());
  }
}

TEST_F(DriverTest, TicksInAHumanTurnDoNothing) {
  test::Edit(form.war)->armies[1].kind = kHuman;
  // Units waiting and a country to put them on would give a computer army something to do, so the
  // unchanged counts come from the army being human.
  Own({13});
  test::Edit(form.war)->unitsToPlace = 5;
  test::Edit(form.war)->gameState = stPlacing;
  form.war.Timer2().SetEnabled(true);
  Tick();
  EXPECT_EQ(form.war.State().unitsToPlace, 5);
  EXPECT_EQ(form.war.State().units[13], 3);
  EXPECT_TRUE(form.war.Timer2().Enabled()) << "the timer is not stopped";
}

TEST_F(DriverTest, AComputerArmyDoesNotWaitForTheForcedExchange) {
  Own({13});
  test::Edit(form.war)->unitsToPlace = 5;
  test::Edit(form.war)->gameState = stMustExchange;
  Tick();
  // Country 13 is Red's only one, so all 5 units land there in a single tick: 3 + 5 = 8.
  EXPECT_EQ(form.war.State().units[13], 8);
  EXPECT_EQ(form.war.State().gameState, stIdle);
}

TEST_F(DriverTest, ALostAttackEndsTheTurn) {
  Own({10, 12}, 5);
  test::Edit(form.war)->targetCountry = 11;
  test::Edit(form.war)->attackForce = 1;
  test::Edit(form.war)->gameState = stBattle;
  // One attacker throws the 1 and two of the three defenders throw the sixes, so the force of 1 is
  // lost in this round.
  QueueFaces({1, 6, 6});
  Tick();
  EXPECT_EQ(form.war.State().attackForce, 0);
  EXPECT_EQ(form.war.State().gameState, stComputerPass) << "neither attack again nor move";
  EXPECT_EQ(form.war.Timer2().Interval(), 10 * form.war.State().warSpeed);
  Tick();
  EXPECT_EQ(form.war.State().currentArmy, 2);
  EXPECT_EQ(form.war.Timer2().Interval(), 16 * form.war.State().warSpeed)
      << "the next computer army's turn begins";
  EXPECT_TRUE(form.war.ComputerTurnGuard()) << "a human's press is refused again";
}

TEST_F(DriverTest, AnAttackWithoutUnitsFightsNoRound) {
  Own({10, 12}, 5);
  test::Edit(form.war)->targetCountry = 11;
  // With no force the step out of stAttackAdd goes straight to the pass, leaving the defender's 3
  // units untouched.
  test::Edit(form.war)->attackForce = 0;
  test::Edit(form.war)->transferRate = 3;
  test::Edit(form.war)->gameState = stAttackAdd;
  Tick();
  EXPECT_EQ(form.war.State().units[11], 3);
  EXPECT_EQ(form.war.State().dice[1], 0) << "no dice thrown";
  EXPECT_EQ(form.war.State().gameState, stComputerPass);
  EXPECT_TRUE(form.tfRateAll.Value()) << "the panel shows ALL";
  EXPECT_EQ(form.war.State().transferRate, 3) << "but the rate stays";
}

TEST_F(DriverTest, AConquestThatWinsTheWarStopsTheTimer) {
  for (Int16 c = 1; c <= kCountries; ++c) Set(c, 1, 2);
  // This is the last country not held by Red, so taking it conquers the world.
  Set(13, 2, 1);
  test::Edit(form.war)->targetCountry = 13;
  test::Edit(form.war)->attackForce = 4;
  test::Edit(form.war)->gameState = stBattle;
  // The turn was not started through BeginTurn, so the timer is switched on by hand; otherwise
  // finding it off later would prove nothing.
  form.war.Timer2().SetEnabled(true);
  // A force of 4 throws three dice and the single defender one, so the 1 loses to a six and the
  // country falls at once.
  QueueFaces({6, 6, 6, 1});
  Tick();
  EXPECT_EQ(form.war.State().gameState, stGameOver);
  EXPECT_FALSE(form.war.Timer2().Enabled());
  Tick();
  EXPECT_FALSE(form.war.Timer2().Enabled());
  EXPECT_EQ(form.war.State().victoryText,
            "The Red Army \r\n\r\nhas WON THE GAME!\r\n\r\nBy dominating the world.");
}

TEST_F(DriverTest, AfterAConquestTheSmartArmyGoesOnFromTheConqueredCountry) {
  // Country 13 stays Green, which leaves the continent unfinished after 11 falls. The attack loses
  // nobody, so 4 units move in, enough for a smart army to go on.
  Own({10, 12}, 5);
  Set(11, 2, 1);
  // The base starts at 10 so that its move to 11 after the conquest can be seen.
  test::Edit(form.war)->computerClick = 10;
  test::Edit(form.war)->targetCountry = 11;
  test::Edit(form.war)->attackForce = 4;
  test::Edit(form.war)->gameState = stBattle;
  QueueFaces({6, 6, 6, 1});
  Tick();
  EXPECT_EQ(form.war.State().owner[11], 1);
  EXPECT_EQ(form.war.State().gameState, stIdle) << "4 units in a continent not yet held";
  EXPECT_EQ(form.war.State().computerClick, 11) << "the base of the next attack";
  Tick();
  EXPECT_EQ(form.war.State().gameState, stAttackTarget);
}

}  // namespace
