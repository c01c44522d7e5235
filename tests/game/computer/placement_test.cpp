#include "tests/game/computer/computer_fixture.h"

namespace {

class PlacementTest : public ComputerTest {
 protected:
  void Place(Int16 count) {
    form.unitsToPlace = count;
    form.gameState = stPlacing;
    Tick();
  }
  // The six continent values are drawn in the order Australia, South
  // America, North America, Africa, Europe, Asia.
  void QueueContinentDraws(std::initializer_list<double> values) { Queue(values); }
};

TEST_F(PlacementTest, AverageArmyPutsEverythingOnOneFrontCountry) {
  form.armies[1].kind = kAverageComputer;
  Own({13});
  Queue({Pick(20, 42), Pick(13, 42)});  // 20 is not its own
  Place(5);
  EXPECT_EQ(form.units[13], 8);
  EXPECT_EQ(form.unitsToPlace, 0);
  EXPECT_EQ(form.gameState, stIdle);
  EXPECT_EQ(form.computerClick, 13) << "the base of the first attack";
  EXPECT_EQ(form.transferRate, 9999);
  EXPECT_EQ(form.Timer2.Interval(), 10 * form.warSpeed);
  EXPECT_TRUE(form.Timer2.Enabled());
}

TEST_F(PlacementTest, HalfOfTenGoesToTheNeedyBorderOfAustralia) {
  Own({39, 40, 41, 42, 30});
  // 39 needs Int(4 / 2.5 + 3) + 1: a fifth of 5 on it, then the other 4.
  // Of the rest, Asia is worth most and 30 is the country to push from.
  QueueContinentDraws({0, 0, 0, 0, 0, 0.999});
  Place(10);
  EXPECT_EQ(form.units[39], 3 + 5);
  EXPECT_EQ(form.units[30], 3 + 5);
  EXPECT_EQ(form.unitsToPlace, 0);
  EXPECT_EQ(form.gameState, stIdle);
}

TEST_F(PlacementTest, WithThreeUnitsTheNeediestGetsAnEmptyClickAndTheFirstListedOne) {
  Own({10, 11, 12, 13});
  // Both borders of South America need 5; 10 is found first. South America
  // offers no country to fight from, North America is next best, and 10
  // borders it: the last two gather there to break in.
  QueueContinentDraws({0, 0.999, 0.999, 0, 0, 0});
  Place(3);
  EXPECT_EQ(form.units[10], 3 + 1 + 2);
  EXPECT_EQ(form.units[12], 3);
  EXPECT_EQ(form.targetContinent, 1);
  EXPECT_EQ(form.gameState, stIdle);
}

TEST_F(PlacementTest, WithoutCardsTheNeedOfAWeakBorderDividesByTheStored32BitFactor) {
  form.cardMode = 0;
  form.cardFactor = 1.2f;
  form.setValue = 6;
  Own({10, 11, 13});
  Own({12}, 23);
  Set(21, 2, 33);  // the reference size is 4 + 18 = 22
  // 10 is weak: Int(6 / 1.2000000477 + 4) + 1 = 9, not 10. 12 is strong but
  // faces 33: a need of 10, so it is the neediest and gets the fifth of the
  // half; both get 2 of the rest. The last 5 gather on 10 to break into North America.
  QueueContinentDraws({0, 0, 0.999, 0, 0, 0});
  Place(10);
  EXPECT_EQ(form.units[12], 23 + 1 + 2);
  EXPECT_EQ(form.units[10], 3 + 2 + 5);
}

TEST_F(PlacementTest, AStrongNeighbourOutsideGathersTheUnitsWhenTheBestInsideIsWeak) {
  Own({12}, 30);
  Own({25}, 1);
  form.unitsToPlace = 4;
  form.gameState = stPlacing;
  // 25 would reach 5; 12 beside Africa's border 21 reaches CInt(30 + 4 - 1 - 8.4) = 25 and more.
  ASSERT_TRUE(form.PlaceInContinent(4));
  EXPECT_EQ(form.units[12], 34);
  EXPECT_EQ(form.units[25], 1);
  EXPECT_EQ(form.targetContinent, 4);
}

TEST_F(PlacementTest, AContinentWithNowhereToPlaceIsPassedOver) {
  Own({10, 11, 12, 13});
  form.unitsToPlace = 4;
  form.gameState = stPlacing;
  form.targetContinent = 4;
  EXPECT_FALSE(form.PlaceInContinent(2)) << "no enemy inside, and its borders face none from an own country";
  EXPECT_EQ(form.targetContinent, 0);
  EXPECT_EQ(form.unitsToPlace, 4);
}

}  // namespace
