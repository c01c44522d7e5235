/*
 * Fights single rounds with chosen dice and checks how many are thrown, how they are compared, and
 * what happens when the defenders or the attacking force run out. Round puts the war directly into
 * a battle for country 5, queues the faces and calls FightRound, so no clicks are needed. The dice
 * box and the fairness of ThrowDie are checked separately.
 */
#include <cmath>

#include "tests/game/war_fixture.h"

using namespace kavlor;

namespace {

class DiceBattleTest : public WarTest {
 protected:
  // A round of a force against country 5 with the given defenders.
  void Round(Int16 force, Int16 defenders, std::initializer_list<int> faces) {
    form.war.targetCountry = 5;
    form.war.attackForce = force;
    form.war.units[5] = defenders;
    form.war.gameState = stBattle;
    // Faces are used up in the order thrown, the attacker's first and then the defender's.
    QueueFaces(faces);
    form.war.FightRound();
    // A leftover face means fewer dice fell than the case expects, and it would spoil the next
    // round.
    EXPECT_EQ(random.Queued(), 0u) << "not every queued die was thrown";
  }
  // Entries 1 to 3 are the attacker's dice and 4 to 5 the defender's; 0 marks a die that was not
  // thrown.
  std::vector<Int16> Dice() { return {form.war.dice.begin() + 1, form.war.dice.begin() + 6}; }
};

TEST_F(DiceBattleTest, DiceThrownFollowTheForceTheDefendersAndTheOptimisedDefence) {
  // Pairs are compared highest first. In the third case 5 beats 4 and 3 loses to 4, so each side
  // loses one unit: 5 and 4 become 4 and 3. With optimised defence, a second attacker die of 4 is
  // met by one die and a 3 by two.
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
    // The menu item toggles the setting, so it is pressed only when the setting differs from the
    // case.
    if (form.war.optimiseDefence != c.optimise) form.mnuOptDiceOff.Press();
    // A case that ends in conquest hands country 5 to army 1, so the defender gets it back before
    // each round.
    form.war.owner[5] = 2;
    Round(c.force, c.defenders, c.faces);
    EXPECT_EQ(Dice(), c.dice);
    if (c.defendersAfter == 0) {
      EXPECT_EQ(form.war.owner[5], 1);
      EXPECT_EQ(form.war.units[5], c.force) << "the whole force moves in";
    } else {
      EXPECT_EQ(form.war.units[5], c.defendersAfter);
      EXPECT_EQ(form.war.attackForce, c.forceAfter);
    }
  }
}

TEST_F(DiceBattleTest, DiceBoxShowsTheFacesInTheOrderThrown) {
  // Sorted, the attacker's dice would read 5, 3, 2, so a 2 in the first place shows that the box
  // keeps the thrown order. Face f starts at x = (f - 1) * 34, with the defender's faces in the
  // row at y = 34.
  Round(5, 4, {2, 5, 3, 4, 1});
  // Die 1 was a 2: its face is copied from the attacker row at x = 34.
  const rt::Bitmap& faces = form.mask4.Picture1.Image();
  const rt::Bitmap& box = form.pctDice.Image();
  for (int y = 0; y < 33; ++y)
    for (int x = 0; x < 33; ++x) {
      ASSERT_EQ(box.GetPixel(x, y), faces.GetPixel(34 + x, y));
      ASSERT_EQ(box.GetPixel(48 + x, y), faces.GetPixel(4 * 34 + x, y));
      ASSERT_EQ(box.GetPixel(72 + x, 39 + y), faces.GetPixel(0 + x, 34 + y));  // defender's second die: 1
    }
}

TEST_F(DiceBattleTest, ConquestMovesTheForceInAndTheReportCountsUnits) {
  // 6 beats 2 and the force of one survives, which brings out the singular "unit".
  Round(1, 3, {6, 2, 1});
  EXPECT_EQ(Info()[2], "with 1 unit.");
  // 6 beats 3 and 3 beats 2, so both defenders fall and the four attackers move in without loss.
  Round(4, 2, {6, 3, 1, 3, 2});
  EXPECT_EQ(form.war.owner[5], 1);
  EXPECT_EQ(form.war.units[5], 4);
  EXPECT_EQ(form.war.countryColor[5], form.war.armies[1].color);
  EXPECT_EQ(form.war.attackForce, 0);
  EXPECT_TRUE(form.war.conqueredThisTurn);
  EXPECT_EQ(form.war.gameState, stAttackTarget);
}

TEST_F(DiceBattleTest, ForceRunningOutPutsAHumanBackAndAComputerToIdle) {
  Round(1, 3, {1, 6, 6});
  EXPECT_EQ(form.war.attackForce, 0);
  EXPECT_EQ(form.war.gameState, stAttackTarget);
  EXPECT_TRUE(form.cmdEnd.enabled);

  form.war.armies[1].kind = kSmartComputer;
  form.war.computerActing = true;
  Round(1, 3, {1, 6, 6});
  EXPECT_EQ(form.war.gameState, stIdle);
}

// The dice are fair: each face one time in six, which the old rounding rule was not.
TEST_F(DiceBattleTest, EveryFaceComesUpEquallyOften) {
  // A value on a boundary belongs to the higher face: 1/6 gives 2 and 0.5 gives 4, while 0.9999
  // still stays at 6.
  const std::pair<double, Int16> queued[] = {{0.0, 1}, {0.9999, 6}, {1.0 / 6, 2}, {0.5, 4}};
  for (auto [r, face] : queued) {
    random.Queue(r);
    EXPECT_EQ(form.war.ThrowDie(), face) << r;
  }
  constexpr int kThrows = 60000;
  int counts[7] = {};
  for (int i = 0; i < kThrows; ++i) ++counts[form.war.ThrowDie()];
  // Sigma is about 91, so each face must come up 10000 times, give or take about 365.
  const double expected = kThrows / 6.0, sigma = std::sqrt(kThrows * (1 / 6.0) * (5 / 6.0));
  for (int face = 1; face <= 6; ++face) EXPECT_NEAR(counts[face], expected, 4 * sigma) << "face " << face;
}

}  // namespace
