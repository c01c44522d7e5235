/*
 * Ends turns and wins wars on boards laid out by hand, then checks the window, the text and the
 * timer as well as the war's state. Each test sets up its board or army first and then acts
 * through buttons, map clicks or a direct call. The virtual clock and queued dice make the outcome
 * exact.
 */
#include "tests/game/war_fixture.h"

namespace {

class EndOfTurnTest : public WarTest {};

TEST_F(EndOfTurnTest, PassSkipsArmiesWithoutCountries) {
  // Armies 1 and 5 share the map by odd and even numbers, so passing from 1 must step over 2, 3
  // and 4.
  for (Int16 c = 1; c <= kCountries; ++c) Set(c, c % 2 ? 1 : 5, 2);
  form.currentArmy = 1;
  form.tfRate10.Press();
  form.cmdEnd.Press();
  EXPECT_EQ(form.currentArmy, 5);
  EXPECT_EQ(form.gameState, stPlacing);
  // 21 countries and no whole continent give 21 / 3 = 7.
  EXPECT_EQ(form.unitsToPlace, 7);
  EXPECT_EQ(form.transferRate, 1);
  EXPECT_TRUE(form.mayAttack);
  EXPECT_FALSE(form.cmdEnd.enabled);
  EXPECT_EQ(form.pctInfo.TextLines()[0], "The Purple Army ");
  // Takes the place of placing the 7 units; cmdEnd is disabled until then.
  form.unitsToPlace = 0;
  form.EnableTurnButtons(true);
  form.cmdEnd.Press();
  EXPECT_EQ(form.currentArmy, 1);
}

TEST_F(EndOfTurnTest, ConqueringTheWorldWinsInTwoStages) {
  for (Int16 c = 1; c <= kCountries; ++c) Set(c, 1, 5);
  Set(5, 2, 1);
  form.RepaintMap();
  ClickOn(5);
  form.tfRateAll.Press();
  ClickOn(2);
  // Three attacking sixes beat the lone defender's 1, so the last foreign country falls in one
  // throw.
  QueueFaces({6, 6, 6, 1});
  ClickOn(5);

  EXPECT_EQ(form.gameState, stGameOver);
  EXPECT_EQ(form.backColor, form.armies[1].color);
  EXPECT_EQ(form.pctInfo.backColor, form.armies[1].color);
  EXPECT_FALSE(form.cmdEnd.enabled);
  EXPECT_TRUE(form.pctInfo.TextLines().empty());
  EXPECT_EQ(form.victoryText, "The Red Army \r\n\r\nhas WON THE GAME!\r\n\r\nBy dominating the world.");
  // One millisecond short of the 2000 ms pause, to pin its exact length.
  clock.Advance(1999);
  EXPECT_EQ(form.gameState, stGameOver);
  ClickOn(7);  // clicks change nothing now
  EXPECT_EQ(form.gameState, stGameOver);

  const rt::Bitmap before = form.Map1.Image();
  clock.Advance(1);
  EXPECT_EQ(form.gameState, stFinished);
  EXPECT_FALSE(form.Timer1.Enabled());
  EXPECT_EQ(form.Timer1.Interval(), form.warSpeed);
  EXPECT_EQ(form.pctInfo.TextLines(), (std::vector<std::string>{"The Red Army ", "", "has WON THE GAME!", "",
                                                                "By dominating the world."}));
  EXPECT_TRUE(form.Map1.Image() == before) << "the picture goes to the screen only";
  EXPECT_FALSE(form.Map1.ScreenImage() == before);
  form.Map1.Refresh();
  EXPECT_TRUE(form.Map1.ScreenImage() == before) << "a repaint wipes the dots";
}

TEST_F(EndOfTurnTest, MissionWinIsDeclaredOnce) {
  form.DeclareMissionWin("Asia and Africa.");
  EXPECT_EQ(form.victoryText,
            "The Red Army \r\nhas WON THE GAME!\r\n\r\nBy occupying and holding\r\nAsia and Africa.");
  form.DeclareMissionWin("24 countries.");
  EXPECT_NE(form.victoryText.find("Asia"), std::string::npos);
}

}  // namespace
