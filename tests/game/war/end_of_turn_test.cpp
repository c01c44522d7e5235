/*
 * Checks what ends a turn or the war: passing to the next army that still has countries,
 * conquering the world, and fulfilling a mission. The board is laid out with Set, given country,
 * army and units, and then played through the buttons and map clicks. A world conquest passes
 * through two states, stGameOver first and stFinished once the clock has run on, so the tests move
 * the clock by hand.
 */
#include "tests/game/war_edit.h"
#include "tests/game/war_fixture.h"

using namespace kavlor;

namespace {

class EndOfTurnTest : public WarTest {};

TEST_F(EndOfTurnTest, PassSkipsArmiesWithoutCountries) {
  // Odd countries go to army 1 and even ones to army 5, which leaves armies 2, 3, 4 and 6 to be
  // skipped.
  for (Int16 c = 1; c <= kCountries; ++c) Set(c, c % 2 ? 1 : 5, 2);
  test::Edit(form.war)->currentArmy = 1;
  // A rate other than 1 is chosen so that its return to 1 after the pass can be seen.
  form.tfRate10.Press();
  form.cmdEnd.Press();
  EXPECT_EQ(form.war.State().currentArmy, 5);
  EXPECT_EQ(form.war.State().gameState, stPlacing);
  EXPECT_EQ(form.war.State().unitsToPlace, 7);
  EXPECT_EQ(form.war.State().transferRate, 1);
  EXPECT_TRUE(form.war.State().mayAttack);
  EXPECT_FALSE(form.cmdEnd.enabled);
  EXPECT_EQ(form.pctInfo.TextLines()[0], "The Purple Army ");
  // Army 5 begins with units to place and its pass button greyed; both are cleared so that it can
  // pass in turn.
  test::Edit(form.war)->unitsToPlace = 0;
  EnableTurnButtons(true);
  form.cmdEnd.Press();
  EXPECT_EQ(form.war.State().currentArmy, 1);
}

TEST_F(EndOfTurnTest, ConqueringTheWorldWinsInTwoStages) {
  for (Int16 c = 1; c <= kCountries; ++c) Set(c, 1, 5);
  Set(5, 2, 1);
  form.board.Repaint();
  // The order of clicks is the target, the rate, the country that sends units, then the target
  // again to fight.
  ClickOn(5);
  form.tfRateAll.Press();
  ClickOn(2);
  // Three dice for the attacker and one for the single defender; 6 against 1 takes the last
  // country.
  QueueFaces({6, 6, 6, 1});
  ClickOn(5);

  EXPECT_EQ(form.war.State().gameState, stGameOver);
  EXPECT_EQ(form.backColor, form.war.State().armies[1].color);
  EXPECT_EQ(form.pctInfo.backColor, form.war.State().armies[1].color);
  EXPECT_FALSE(form.cmdEnd.enabled);
  EXPECT_TRUE(form.pctInfo.TextLines().empty());
  EXPECT_EQ(form.war.State().victoryText,
            "The Red Army \r\n\r\nhas WON THE GAME!\r\n\r\nBy dominating the world.");
  // One tick short of the change, so the Advance(1) below pins the delay at exactly 2000.
  clock.Advance(1999);
  EXPECT_EQ(form.war.State().gameState, stGameOver);
  ClickOn(7);  // clicks change nothing now
  EXPECT_EQ(form.war.State().gameState, stGameOver);

  const rt::Bitmap before = form.Map1.Image();
  clock.Advance(1);
  EXPECT_EQ(form.war.State().gameState, stFinished);
  EXPECT_FALSE(form.war.Timer1().Enabled());
  EXPECT_EQ(form.war.Timer1().Interval(), form.war.State().warSpeed);
  EXPECT_EQ(form.pctInfo.TextLines(), (std::vector<std::string>{"The Red Army ", "", "has WON THE GAME!", "",
                                                                "By dominating the world."}));
  EXPECT_TRUE(form.Map1.Image() == before) << "the picture goes to the screen only";
  EXPECT_FALSE(form.Map1.ScreenImage() == before);
  form.Map1.Refresh();
  EXPECT_TRUE(form.Map1.ScreenImage() == before) << "a repaint wipes the dots";
}

TEST_F(EndOfTurnTest, MissionWinIsDeclaredOnce) {
  // The Red Army holds Asia and Africa when its turn comes; the Green Army has the rest.
  for (Int16 c = 1; c <= kCountries; ++c) Set(c, 2, 1);
  for (Int16 k : {4, 5})
    for (Int16 c = form.war.State().continents[k].firstCountry;
         c <= form.war.State().continents[k].lastCountry; ++c)
      Set(c, 1, 1);
  test::Edit(form.war)->armies[1].mission = 8;
  TurnOfTheRedArmy();
  EXPECT_EQ(form.war.State().victoryText,
            "The Red Army \r\nhas WON THE GAME!\r\n\r\nBy occupying and holding\r\nAsia and Africa.");
  // Nothing that follows wins it again.
  test::Edit(form.war)->armies[1].mission = 13;
  EnableTurnButtons(true);
  form.cmdEnd.Press();
  ClickOn(3);
  // Mission 13 was put in place of 8 before the pass, so a second win would have replaced the text
  // that names Asia.
  EXPECT_NE(form.war.State().victoryText.find("Asia"), std::string::npos);
}

}  // namespace
