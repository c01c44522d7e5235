/*
 * Drives a computer army's card trade step by step: starting the turn decides whether there is a
 * trade, one tick marks the cards and the next exchanges them for units. The first test covers the
 * choice among different hands, the second a full trade that begins from the forced exchange.
 */
#include "tests/game/computer/computer_fixture.h"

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
    form.war.armies[1].hand = c.hand;
    // Marks all five slots as picked beforehand, so a check that left old marks alone would be
    // noticed.
    form.war.armies[1].handFree = {false, false, false, false, false};
    form.war.gameState = stPlacing;
    form.war.StartComputerTurn();
    if (!c.traded) {
      EXPECT_EQ(form.war.gameState, stPlacing);
      EXPECT_EQ(form.war.armies[1].handFree, (std::array<bool, 5>{true, true, true, true, true}))
          << "the check resets the picks";
      continue;
    }
    ASSERT_EQ(form.war.gameState, stComputerPickCards);
    Tick();
    EXPECT_EQ(form.war.gameState, stComputerExchange);
    std::array<bool, 5> picked{};
    // A slot that is not free is a picked one: {3, 2, 2, 1} must leave the third and fifth free.
    for (int slot = 0; slot < 5; ++slot) picked[slot] = !form.war.armies[1].handFree[slot];
    EXPECT_EQ(picked, c.picked) << c.hand[0] << c.hand[1] << c.hand[2] << c.hand[3] << c.hand[4];
  }
}

TEST_F(CardCheckTest, AComputerArmyTradesAFullHandWithoutAskingAndPlacesTheUnits) {
  form.war.armies[1].hand = {1, 2, 1, 2, 1};
  form.war.unitsToPlace = 3;
  form.war.CheckFullHand();
  ASSERT_EQ(form.war.gameState, stMustExchange);
  form.war.StartComputerTurn();
  EXPECT_EQ(form.war.gameState, stComputerPickCards);
  EXPECT_EQ(form.pctInfo.TextLines(), (std::vector<std::string>{"The Red Army ", "", "Checking cards"}));
  Tick();
  Tick();
  EXPECT_EQ(form.war.gameState, stPlacing);
  EXPECT_EQ(form.war.unitsToPlace, 3 + 4) << "three artillery";
  // Slots 1, 3 and 5 are traded; the two cards left close up to the front, with 0 behind them.
  EXPECT_EQ(form.war.armies[1].hand, (std::array<Int16, 5>{2, 2, 0, 0, 0}));
  EXPECT_EQ(form.war.setValue, 6);
  EXPECT_TRUE(messages.Shown().empty());
  EXPECT_FALSE(form.war.computerActing);
}

}  // namespace
