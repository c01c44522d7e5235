/*
 * Checks how many units an army receives for its turn and what happens as it places them. Each
 * test starts from a fully dealt war in the placing state, then edits owners, armies or units to
 * set up its case. Counting is asked of the war directly, while placing goes through map clicks
 * and the rate buttons, with the texts, buttons and colours that follow.
 */
#include "tests/game/game_fixture.h"
#include "tests/game/war_edit.h"

using namespace kavlor;

namespace {

class ReinforcementTest : public GameTest {
 protected:
  void SetUp() override {
    Start();
    form.cmdSetupOk.Press();  // a war of the default armies
    clock.Advance(42 * 100);
    ASSERT_EQ(form.war.State().gameState, stPlacing);
  }
  void Hold(Int16 army, std::initializer_list<std::pair<Int16, Int16>> ranges) {
    test::Edit war(form.war);
    // Clearing every owner first keeps an earlier case's countries out of the count. Both ends of
    // a range are included.
    war->owner.fill(0);
    for (auto [first, last] : ranges)
      for (Int16 c = first; c <= last; ++c) war->owner[c] = army;
  }
};

TEST_F(ReinforcementTest, CountsFromCountriesAndWholeContinents) {
  // Three countries earn one unit, rounded down but at least 3 for an army holding any, and whole
  // continents add their bonus. So 11 give 3, 12 give 4, Australia's four give 3 + 2 = 5, and the
  // world gives 42 / 3 = 14 plus 24.
  struct Case {
    const char* what;
    std::initializer_list<std::pair<Int16, Int16>> held;
    Int16 expected;
  } cases[] = {
      {"11 scattered countries", {{2, 7}, {10, 11}, {14, 15}, {21, 21}}, 3},
      {"12 scattered countries", {{2, 7}, {10, 11}, {14, 15}, {21, 22}}, 4},
      {"Australia alone", {{39, 42}}, 5},
      {"the whole world", {{1, 42}}, 14 + 24},
      {"nothing", {}, 0},
  };
  test::Edit(form.war)->currentArmy = 4;
  for (const Case& c : cases) {
    Hold(4, c.held);
    EXPECT_EQ(form.war.ReinforcementCount(), c.expected) << c.what;
  }
  Hold(4, {{1, 42}});
  EXPECT_EQ(form.war.ContinentBonus(), 24);
}

TEST_F(ReinforcementTest, PlacingTextsAreExact) {
  // One unit of two placed: the text says what is left.
  Int16 mine = 1;
  while (form.war.State().owner[mine] != 1) ++mine;
  {
    test::Edit war(form.war);
    war->currentArmy = 1;
    war->armies[1].kind = kHuman;
    war->unitsToPlace = 2;
  }
  form.tfRate1.Press();
  form.war.ClickMap(mine);
  const std::string& name = form.war.State().armies[form.war.State().currentArmy].name;
  EXPECT_EQ(form.pctInfo.TextLines(), (std::vector<std::string>{name, "You have  1  unit  to place.", "", "",
                                                                "", "<Click destination country>"}));
}

TEST_F(ReinforcementTest, PlacingFollowsTheTransferRate) {
  test::Edit(form.war)->currentArmy = 1;
  test::Edit(form.war)->armies[1].kind = kHuman;
  test::Edit(form.war)->unitsToPlace = 7;
  Int16 mine = 0, theirs = 0;
  // Later passes overwrite earlier ones, so counting down leaves the lowest country of army 1 in
  // mine and the lowest of the others in theirs.
  for (Int16 c = kCountries; c >= 1; --c) (form.war.State().owner[c] == 1 ? mine : theirs) = c;

  form.tfRate5.Press();
  form.war.ClickMap(theirs);
  EXPECT_EQ(form.war.State().unitsToPlace, 7) << "another army's country is ignored";
  // Rate 5 takes 5 of the 7, making 1 + 5 = 6. The next click finds only 2 left and places just
  // those, making 8.
  form.war.ClickMap(mine);
  EXPECT_EQ(form.war.State().units[mine], 6);
  EXPECT_EQ(form.war.State().unitsToPlace, 2);
  EXPECT_FALSE(form.cmdEnd.enabled);
  form.war.ClickMap(mine);
  EXPECT_EQ(form.war.State().units[mine], 8);
  EXPECT_EQ(form.war.State().unitsToPlace, 0);
  EXPECT_TRUE(form.cmdEnd.enabled);
  EXPECT_EQ(form.war.State().gameState, stAttackTarget) << "the last unit hands over to the Attack command";
  EXPECT_EQ(form.pctInfo.TextLines(),
            (std::vector<std::string>{"The Red Army attacks", "", "", "", "<Click defending country>"}));

  // Placing the last unit moved the war on to attacking, so the state is put back before 7 more
  // units make 8 + 7 = 15.
  test::Edit(form.war)->gameState = stPlacing;
  test::Edit(form.war)->unitsToPlace = 7;
  form.tfRateAll.Press();
  form.war.ClickMap(mine);
  EXPECT_EQ(form.war.State().units[mine], 15);
  EXPECT_EQ(form.war.State().unitsToPlace, 0);
}

TEST_F(ReinforcementTest, BorderFollowsTheArmyOnlyWithTheOption) {
  {
    test::Edit war(form.war);
    for (Int16 k = 1; k <= kArmies; ++k) war->armies[k].kind = kHuman;
    war->currentArmy = 1;
    war->border = 0x123456;
  }
  form.war.ShowAll();
  // End stays disabled while units wait to be placed, so the buttons are enabled by hand before
  // each press.
  EnableTurnButtons(true);
  form.cmdEnd.Press();  // the Green Army's turn begins
  EXPECT_EQ(form.backColor, 0x123456u);
  EXPECT_EQ(form.pctInfo.backColor, form.war.State().armies[2].color);
  form.optnBrdrClr.Press();  // the setup panel is closed: the menu it is
  EnableTurnButtons(true);
  form.cmdEnd.Press();
  EXPECT_EQ(form.backColor, form.war.State().armies[3].color);
}

}  // namespace
