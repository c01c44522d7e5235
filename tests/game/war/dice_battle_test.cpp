/*
 * Checks rounds of battle: how many dice are thrown, how they are sorted and compared, what the
 * dice box shows and what happens when one side runs out. A test queues the faces, sets the force
 * and defenders on country 5, and fights the round with a click on that country. The last test
 * leaves the queue empty and counts random throws in a war without a window.
 */
#include <cmath>

#include "tests/game/war/war_kit.h"
#include "tests/game/war_edit.h"
#include "tests/game/war_fixture.h"

using namespace kavlor;

namespace {

class DiceBattleTest : public WarTest {
 protected:
  // A round of a force against country 5 with the given defenders.
  void Round(Int16 force, Int16 defenders, std::initializer_list<int> faces) {
    QueueFaces(faces);
    Round(force, defenders);
    // This makes the length of the face list a check too: a die too few thrown leaves a face in
    // the queue.
    EXPECT_EQ(random.Queued(), 0u) << "not every queued die was thrown";
  }
  // The click on the defender that fights the round.
  void Round(Int16 force, Int16 defenders) {
    {
      test::Edit war(form.war);
      war->targetCountry = 5;
      war->attackForce = force;
      war->units[5] = defenders;
      war->gameState = stBattle;
    }
    Click(5);
  }
  // Slots 1 to 3 are the attacker's dice, 4 and 5 the defender's, and a die not thrown is 0. Index
  // 0 is skipped.
  std::vector<Int16> Dice() { return {form.war.State().dice.begin() + 1, form.war.State().dice.begin() + 6}; }
};

TEST_F(DiceBattleTest, DiceThrownFollowTheForceTheDefendersAndTheOptimisedDefence) {
  struct Case {
    const char* what;
    Int16 force, defenders;
    bool optimise;
    std::initializer_list<int> faces;  // in the order thrown
    std::vector<Int16> dice;           // after sorting
    Int16 forceAfter, defendersAfter;
  } cases[] = {
      {"one attacker die, one pair", 1, 3, true, {5, 3, 2}, {5, 0, 0, 3, 2}, 1, 2},
      {"two attacker dice", 2, 3, false, {2, 4, 1, 1}, {4, 2, 0, 1, 1}, 2, 1},
      {"three dice, compared sorted", 5, 4, false, {2, 5, 3, 4, 4}, {5, 3, 2, 4, 4}, 4, 3},
      {"one defender with one unit", 3, 1, false, {1, 1, 2, 1}, {2, 1, 1, 1, 0}, 3, 0},
      {"6,4,1 meets one optimised die", 3, 5, true, {6, 4, 1, 5}, {6, 4, 1, 5, 0}, 3, 4},
      {"6,3,1 meets two", 3, 5, true, {6, 3, 1, 5, 2}, {6, 3, 1, 5, 2}, 3, 3},
      {"ties go to the defender", 2, 4, false, {3, 3, 3, 3}, {3, 3, 0, 3, 3}, 0, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The menu item switches the option over, so it is pressed only when the setting differs.
    if (form.war.State().optimiseDefence != c.optimise) form.mnuOptDiceOff.Press();
    // An earlier case may have conquered the country, so it goes back to army 2.
    test::Edit(form.war)->owner[5] = 2;
    Round(c.force, c.defenders, c.faces);
    EXPECT_EQ(Dice(), c.dice);
    if (c.defendersAfter == 0) {
      EXPECT_EQ(form.war.State().owner[5], 1);
      EXPECT_EQ(form.war.State().units[5], c.force) << "the whole force moves in";
    } else {
      EXPECT_EQ(form.war.State().units[5], c.defendersAfter);
      EXPECT_EQ(form.war.State().attackForce, c.forceAfter);
    }
  }
}

TEST_F(DiceBattleTest, DiceBoxShowsTheFacesInTheOrderThrown) {
  Round(5, 4, {2, 5, 3, 4, 1});
  // Die 1 was a 2: its face is copied from the attacker row at x = 34.
  const rt::Bitmap& faces = form.mask4.Picture1.Image();
  const rt::Bitmap& box = form.pctDice.Image();
  for (int y = 0; y < 33; ++y)
    for (int x = 0; x < 33; ++x) {
      // Faces lie 34 apart, so face 5 starts at x = 4 * 34 = 136. ASSERT stops at the first wrong
      // pixel instead of reporting up to 1089 of them.
      ASSERT_EQ(box.GetPixel(x, y), faces.GetPixel(34 + x, y));
      ASSERT_EQ(box.GetPixel(48 + x, y), faces.GetPixel(4 * 34 + x, y));
      ASSERT_EQ(box.GetPixel(72 + x, 39 + y), faces.GetPixel(0 + x, 34 + y));  // defender's second die: 1
    }
}

TEST_F(DiceBattleTest, ConquestMovesTheForceInAndTheReportCountsUnits) {
  Round(1, 3, {6, 2, 1});
  EXPECT_EQ(Info()[2], "with 1 unit.");
  // 6 beats 3 and 3 beats 2, so both defenders fall without loss and all 4 units move in.
  Round(4, 2, {6, 3, 1, 3, 2});
  EXPECT_EQ(form.war.State().owner[5], 1);
  EXPECT_EQ(form.war.State().units[5], 4);
  EXPECT_EQ(form.war.State().countryColor[5], form.war.State().armies[1].color);
  EXPECT_EQ(form.war.State().attackForce, 0);
  EXPECT_TRUE(form.war.State().conqueredThisTurn);
  EXPECT_EQ(form.war.State().gameState, stAttackTarget);
}

TEST_F(DiceBattleTest, ForceRunningOutPutsAHumanBackAndAComputerToIdle) {
  Round(1, 3, {1, 6, 6});
  EXPECT_EQ(form.war.State().attackForce, 0);
  EXPECT_EQ(form.war.State().gameState, stAttackTarget);
  EXPECT_TRUE(form.cmdEnd.enabled);

  test::Edit(form.war)->armies[1].kind = kSmartComputer;
  {
    // The first round used up the force, so the same losing round is set up again, now for a
    // computer player.
    test::Edit war(form.war);
    war->attackForce = 1;
    war->units[5] = 3;
    war->gameState = stBattle;
  }
  QueueFaces({1, 6, 6});
  form.war.ComputerClick(5);
  EXPECT_EQ(form.war.State().gameState, stIdle);
}

// The dice are fair: each face one time in six, which the old rounding rule was not.
TEST_F(DiceBattleTest, EveryFaceComesUpEquallyOften) {
  // The faces as thrown: three attacker dice, then two of the defender's.
  if (form.war.State().optimiseDefence) form.mnuOptDiceOff.Press();
  test::Edit(form.war)->owner[5] = 2;
  // These sit on the edges of the faces: 0 must give 1, 0.9999 must give 6, and exactly 1/6
  // already belongs to 2.
  for (double r : {0.0, 0.9999, 1.0 / 6, 0.5, 0.5}) random.Queue(r);
  Round(3, 3);
  // diceShown keeps the order thrown, while dice is sorted.
  const auto& shown = form.war.State().diceShown;
  EXPECT_EQ(std::vector<Int16>(shown.begin() + 1, shown.begin() + 6), (std::vector<Int16>{1, 6, 2, 4, 4}));

  // A long battle in a war nobody watches, counted by the statistics.
  rt::Clock quiet;
  War war(quiet, random);
  war.Start(test::BuildWorld());
  {
    test::Edit battle(war);
    battle->currentArmy = 1;
    battle->owner[2] = 1;
    battle->units[2] = 2;
    battle->owner[5] = 2;
    // A round costs at most 2 units, so 12000 rounds take no more than 24000 of 32000. Neither
    // side runs low, each round throws five dice, and 32000 still fits 16 bits.
    battle->units[5] = 32000;
    battle->targetCountry = 5;
    battle->attackForce = 32000;
    battle->optimiseDefence = false;
    battle->gameState = stBattle;
  }
  constexpr int kRounds = 12000;
  for (int i = 0; i < kRounds; ++i) war.ClickMap(5);
  int counts[7] = {};
  for (int face = 1; face <= 6; ++face)
    counts[face] = war.Statistics().armies[1].attackDice[face] + war.Statistics().armies[2].defenceDice[face];
  const int throws = kRounds * 5;
  // For 60000 throws a face is expected 10000 times with a sigma of about 91, so the test allows
  // roughly 365 either way.
  const double expected = throws / 6.0, sigma = std::sqrt(throws * (1 / 6.0) * (5 / 6.0));
  for (int face = 1; face <= 6; ++face) EXPECT_NEAR(counts[face], expected, 4 * sigma) << "face " << face;
}

}  // namespace
