/*
 * Checks moving units between a player's own countries, with and without limited supply lines. The
 * fixture lays out a chain of four countries and presses Move once, so each test begins in the
 * move phase. From there a move is two clicks, destination first and source second, and the
 * outcome is read from the unit counts and from the marks that limited supply leaves on countries.
 */
#include "tests/game/war_edit.h"
#include "tests/game/war_fixture.h"

using namespace kavlor;

namespace {

// A chain of the Red Army's countries: 7 - 8 - 9 - 10.
class MovementTest : public WarTest {
 protected:
  void SetUp() override {
    WarTest::SetUp();
    Set(7, 1, 11);
    Set(8, 1, 3);
    Set(9, 1, 3);
    Set(10, 1, 3);
    test::Edit(form.war)->limitSupplyLines = true;
    form.cmdMove.Press();
  }
  void Move(Int16 from, Int16 to) {
    form.cmdMove.Press();
    Click(to);
    Click(from);
  }
};

TEST_F(MovementTest, MoveEndsTheAttacksAndNeedsAnOwnNeighbour) {
  EXPECT_FALSE(form.war.State().mayAttack);
  EXPECT_FALSE(form.cmdAttack.enabled);
  Set(30, 1, 4);  // among Green countries only
  Click(30);
  EXPECT_EQ(form.war.State().gameState, stMoveTarget);
  Click(8);
  EXPECT_EQ(form.war.State().gameState, stMoveSource);
  Click(8);  // the destination again starts over
  EXPECT_EQ(form.war.State().gameState, stMoveTarget);
  form.cmdAttack.Press();
  EXPECT_EQ(form.war.State().gameState, stMoveTarget) << "no attack after a move";
}

TEST_F(MovementTest, SupplyLinesLetUnitsTravelOnlyAShortWay) {
  form.tfRateAll.Press();
  // Everything but one unit goes, so 8 gets 3 + 10 = 13. The mark it receives caps the next move
  // out of it at 5, so 9 gets 3 + 5 = 8.
  Move(7, 8);
  EXPECT_EQ(form.war.State().units[8], 13);
  EXPECT_EQ(form.war.State().units[7], 1);
  EXPECT_EQ(form.war.State().supplyMark[8], 1);
  Move(8, 9);
  EXPECT_EQ(form.war.State().units[9], 8) << "a country supplied this turn passes on 5 at most";
  EXPECT_EQ(form.war.State().supplyMark[8], 2);
  EXPECT_EQ(form.war.State().supplyMark[9], 2);
  Move(9, 10);
  EXPECT_EQ(form.war.State().units[10], 4) << "from a country marked 2 a single unit";
  Move(9, 10);
  EXPECT_EQ(form.war.State().units[10], 4) << "and only into a country not yet marked 2";
  EXPECT_EQ(form.pctInfo.TextLines().back(), "<Click destination country>")
      << "the text is written all the same";
}

TEST_F(MovementTest, AFewUnitsUseUpTheWholeAllowance) {
  form.tfRateAll.Press();
  Set(7, 1, 2);
  Move(7, 8);  // 8 now holds 4 and is marked 1
  // Only 2 of these 3 can leave, giving 9 its 3 + 2 = 5, yet supplyMoved must read the full 5.
  Set(8, 1, 3);
  Move(8, 9);
  EXPECT_EQ(form.war.State().units[9], 5);
  EXPECT_EQ(form.war.State().supplyMark[8], 2);
  EXPECT_EQ(form.war.State().supplyMoved[8], 5);
}

TEST_F(MovementTest, BackAndForthMarksBoth) {
  form.tfRate1.Press();
  Move(7, 8);
  Move(8, 7);
  EXPECT_EQ(form.war.State().supplyMark[8], 1);
  EXPECT_EQ(form.war.State().supplyMark[7], 2);
}

TEST_F(MovementTest, WithoutTheLimitUnitsGoAnywhereLeavingOneBehind) {
  test::Edit(form.war)->limitSupplyLines = false;
  form.tfRateAll.Press();
  // The gains pile up along the chain: 3 + 10 = 13, then 3 + 12 = 15, then 3 + 14 = 17.
  Move(7, 8);
  Move(8, 9);
  Move(9, 10);
  EXPECT_EQ(form.war.State().units[10], 17);
  EXPECT_EQ(form.war.State().units[9], 1);
  Click(9);  // a further source with one unit moves nothing
  EXPECT_EQ(form.war.State().units[10], 17);
}

}  // namespace
