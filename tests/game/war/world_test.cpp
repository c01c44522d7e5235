/*
 * Checks the map tables a war holds after start-up and the questions it answers from them: which
 * countries touch, which army borders a country and who holds a continent. The tests after the
 * first start the form and then mostly overwrite neighbour lists or owners through test::Edit, so
 * their answers rest on a small map known in advance. Countries, armies and continents count from
 * 1, and 0 ends a list.
 */
#include "tests/game/game_fixture.h"
#include "tests/game/war_edit.h"

using namespace kavlor;

namespace {

class WorldTest : public GameTest {};

TEST_F(WorldTest, StartUpBuildsTheTablesAndOpensTheSetup) {
  Start();
  EXPECT_EQ(form.war.State().continents[5].firstCountry, 27);
  EXPECT_EQ(form.war.State().continents[5].lastCountry, 38);
  EXPECT_EQ(form.war.State().continents[5].bonus, 7);
  EXPECT_EQ(form.war.State().continents[3].borders, (std::array<Int16, 5>{14, 18, 19, 20, 0}));
  EXPECT_EQ(form.war.State().continentOrder, (std::array<Int16, 6>{6, 2, 1, 4, 3, 5}));
  EXPECT_EQ(form.war.State().armies[1].name, "The Red Army ");
  EXPECT_EQ(form.war.State().armies[1].name.size(), 13u);
  // Blue stands in the high byte, then green, then red: FF, FF, 00.
  EXPECT_EQ(form.war.State().armies[3].color, 0x00FFFF00u);  // the Blue Army is cyan, never the sea's blue
  EXPECT_EQ(form.war.State().countryColor[50], kWhite);

  EXPECT_EQ(form.war.State().gameState, stSetup);
  EXPECT_EQ(form.caption, "Kavlor Set Up");
  EXPECT_EQ(form.backColor, kLightGrey);
  EXPECT_EQ(form.war.State().transferRate, 1);
  EXPECT_TRUE(form.tfRate1.Value());
  EXPECT_FALSE(form.cmdAttack.enabled);
  EXPECT_FALSE(form.cmdMove.enabled);
  EXPECT_FALSE(form.cmdEnd.enabled);
  EXPECT_FALSE(form.war.Timer1().Enabled());
  EXPECT_FALSE(form.war.Timer2().Enabled());
  EXPECT_FALSE(form.cmdExchange.visible);
  EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(WorldTest, NeighbourListsEndAtTheFirstZeroOrAfterSeven) {
  Start();
  {
    test::Edit war(form.war);
    // The 4 behind the zero is bait: a search that skipped zeros would find it.
    war->world[1].neighbours = {2, 3, 0, 4, 0, 0, 0};
    // Seven entries and no zero, so only the length of the array ends this list.
    war->world[5].neighbours = {6, 7, 8, 9, 10, 11, 12};
    war->world[6].neighbours = {0, 1, 2, 0, 0, 0, 0};
  }
  struct Case {
    Int16 a, b;
    bool expected;
  } cases[] = {{1, 2, true},  {1, 3, true},   {1, 4, false}, {1, 1, false},
               {5, 12, true}, {5, 13, false}, {6, 1, false}};
  for (const Case& c : cases) EXPECT_EQ(form.war.AreNeighbours(c.a, c.b), c.expected) << c.a << "," << c.b;

  // Of these three, only country 4 goes to army 2, and country 1 no longer reaches it.
  test::Edit(form.war)->owner[4] = 2;
  test::Edit(form.war)->owner[3] = 1;
  test::Edit(form.war)->owner[12] = 5;
  EXPECT_FALSE(form.war.BordersArmy(1, 2));  // 4 stands after the end of the list
  EXPECT_TRUE(form.war.BordersArmy(1, 1));
  EXPECT_TRUE(form.war.BordersArmy(5, 5));   // the seventh entry counts
  EXPECT_FALSE(form.war.BordersArmy(6, 1));  // an empty list borders nobody
}

TEST_F(WorldTest, ContinentQueries) {
  Start();
  {
    test::Edit war(form.war);
    war->owner.fill(1);
    // Army 2 gets exactly continent 5, army 1 all the rest.
    for (Int16 c = 27; c <= 38; ++c) war->owner[c] = 2;
  }
  EXPECT_TRUE(form.war.ArmyHoldsContinent(5, 2));
  // The two continents named do not count, and army 2 has no other than 5.
  EXPECT_FALSE(form.war.HoldsThirdContinent(5, 1, 2));
  EXPECT_TRUE(form.war.HoldsThirdContinent(1, 3, 2));
  EXPECT_TRUE(form.war.HoldsThirdContinent(1, 3, 1));  // army 1 holds the other four
  // Losing the last country of the range is enough to lose the continent.
  test::Edit(form.war)->owner[38] = 1;
  EXPECT_FALSE(form.war.ArmyHoldsContinent(5, 2));
  test::Edit(form.war)->currentArmy = 1;
  EXPECT_TRUE(form.war.HoldsContinent(6));
  EXPECT_EQ(form.war.ContinentOf(38), 5);
  EXPECT_EQ(form.war.ContinentOf(39), 6);
}

TEST_F(WorldTest, CountryNamesAreShownWithoutTrailingBlanks) {
  Start();
  for (Int16 c = 1; c <= kCountries; ++c) {
    const std::string shown = Trimmed(form.war.State().world[c].name);
    EXPECT_FALSE(shown.empty()) << c;
    EXPECT_NE(shown.back(), ' ') << c;
  }
  // A name without blanks comes back whole, all 30 characters.
  EXPECT_EQ(Trimmed("abcdefghijklmnopqrstuvwxyz1234"), "abcdefghijklmnopqrstuvwxyz1234");
}

}  // namespace
