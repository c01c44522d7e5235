/*
 * Covers what follows a finished turn: passing to the next army that still has countries, and the
 * ways a war is declared won. Conquest of the world is played through real clicks and then the
 * clock, because the win has two stages: stGameOver at once and stFinished two seconds later. The
 * mission win is declared directly.
 */
#include "tests/game/war_fixture.h"

using namespace kavlor;

namespace {

class EndOfTurnTest : public WarTest {};

TEST_F(EndOfTurnTest, PassSkipsArmiesWithoutCountries) {
  // Odd countries go to army 1 and even ones to army 5, 21 each, so passing must skip armies 2 to
  // 4 and army 5 receives 21 / 3 = 7 units.
  for (Int16 c = 1; c <= kCountries; ++c) Set(c, c % 2 ? 1 : 5, 2);
  form.war.currentArmy = 1;
  // A rate other than 1 is chosen first, so that the check for 1 after the pass shows a reset.
  form.tfRate10.Press();
  form.cmdEnd.Press();
  EXPECT_EQ(form.war.currentArmy, 5);
  EXPECT_EQ(form.war.gameState, stPlacing);
  EXPECT_EQ(form.war.unitsToPlace, 7);
  EXPECT_EQ(form.war.transferRate, 1);
  EXPECT_TRUE(form.war.mayAttack);
  EXPECT_FALSE(form.cmdEnd.enabled);
  EXPECT_EQ(form.pctInfo.TextLines()[0], "The Purple Army ");
  // Stands in for placing the seven units, since the end button is disabled until then. The next
  // pass goes beyond army 6 and round to army 1.
  form.war.unitsToPlace = 0;
  form.war.EnableTurnButtons(true);
  form.cmdEnd.Press();
  EXPECT_EQ(form.war.currentArmy, 1);
}

TEST_F(EndOfTurnTest, ConqueringTheWorldWinsInTwoStages) {
  for (Int16 c = 1; c <= kCountries; ++c) Set(c, 1, 5);
  Set(5, 2, 1);
  form.war.RepaintMap();
  ClickOn(5);
  form.tfRateAll.Press();
  ClickOn(2);
  // Three attacker dice and one for the single defender, thrown when country 5 is clicked again
  // after the source.
  QueueFaces({6, 6, 6, 1});
  ClickOn(5);

  EXPECT_EQ(form.war.gameState, stGameOver);
  EXPECT_EQ(form.backColor, form.war.armies[1].color);
  EXPECT_EQ(form.pctInfo.backColor, form.war.armies[1].color);
  EXPECT_FALSE(form.cmdEnd.enabled);
  EXPECT_TRUE(form.pctInfo.TextLines().empty());
  EXPECT_EQ(form.war.victoryText, "The Red Army \r\n\r\nhas WON THE GAME!\r\n\r\nBy dominating the world.");
  // One millisecond short of the second stage, which the later step of 1 completes.
  clock.Advance(1999);
  EXPECT_EQ(form.war.gameState, stGameOver);
  ClickOn(7);  // clicks change nothing now
  EXPECT_EQ(form.war.gameState, stGameOver);

  const rt::Bitmap before = form.Map1.Image();
  clock.Advance(1);
  EXPECT_EQ(form.war.gameState, stFinished);
  EXPECT_FALSE(form.war.timer1.Enabled());
  EXPECT_EQ(form.war.timer1.Interval(), form.war.warSpeed);
  EXPECT_EQ(form.pctInfo.TextLines(), (std::vector<std::string>{"The Red Army ", "", "has WON THE GAME!", "",
                                                                "By dominating the world."}));
  EXPECT_TRUE(form.Map1.Image() == before) << "the picture goes to the screen only";
  EXPECT_FALSE(form.Map1.ScreenImage() == before);
  form.Map1.Refresh();
  EXPECT_TRUE(form.Map1.ScreenImage() == before) << "a repaint wipes the dots";
}

TEST_F(EndOfTurnTest, MissionWinIsDeclaredOnce) {
  form.war.DeclareMissionWin("Asia and Africa.");
  EXPECT_EQ(form.war.victoryText,
            "The Red Army \r\nhas WON THE GAME!\r\n\r\nBy occupying and holding\r\nAsia and Africa.");
  // The second call must leave the first victory text standing.
  form.war.DeclareMissionWin("24 countries.");
  EXPECT_NE(form.war.victoryText.find("Asia"), std::string::npos);
}

}  // namespace
