/*
 * Checks how the average and smart computer players choose a target, size the attacking force and
 * decide whether to go on after a battle. The tests lay out a board and then either step the war
 * with Tick, from stAttackTarget through stAttackFrom to stAttackAdd, or call TargetWeakest and
 * KeepAttacking directly. The reference size depends on the average number of units per country,
 * so tests that rely on it fix the board's total with Balance. Random picks are scripted by
 * queueing draws before the call that uses them.
 */
#include "tests/game/computer/computer_fixture.h"
#include "tests/game/war_edit.h"

using namespace kavlor;

namespace {

using AttacksTest = ComputerTest;

TEST_F(AttacksTest, AverageBaseOfTwentySendsAllButOne) {
  test::Edit(form.war)->armies[1].kind = kAverageComputer;
  Own({13}, 17);
  test::Edit(form.war)->unitsToPlace = 3;
  test::Edit(form.war)->gameState = stPlacing;
  // Pick(13, 42) is 12 / 41, about 0.293, which CInt(r * 41 + 1) turns back into 13. The placing
  // tick uses it up, so the neighbour draw must be queued later, just before the tick that picks
  // the target.
  Queue({Pick(13, 42)});
  Tick();
  ASSERT_EQ(form.war.State().units[13], 20);
  Tick();
  ASSERT_EQ(form.war.State().gameState, stAttackTarget);
  Queue({0.0});  // slot 1 of 13's neighbours: 11
  Tick();
  ASSERT_EQ(form.war.State().gameState, stAttackFrom);
  EXPECT_EQ(form.war.State().targetCountry, 11);
  EXPECT_EQ(form.war.State().computerClick, 13) << "the base is put back after the click";
  Tick();
  EXPECT_EQ(form.war.State().gameState, stAttackAdd);
  EXPECT_EQ(form.war.State().attackForce, 19);
  EXPECT_EQ(form.war.State().units[13], 1);
}

TEST_F(AttacksTest, SmartBaseTakesAWeakerNeighbourInItsUnfinishedContinentWithEverything) {
  Own({1, 2, 3, 4, 6, 8}, 1);
  Own({5}, 5);
  // Seven Red countries hold 11 units and 34 Green ones 102, so country 26 gets 13 and the average
  // is 126 / 42 = 3. Country 7 keeps the fixture's 3 units.
  Balance();
  test::Edit(form.war)->computerClick = 5;
  test::Edit(form.war)->gameState = stAttackTarget;
  Tick();
  ASSERT_EQ(form.war.State().gameState, stAttackFrom);
  EXPECT_EQ(form.war.State().targetCountry, 7) << "5 > 3 + 1";
  Tick();
  EXPECT_EQ(form.war.State().gameState, stAttackAdd);
  EXPECT_EQ(form.war.State().attackForce, 4);
  EXPECT_EQ(form.war.State().units[5], 1);
}

TEST_F(AttacksTest, SmartBaseInAHeldContinentKeepsAReserve) {
  Own({39}, 9);
  Own({40, 41, 42});
  Set(30, 2, 2);
  Balance(140);  // the average stays 3 while units leave for the force
  test::Edit(form.war)->computerClick = 39;
  test::Edit(form.war)->gameState = stAttackTarget;
  Tick();
  ASSERT_EQ(form.war.State().gameState, stAttackFrom);
  EXPECT_EQ(form.war.State().targetCountry, 30) << "21 / 2.5 = 8.4 is below 9";
  Tick();
  // The base sends CInt(9 - 8.4) = 1; as a neighbour of the defender facing
  // no other enemy it is then gathered too, keeping X / (2 * 2.5): CInt(8 - 4.2) = 4 more.
  EXPECT_EQ(form.war.State().attackForce, 5);
  // One tick makes both withdrawals. CInt rounds 0.6 up to 1 and 3.8 up to 4, so 9 - 1 - 4 leaves
  // 4.
  EXPECT_EQ(form.war.State().units[39], 4);
}

TEST_F(AttacksTest, TheWeakestSearchComparesTheReserveAsA32BitFloat) {
  test::Edit(form.war)->cardMode = 0;
  // As a float 1.2 is slightly too large, so in double precision the quotient would be just under
  // 20 and a base of 20 units would pass the strict comparison.
  test::Edit(form.war)->cardFactor = 1.2f;
  Own({40, 41, 42});
  Set(30, 2, 2);
  Balance(260);  // a reference size of 6 + 18 = 24; 24 / 1.2f rounds to exactly 20
  test::Edit(form.war)->computerClick = 39;
  test::Edit(form.war)->gameState = stAttackTarget;
  // Setting the base after Balance lifts the total to 277, and to 278 below. Both stay under 7 *
  // 42 = 294, so the whole part of the average is still 6.
  Own({39}, 20);
  EXPECT_FALSE(Computer(form.war).TargetWeakest()) << "20 is not below 20";
  Own({39}, 21);
  EXPECT_TRUE(Computer(form.war).TargetWeakest());
  EXPECT_EQ(form.war.State().targetCountry, 30);
}

TEST_F(AttacksTest, TargetContinentSteersTheFirstSmartSearch) {
  struct Case {
    Int16 targetContinent, expected;
  } cases[] = {
      {4, 21},  // the weakest defender in Africa, before anything in the base's own continent
      {0, 11},  // no continent: the base's own continent first
      {1, 11},  // nothing in North America: back to the base's continent
  };
  Own({10, 13});
  Own({12}, 10);
  // Country 21 is weaker than 11, so a choice by strength alone would take 21. The cases that
  // expect 11 show that the continent is considered first.
  Set(11, 2, 3);
  Set(21, 2, 2);
  for (const Case& c : cases) {
    test::Edit(form.war)->targetContinent = c.targetContinent;
    test::Edit(form.war)->computerClick = 12;
    test::Edit(form.war)->gameState = stAttackTarget;
    Tick();
    EXPECT_EQ(form.war.State().targetCountry, c.expected) << c.targetContinent;
    EXPECT_EQ(form.war.State().gameState, stAttackFrom);
    EXPECT_EQ(form.war.State().targetContinent, 0) << "the search clears it";
  }
}

TEST_F(AttacksTest, TheWeakestSearchRaisesItsBarWithEveryCandidateThatPasses) {
  // 12's neighbours, in slots 1 to 4: 10 (own), 11 (1 unit), 13 (2 units), 21 (2 units, Africa).
  Own({10});
  Own({12}, 10);
  Set(11, 2, 1);
  Set(13, 2, 2);
  Set(21, 2, 2);
  // Worth before the random factor 2r + 0.2: Africa 11, South America 25.
  // Each draw of a defender is followed by its two continent values.
  struct Case {
    const char* what;
    std::vector<double> draws;
    int defenderDraws;
    Int16 expected;
  } cases[] = {
      {"fewer units win once past the bar, and the bar drops with the winner's second value",
       {Pick(4, 4), 0.5, 0.9, Pick(2, 4), 0.5, 0.0},
       2,
       11},
      {"a candidate that is not the best still raises the bar and shuts out a weaker one",
       {Pick(4, 4), 0.5, 0.0, Pick(3, 4), 0.5, 0.9, Pick(2, 4), 0.5},
       3,
       21},
  };
  // In the first case 21 scores 11 * 1.2 = 13.2 and sets the bar to 11 * 2.0 = 22; 11 then scores
  // 25 * 1.2 = 30, passes and wins with 1 unit. In the second the bar starts at 11 * 0.2 = 2.2; 13
  // passes with 30 and only ties on units, yet lifts the bar to 25 * 2.0 = 50, so 11 fails with 30
  // and draws no second value.
  for (const Case& c : cases) {
    for (double r : c.draws) random.Queue(r);
    // The filler brings the defender draws to 30, as 2 + 28 or 3 + 27. A Red country takes no
    // continent values, so these draws cannot disturb the result.
    for (int i = c.defenderDraws; i < 30; ++i) random.Queue(Pick(1, 4));  // its own 10
    test::Edit(form.war)->computerClick = 12;
    test::Edit(form.war)->gameState = stAttackTarget;
    ASSERT_TRUE(Computer(form.war).TargetWeakest()) << c.what;
    EXPECT_EQ(form.war.State().targetCountry, c.expected) << c.what;
    EXPECT_EQ(random.Queued(), 0u) << c.what;
  }
}

TEST_F(AttacksTest, KeepAttackingAfterABattle) {
  struct Case {
    const char* what;
    Int16 kind;
    bool conquered, continentHeld;
    Int16 units;
    bool expected;
  } cases[] = {
      {"smart, continent just completed, 5 units", kSmartComputer, true, true, 5, false},
      {"smart, continent unfinished, 3 units", kSmartComputer, true, false, 3, true},
      {"smart, continent unfinished, 2 units", kSmartComputer, true, false, 2, false},
      {"smart, X units", kSmartComputer, true, true, 21, true},
      {"average, continent unfinished, 20 units", kAverageComputer, true, false, 20, false},
      {"average, X units", kAverageComputer, true, false, 21, true},
      {"a lost battle", kSmartComputer, false, false, 30, false},
  };
  for (const Case& c : cases) {
    test::Edit(form.war)->armies[1].kind = c.kind;
    Own({10, 11, 12});
    // Countries 10 to 13 form the continent, so once 13 is conquered the owner of 11 decides
    // whether it is complete.
    Set(11, c.continentHeld ? 1 : 2, 3);
    Set(13, c.conquered ? 1 : 2, c.units);
    test::Edit(form.war)->targetCountry = 13;
    // Balancing after 13 is set keeps the total at 126, so X stays 21 for each row and the rows
    // with 20 and 21 units fall on either side of it.
    Balance();
    EXPECT_EQ(Computer(form.war).KeepAttacking(), c.expected) << c.what;
  }
}

}  // namespace
