#include "tests/game/computer/computer_fixture.h"
#include "tests/game/war_edit.h"

using namespace kavlor;

namespace {

class PlacementTest : public ComputerTest {
 protected:
  void Place(Int16 count) {
    test::Edit(form.war)->unitsToPlace = count;
    test::Edit(form.war)->gameState = stPlacing;
    Tick();
  }
  // The six continent values are drawn in the order Australia, South
  // America, North America, Africa, Europe, Asia.
  void QueueContinentDraws(std::initializer_list<double> values) { Queue(values); }
};

TEST_F(PlacementTest, AverageArmyPutsEverythingOnOneFrontCountry) {
  test::Edit(form.war)->armies[1].kind = kAverageComputer;
  Own({13});
  Queue({Pick(20, 42), Pick(13, 42)});  // 20 is not its own
  Place(5);
  EXPECT_EQ(form.war.State().units[13], 8);
  EXPECT_EQ(form.war.State().unitsToPlace, 0);
  EXPECT_EQ(form.war.State().gameState, stIdle);
  EXPECT_EQ(form.war.State().computerClick, 13) << "the base of the first attack";
  EXPECT_EQ(form.war.State().transferRate, 9999);
  EXPECT_EQ(form.war.Timer2().Interval(), 10 * form.war.State().warSpeed);
  EXPECT_TRUE(form.war.Timer2().Enabled());
}

TEST_F(PlacementTest, HalfOfTenGoesToTheNeedyBorderOfAustralia) {
  Own({39, 40, 41, 42, 30});
  // 39 needs Int(4 / 2.5 + 3) + 1: a fifth of 5 on it, then the other 4.
  // Of the rest, Asia is worth most and 30 is the country to push from.
  QueueContinentDraws({0, 0, 0, 0, 0, 0.999});
  Place(10);
  EXPECT_EQ(form.war.State().units[39], 3 + 5);
  EXPECT_EQ(form.war.State().units[30], 3 + 5);
  EXPECT_EQ(form.war.State().unitsToPlace, 0);
  EXPECT_EQ(form.war.State().gameState, stIdle);
}

TEST_F(PlacementTest, WithThreeUnitsTheNeediestGetsAnEmptyClickAndTheFirstListedOne) {
  Own({10, 11, 12, 13});
  // Both borders of South America need 5; 10 is found first. South America
  // offers no country to fight from, North America is next best, and 10
  // borders it: the last two gather there to break in.
  QueueContinentDraws({0, 0.999, 0.999, 0, 0, 0});
  Place(3);
  EXPECT_EQ(form.war.State().units[10], 3 + 1 + 2);
  EXPECT_EQ(form.war.State().units[12], 3);
  EXPECT_EQ(form.war.State().targetContinent, 1);
  EXPECT_EQ(form.war.State().gameState, stIdle);
}

TEST_F(PlacementTest, WithoutCardsTheNeedOfAWeakBorderDividesByTheStored32BitFactor) {
  test::Edit(form.war)->cardMode = 0;
  test::Edit(form.war)->cardFactor = 1.2f;
  test::Edit(form.war)->setValue = 6;
  Own({10, 11, 13});
  Own({12}, 23);
  Set(21, 2, 33);  // the reference size is 4 + 18 = 22
  // 10 is weak: Int(6 / 1.2000000477 + 4) + 1 = 9, not 10. 12 is strong but
  // faces 33: a need of 10, so it is the neediest and gets the fifth of the
  // half; both get 2 of the rest. The last 5 gather on 10 to break into North America.
  QueueContinentDraws({0, 0, 0.999, 0, 0, 0});
  Place(10);
  EXPECT_EQ(form.war.State().units[12], 23 + 1 + 2);
  EXPECT_EQ(form.war.State().units[10], 3 + 2 + 5);
}

TEST_F(PlacementTest, AStrongNeighbourOutsideGathersTheUnitsWhenTheBestInsideIsWeak) {
  Own({12}, 30);
  Own({25}, 1);
  test::Edit(form.war)->unitsToPlace = 4;
  test::Edit(form.war)->gameState = stPlacing;
  // 25 would reach 5; 12 beside Africa's border 21 reaches CInt(30 + 4 - 1 - 8.4) = 25 and more.
  ASSERT_TRUE(Computer(form.war).PlaceInContinent(4));
  EXPECT_EQ(form.war.State().units[12], 34);
  EXPECT_EQ(form.war.State().units[25], 1);
  EXPECT_EQ(form.war.State().targetContinent, 4);
}

TEST_F(PlacementTest, AContinentWithNowhereToPlaceIsPassedOver) {
  Own({10, 11, 12, 13});
  test::Edit(form.war)->unitsToPlace = 4;
  test::Edit(form.war)->gameState = stPlacing;
  test::Edit(form.war)->targetContinent = 4;
  EXPECT_FALSE(Computer(form.war).PlaceInContinent(2))
      << "no enemy inside, and its borders face none from an own country";
  EXPECT_EQ(form.war.State().targetContinent, 0);
  EXPECT_EQ(form.war.State().unitsToPlace, 4);
}

}  // namespace
