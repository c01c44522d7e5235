/*
 * Checks how many units an army is due and how a human places them by clicking the map. The
 * fixture brings a default war to the placing state; the tests then overwrite owners, units to
 * place or options on form.war and read the outcome back from both the war and the form.
 */
#include "tests/game/game_fixture.h"

using namespace kavlor;

namespace {

class ReinforcementTest : public GameTest {
 protected:
  void SetUp() override {
    Start();
    form.cmdSetupOk.Press();  // a war of the default armies
    // The deal runs on the clock, so time has to pass before units can be placed. If the state is
    // still another one, the fatal assertion here keeps the test body from running.
    clock.Advance(42 * 100);
    ASSERT_EQ(form.war.gameState, stPlacing);
  }
  // Ranges include both ends, and every country outside them is left with owner 0, so nothing from
  // the deal can add to the count. Units are not touched.
  void Hold(Int16 army, std::initializer_list<std::pair<Int16, Int16>> ranges) {
    form.war.owner.fill(0);
    for (auto [first, last] : ranges)
      for (Int16 c = first; c <= last; ++c) form.war.owner[c] = army;
  }
};

// A third of the countries, rounded down, plus the bonuses of continents held whole: 42 / 3 = 14,
// and all six bonuses add 24. Four countries give 5 because they fill a continent, while holding
// nothing gives 0 and not a minimum.
TEST_F(ReinforcementTest, CountsFromCountriesAndWholeContinents) {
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
  // ReinforcementCount takes no army and counts for the current one, so this must match the army
  // passed to Hold.
  form.war.currentArmy = 4;
  for (const Case& c : cases) {
    Hold(4, c.held);
    EXPECT_EQ(form.war.ReinforcementCount(), c.expected) << c.what;
  }
  Hold(4, {{1, 42}});
  EXPECT_EQ(form.war.ContinentBonus(), 24);
}

TEST_F(ReinforcementTest, PlacingTextsAreExact) {
  form.war.unitsToPlace = 1;
  form.war.ShowPlacingInfo();
  const std::string& name = form.war.armies[form.war.currentArmy].name;
  EXPECT_EQ(form.pctInfo.TextLines(), (std::vector<std::string>{name, "You have  1  unit  to place.", "", "",
                                                                "", "<Click destination country>"}));
}

TEST_F(ReinforcementTest, PlacingFollowsTheTransferRate) {
  form.war.currentArmy = 1;
  form.war.armies[1].kind = kHuman;
  form.war.unitsToPlace = 7;
  Int16 mine = 0, theirs = 0;
  // Counting down leaves the lowest country of army 1 in mine and the lowest of the other armies
  // in theirs.
  for (Int16 c = kCountries; c >= 1; --c) (form.war.owner[c] == 1 ? mine : theirs) = c;

  form.tfRate5.Press();
  form.war.DispatchMapClick(theirs);
  EXPECT_EQ(form.war.unitsToPlace, 7) << "another army's country is ignored";
  // The country starts with 1 unit: the first click adds 5 of the 7, the second only the 2 that
  // are left, giving 6 and then 8.
  form.war.DispatchMapClick(mine);
  EXPECT_EQ(form.war.units[mine], 6);
  EXPECT_EQ(form.war.unitsToPlace, 2);
  EXPECT_FALSE(form.cmdEnd.enabled);
  form.war.DispatchMapClick(mine);
  EXPECT_EQ(form.war.units[mine], 8);
  EXPECT_EQ(form.war.unitsToPlace, 0);
  EXPECT_TRUE(form.cmdEnd.enabled);
  EXPECT_EQ(form.war.gameState, stAttackTarget) << "the last unit hands over to the Attack command";
  EXPECT_EQ(form.pctInfo.TextLines(),
            (std::vector<std::string>{"The Red Army attacks", "", "", "", "<Click defending country>"}));

  // Placing the last unit moved the state on, so it is set back before the rate for all units is
  // tried: 8 + 7 = 15 in one click.
  form.war.gameState = stPlacing;
  form.war.unitsToPlace = 7;
  form.tfRateAll.Press();
  form.war.DispatchMapClick(mine);
  EXPECT_EQ(form.war.units[mine], 15);
  EXPECT_EQ(form.war.unitsToPlace, 0);
}

// The info panel takes the army's colour either way; the form's border keeps the colour it was
// given until the option is switched on.
TEST_F(ReinforcementTest, BorderFollowsTheArmyOnlyWithTheOption) {
  form.war.currentArmy = 2;
  form.war.SetBorder(0x123456);
  form.war.ShowPlacingInfo();
  EXPECT_EQ(form.backColor, 0x123456u);
  EXPECT_EQ(form.pctInfo.backColor, form.war.armies[2].color);
  form.optnBrdrClr.Press();  // the setup panel is closed: the menu it is
  form.war.ShowPlacingInfo();
  EXPECT_EQ(form.backColor, form.war.armies[2].color);
}

}  // namespace
