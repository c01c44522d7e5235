/*
 * Checks the card trade that opens a computer army's turn. BeginTurn runs the check, which either
 * leaves the war placing or moves it to stComputerPickCards; one tick then marks the chosen cards
 * and the next exchanges them. The picks live in the army's handFree flags, where false means
 * picked.
 */
#include "tests/game/computer/computer_fixture.h"
#include "tests/game/war_edit.h"

using namespace kavlor;

namespace {

using CardCheckTest = ComputerTest;

TEST_F(CardCheckTest, TheHandDecidesWhetherAndWhichCardsAreTraded) {
  struct Case {
    std::array<Int16, 5> hand;
    std::array<bool, 5> picked;  // empty when nothing is traded
    bool traded;
  } cases[] = {
      {{4, 1}, {}, false},
      {{4, 3, 3}, {true, true, true}, true},
      {{3, 3, 3, 1, 1}, {true, true, true}, true},
      {{2, 1, 1, 1}, {false, true, true, true}, true},
      {{3, 2, 2, 1}, {true, true, false, true}, true},
      {{2, 2, 1, 1}, {}, false},
      {{1, 3, 1, 2, 2}, {true, true, false, true}, true},
  };
  for (const Case& c : cases) {
    {
      test::Edit war(form.war);
      war->armies[1].hand = c.hand;
      // Starting with every slot marked as picked makes the reset visible: a hand that is not
      // traded must end with all five free.
      war->armies[1].handFree = {false, false, false, false, false};
      war->gameState = stPlacing;
    }
    BeginTurn();
    if (!c.traded) {
      EXPECT_EQ(form.war.State().gameState, stPlacing);
      EXPECT_EQ(form.war.State().armies[1].handFree, (std::array<bool, 5>{true, true, true, true, true}))
          << "the check resets the picks";
      continue;
    }
    ASSERT_EQ(form.war.State().gameState, stComputerPickCards);
    Tick();
    EXPECT_EQ(form.war.State().gameState, stComputerExchange);
    std::array<bool, 5> picked{};
    // Slots beyond the hand must stay free too, since the expected array fills its unnamed places
    // with false. For {3, 2, 2, 1} the picks are slots 1, 2 and 4, passing over the second 2.
    for (int slot = 0; slot < 5; ++slot) picked[slot] = !form.war.State().armies[1].handFree[slot];
    EXPECT_EQ(picked, c.picked) << c.hand[0] << c.hand[1] << c.hand[2] << c.hand[3] << c.hand[4];
  }
}

TEST_F(CardCheckTest, AComputerArmyTradesAFullHandWithoutAskingAndPlacesTheUnits) {
  {
    // The war demands the trade of a full hand when the turn begins.
    test::Edit war(form.war);
    war->armies[1].hand = {1, 2, 1, 2, 1};
    war->unitsToPlace = 3;
    war->gameState = stMustExchange;
  }
  BeginTurn();
  EXPECT_EQ(form.war.State().gameState, stComputerPickCards);
  EXPECT_EQ(form.pctInfo.TextLines(), (std::vector<std::string>{"The Red Army ", "", "Checking cards"}));
  Tick();
  Tick();
  EXPECT_EQ(form.war.State().gameState, stPlacing);
  EXPECT_EQ(form.war.State().unitsToPlace, 3 + 4) << "three artillery";
  // Slots 1, 3 and 5 are handed in, and the two remaining 2s close up to the front.
  EXPECT_EQ(form.war.State().armies[1].hand, (std::array<Int16, 5>{2, 2, 0, 0, 0}));
  EXPECT_EQ(form.war.State().setValue, 6);
  EXPECT_TRUE(messages.Shown().empty());
  EXPECT_TRUE(form.war.ComputerTurnGuard()) << "a human's press is refused again";
}

}  // namespace
