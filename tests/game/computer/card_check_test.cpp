#include "tests/game/computer/computer_fixture.h"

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
    form.armies[1].hand = c.hand;
    form.armies[1].handFree = {false, false, false, false, false};
    form.gameState = stPlacing;
    form.StartComputerTurn();
    if (!c.traded) {
      EXPECT_EQ(form.gameState, stPlacing);
      EXPECT_EQ(form.armies[1].handFree, (std::array<bool, 5>{true, true, true, true, true}))
          << "the check resets the picks";
      continue;
    }
    ASSERT_EQ(form.gameState, stComputerPickCards);
    Tick();
    EXPECT_EQ(form.gameState, stComputerExchange);
    std::array<bool, 5> picked{};
    for (int slot = 0; slot < 5; ++slot) picked[slot] = !form.armies[1].handFree[slot];
    EXPECT_EQ(picked, c.picked) << c.hand[0] << c.hand[1] << c.hand[2] << c.hand[3] << c.hand[4];
  }
}

TEST_F(CardCheckTest, AComputerArmyTradesAFullHandWithoutAskingAndPlacesTheUnits) {
  form.armies[1].hand = {1, 2, 1, 2, 1};
  form.unitsToPlace = 3;
  form.CheckFullHand();
  ASSERT_EQ(form.gameState, stMustExchange);
  form.StartComputerTurn();
  EXPECT_EQ(form.gameState, stComputerPickCards);
  EXPECT_EQ(form.pctInfo.TextLines(), (std::vector<std::string>{"The Red Army ", "", "Checking cards"}));
  Tick();
  Tick();
  EXPECT_EQ(form.gameState, stPlacing);
  EXPECT_EQ(form.unitsToPlace, 3 + 4) << "three artillery";
  EXPECT_EQ(form.armies[1].hand, (std::array<Int16, 5>{2, 2, 0, 0, 0}));
  EXPECT_EQ(form.setValue, 6);
  EXPECT_TRUE(messages.Shown().empty());
  EXPECT_FALSE(form.computerActing);
}

}  // namespace
