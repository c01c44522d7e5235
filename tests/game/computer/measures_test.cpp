/*
 * Checks the measures by which a computer army judges the board: a reference size, the exposure of
 * a country, the worth of a continent, and tests and draws over neighbours. The tests write the
 * war state directly, queue the random draws a measure will take, then call it on a fresh
 * Computer. Some inputs, such as the base country and the player count, are not arguments but are
 * read from the war, so they have to be set before the call.
 */
#include "tests/game/computer/computer_fixture.h"
#include "tests/game/war_edit.h"

using namespace kavlor;

namespace {

using MeasuresTest = ComputerTest;

TEST_F(MeasuresTest, ReferenceSizeScalesWithTheBoardAndTheCardMode) {
  struct Case {
    Int16 cardMode, setValue;
    // The total is divided by the 42 countries before anything is added: 126 gives 3 and 3 + 18 =
    // 21, while 125 gives 2 and so 20.
    int total;
    Int16 expected;
  } cases[] = {
      {1, 4, 126, 21},   // 3 a country, fixed cards: 3 + 18
      {0, 4, 126, 21},   //
      {2, 4, 126, 12},   // Int(4 / 2 + 3) + 7
      {2, 25, 126, 22},  // Int(12.5 + 3) + 7
      {1, 4, 125, 20},   // the average is an integer part: 125 / 42 is 2
  };
  for (const Case& c : cases) {
    test::Edit(form.war)->cardMode = c.cardMode;
    test::Edit(form.war)->setValue = c.setValue;
    Balance(c.total);
    EXPECT_EQ(Computer(form.war).ReferenceSize(), c.expected)
        << c.cardMode << " " << c.setValue << " " << c.total;
  }
}

TEST_F(MeasuresTest, ExposureCountsHostileCountriesOfTheBaseContinent) {
  struct Case {
    const char* what;
    Int16 target, base;
    std::vector<Int16> enemies;  // of the Red Army, which holds the rest of the world
    bool australiaBorders42;
    Int16 expected;
  } cases[] = {
      {"42 among its own", 42, 40, {}, false, -1},
      {"42 beside a hostile country of the base continent", 42, 40, {41}, false, 1},
      {"a border whose neighbour abroad faces an enemy there", 39, 40, {29}, false, 1},
      {"and a hostile country of the base continent besides", 39, 40, {29, 41}, false, 3},
      {"42 as a border starts from 1 too", 42, 30, {39}, true, 1},
      {"two hostile neighbours at home", 7, 5, {8, 9}, false, 4},
  };
  for (const Case& c : cases) {
    // The whole world goes back to army 1 first; otherwise the enemies of the case before would
    // stay on the board and add to the score.
    for (Int16 country = 1; country <= kCountries; ++country) Set(country, 1, 3);
    for (Int16 enemy : c.enemies) Set(enemy, 2, 3);
    // Slots not listed here become 0. Listing 42 or leaving it out decides whether it is scored as
    // a border or as an inner country.
    test::Edit(form.war)->continents[6].borders =
        c.australiaBorders42 ? std::array<Int16, 5>{39, 42} : std::array<Int16, 5>{39};
    // ExposureScore takes only the target; the base, and with it the base continent, reaches it
    // through computerClick.
    test::Edit(form.war)->computerClick = c.base;
    EXPECT_EQ(Computer(form.war).ExposureScore(c.target), c.expected) << c.what;
  }
}

TEST_F(MeasuresTest, ContinentValueWeighsTheMissionAndHoldsMoreThan16Bits) {
  struct Case {
    const char* what;
    Int16 mission;
    bool twoPlayers;
    int total;
    Int16 base;
    // The draw behind the random factor. With a total of 126 the rows fit 0.2 + 2r: 0.4 gives 1,
    // and a draw just below 1 gives almost 2.2, which turns a worth of 15001 into 33002.
    double r;
    // 33002 is above 32767, the most an Int16 can hold, hence the wider type.
    std::int32_t expected;
  } cases[] = {
      // 17 * (21 + 5) + 6 held = 448 over 6 * 12: CInt(622.2) + 1, times 1
      {"mission continent, two armies", 10, true, 126, 5, 0.4, 623},
      {"mission continent, six armies", 10, false, 126, 5, 0.4, 45},
      {"another mission", 9, true, 126, 5, 0.4, 16},
      {"the largest worth before the factor", 0, true, 126, 10794, 1 - 1e-9, 33002},
      {"above 15000 it drops to 12001", 0, true, 126, 10795, 1 - 1e-9, 26402},
      {"a small reference size narrows the factor", 0, true, 125, 5, 0.0, 12},
      {"to 0.75 .. 1.25", 0, true, 125, 5, 0.5, 16},
  };
  for (const Case& c : cases) {
    test::Edit(form.war)->playerCount = c.twoPlayers ? 2 : 6;
    test::Edit(form.war)->armies[1].mission = c.mission;
    Own({39, 40});
    Balance(c.total);
    random.Queue(c.r);
    EXPECT_EQ(Computer(form.war).ContinentValue(6, 1, c.base), c.expected) << c.what;
  }
}

// The worth of a mission continent counts the armies in the war, not what the
// setup panel shows: a New war cancelled after changing the counts leaves the
// computer players' judgement as it was.
TEST_F(MeasuresTest, ACancelledSetupPanelDoesNotChangeTheWorthOfAContinent) {
  test::Edit(form.war)->playerCount = 6;
  test::Edit(form.war)->armies[1].mission = 10;
  Own({39, 40});
  Balance();
  random.Queue(0.4);
  const std::int32_t before = Computer(form.war).ContinentValue(6, 1, 5);
  form.mnuFileNew.Press();
  for (Int16 k = 3; k <= kArmies; ++k) form.UpDown[k].SetValue(0);
  form.cmdSUPcncl.Press();
  // The same draw as for the first call, since a different random factor would change the value by
  // itself.
  random.Queue(0.4);
  EXPECT_EQ(Computer(form.war).ContinentValue(6, 1, 5), before);
}

TEST_F(MeasuresTest, NeighbourTests) {
  Own({39, 40, 41, 42});
  EXPECT_TRUE(Computer(form.war).HasHostileNeighbour(39, 1, 0));
  EXPECT_FALSE(Computer(form.war).HasHostileNeighbour(39, 1, 30)) << "its only hostile neighbour is excluded";
  EXPECT_FALSE(Computer(form.war).HasHostileNeighbour(0, 1, 0));
  EXPECT_FALSE(Computer(form.war).IsSheltered(39)) << "Asia, beyond 30, is not held";
  EXPECT_TRUE(Computer(form.war).IsSheltered(40));
  EXPECT_EQ(Computer(form.war).PlacementAdvantage(40), -10000) << "no rival inside Australia";
  Set(30, 2, 9);
  EXPECT_EQ(Computer(form.war).StrongestThreat(6, 1), 9);
  // 41 lies inside the continent, so it becomes the rival that counts. The result is 2; with the 9
  // units on 30 it would be -2.
  Set(41, 2, 5);
  test::Edit(form.war)->unitsToPlace = 4;
  EXPECT_EQ(Computer(form.war).PlacementAdvantage(39), 3 + 4 - 5) << "the rival abroad, 30, does not count";
}

TEST_F(MeasuresTest, NeighbourDrawReachesAllSevenSlotsOfAFullList) {
  test::Edit(form.war)->world[18].neighbours = {16, 17, 19, 27, 28, 32, 14};
  std::vector<Int16> seen;
  for (int slot = 1; slot <= 7; ++slot) {
    random.Queue(Pick(slot, 7));
    seen.push_back(Computer(form.war).NeighbourDraw(18));
  }
  EXPECT_EQ(seen, (std::vector<Int16>{16, 17, 19, 27, 28, 32, 14}));
  // In a list of four the slot is 1 + 3r, rounded: 0.999 gives 3.997 and so slot 4.
  random.Queue(0.999);
  EXPECT_EQ(Computer(form.war).NeighbourDraw(17), 20) << "a list of four ends at its fourth slot";
  random.Queue(0.16);  // 1.48 rounds to 1: the end slots are half as likely
  EXPECT_EQ(Computer(form.war).NeighbourDraw(17), 16);
}

}  // namespace
