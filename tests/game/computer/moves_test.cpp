/*
 * Checks how a computer army moves its units up after a conquest, from a country with no hostile
 * neighbour towards the front. A test sets up the board, lets FollowUpMove choose the move, then
 * ticks the war until the army is about to pass, and compares the units on the countries involved.
 * The number of ticks is checked too, because it shows how many separate steps the move took.
 */
#include "tests/game/computer/computer_fixture.h"
#include "tests/game/war_edit.h"

using namespace kavlor;

namespace {

class MovesTest : public ComputerTest {
 protected:
  // The army has conquered `interior`, which has no hostile neighbour, and moves.
  void StartMoveFrom(Int16 interior, Int16 count) {
    Set(interior, 1, count);
    test::Edit(form.war)->targetCountry = interior;
    // More than any stack in these tests, so the rate itself holds nothing back: of 6 units 5 move
    // and one stays.
    test::Edit(form.war)->transferRate = 9999;
    Computer(form.war).FollowUpMove();
    ASSERT_EQ(form.war.State().gameState, stMoveTarget);
    ASSERT_FALSE(form.war.State().mayAttack);
  }
  // Ticks until the army is about to pass; the number of ticks.
  int TickToPass() {
    int ticks = 0;
    // The limit of 10 makes a move that never finishes fail the caller's tick count instead of
    // hanging the test.
    while (form.war.State().gameState != stComputerPass && ticks < 10) {
      Tick();
      ++ticks;
    }
    return ticks;
  }
};

TEST_F(MovesTest, TwoFrontsShareTheUnitsOfTheInteriorCountry) {
  // North America but 9: Lake Orvane (5) borders 7 and 8, which both face 9.
  struct Case {
    // toLast goes to 8, which is served first, and toFirst to 7. CInt rounds halves to the even
    // number, so 3.5 becomes 4 but 2.5 becomes 2. With 7 units, 4 leave for 8; of the 3 left only
    // 2 may go to 7.
    Int16 units, toLast, toFirst;
  } cases[] = {
      {7, 4, 2},  // CInt(3.5) = 4 each way, but 5 must keep one
      {5, 2, 2},  // CInt(2.5) = 2
      {3, 2, 0},  // CInt(1.5) = 2; the second source click is refused
  };
  for (const Case& c : cases) {
    // Puts 7 and 8 back to 3 units, so that arrivals from the case before are not counted again.
    Own({1, 2, 3, 4, 6, 7, 8});
    StartMoveFrom(5, c.units);
    EXPECT_EQ(TickToPass(), 3) << c.units;
    EXPECT_EQ(form.war.State().units[8], 3 + c.toLast) << c.units;
    EXPECT_EQ(form.war.State().units[7], 3 + c.toFirst) << c.units;
    EXPECT_EQ(form.war.State().units[5], c.units - c.toLast - c.toFirst) << c.units;
    EXPECT_EQ(form.war.State().units[5], 1) << c.units;
  }
}

TEST_F(MovesTest, OneFrontOrTheEdgeOfTheContinentTakesTheUnitsAtTheRateInForce) {
  struct Case {
    const char* what;
    bool asiaHeld;
  } cases[] = {{"1 faces Kamrusk", false}, {"1 is a border of North America", true}};
  for (const Case& c : cases) {
    Own({1, 3, 4, 5, 6, 7, 8, 9, 10, 14});
    // With 38 in army 1's hands country 1 no longer faces it, yet the units must still go there.
    Set(38, c.asiaHeld ? 1 : 2, 3);
    StartMoveFrom(2, 6);
    EXPECT_EQ(TickToPass(), 2) << c.what;
    EXPECT_EQ(form.war.State().units[1], 3 + 5) << c.what;
    EXPECT_EQ(form.war.State().units[2], 1) << c.what;
  }
}

TEST_F(MovesTest, FromCoralbayTheUnitsGoToAChosenNeighbourAndOnToTheFront) {
  Own({39, 40, 41});
  random.Queue(0.2);  // Int(2 * 0.2) + 40
  StartMoveFrom(42, 9);
  Tick();
  EXPECT_EQ(form.war.State().targetCountry, 40);
  EXPECT_TRUE(form.war.State().moveOn);
  Tick();
  EXPECT_EQ(form.war.State().units[40], 3 + 8);
  EXPECT_EQ(form.war.State().gameState, stMoveTarget) << "a further move from the country reached";
  EXPECT_EQ(TickToPass(), 2);
  EXPECT_EQ(form.war.State().units[39], 3 + 10) << "39 faces Siamor";
  EXPECT_EQ(form.war.State().units[40], 1);
  EXPECT_EQ(form.war.State().units[42], 1);
}

TEST_F(MovesTest, NoMoveOutOfACountryThatFacesAnEnemy) {
  Own({39, 40, 41, 42});
  Set(39, 1, 8);
  test::Edit(form.war)->targetCountry = 39;
  // A known state to start from: FollowUpMove has to leave it alone when the country faces an
  // enemy, but sets the pass itself when there is no target country.
  test::Edit(form.war)->gameState = stIdle;
  Computer(form.war).FollowUpMove();
  EXPECT_EQ(form.war.State().gameState, stIdle) << "the caller passes";
  test::Edit(form.war)->targetCountry = 0;
  Computer(form.war).FollowUpMove();
  EXPECT_EQ(form.war.State().gameState, stComputerPass);
}

}  // namespace
