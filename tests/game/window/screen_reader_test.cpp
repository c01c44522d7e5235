// What a screen reader reads of the painted panels of a war: the texts the
// window keeps beside the pictures.

#include "game/window/view.h"
#include "tests/game/war_edit.h"
#include "tests/game/war_fixture.h"

using namespace kavlor;

namespace {

class ScreenReaderTest : public WarTest {};

TEST_F(ScreenReaderTest, TheDiceAreReadAsThrownAndClearedWithTheBox) {
  if (form.war.State().optimiseDefence) form.mnuOptDiceOff.Press();
  {
    test::Edit war(form.war);
    war->targetCountry = 5;
    war->attackForce = 3;
    war->units[5] = 3;
    war->gameState = stBattle;
  }
  QueueFaces({6, 4, 1, 5, 2});
  Click(5);
  EXPECT_EQ(form.pctDice.accessibleDescription, "Attacker 6, 4, 1; defender 5, 2");
  form.war.ShowAll();
  EXPECT_EQ(form.pctDice.accessibleDescription, DiceText(form.war.State()));
}

TEST_F(ScreenReaderTest, TheDiceTextNamesOnlyTheDiceInTheBox) {
  const struct {
    std::vector<Int16> faces;  // as diceShown holds them, 1 to 5
    const char* text;
  } cases[] = {
      {{0, 0, 0, 0, 0}, ""},
      {{3, 0, 0, 0, 0}, "Attacker 3"},
      {{2, 6, 0, 1, 0}, "Attacker 2, 6; defender 1"},
      {{0, 0, 0, 4, 4}, "Defender 4, 4"},
  };
  for (const auto& c : cases) {
    ScreenState screen;
    for (int i = 1; i <= 5; ++i) screen.diceShown[i] = c.faces[i - 1];
    EXPECT_EQ(DiceText(screen), c.text);
  }
}

TEST_F(ScreenReaderTest, TheInfoPanelAndTheArmyStripAreReadAsShown) {
  std::string lines;
  for (const std::string& line : form.pctInfo.TextLines())
    if (!line.empty()) lines += (lines.empty() ? "" : "\n") + line;
  EXPECT_FALSE(lines.empty());
  EXPECT_EQ(form.pctInfo.accessibleDescription, lines);

  test::Edit(form.war)->armies[2].hand[0] = 1;
  form.war.ShowAll();
  EXPECT_EQ(form.Map1.accessibleName, "Map");
  // The fixture's war has two armies left on the board.
  EXPECT_EQ(form.Map1.accessibleDescription, "The Red Army (on turn): 0 cards; The Green Army: 1 card");
}

TEST_F(ScreenReaderTest, TheMapNamesTheCountryUnderTheCursorAndFollowsItsChanges) {
  const std::string strip = form.Map1.accessibleDescription;
  const std::string five = Trimmed(form.war.State().world[5].name);
  form.MoveCursorTo(5);  // the Green Army's, beside the Red Army on turn
  EXPECT_EQ(form.Map1.accessibleDescription,
            five + ", The Green Army, 3 units, borders The Red Army; " + strip);
  form.MoveCursorTo(6);
  EXPECT_EQ(form.Map1.accessibleDescription.substr(0, form.Map1.accessibleDescription.find(';')),
            Trimmed(form.war.State().world[6].name) + ", The Red Army, 1 unit");
  // A conquest of the country under the cursor is heard at once.
  form.MoveCursorTo(5);
  {
    test::Edit war(form.war);
    war->targetCountry = 5;
    war->attackForce = 2;
    war->units[5] = 1;
    war->gameState = stBattle;
  }
  QueueFaces({6, 6, 1});
  Click(5);
  ASSERT_EQ(form.war.State().owner[5], 1);
  EXPECT_EQ(form.Map1.accessibleDescription.substr(0, form.Map1.accessibleDescription.find(';')),
            five + ", The Red Army, 2 units");
}

}  // namespace
