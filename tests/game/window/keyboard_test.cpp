#include <string>
#include <vector>

#include "runtime/forms/keys.h"
#include "tests/game/game_fixture.h"
#include "tests/game/war_edit.h"

using namespace kavlor;

namespace {

Int16 Named(const ZarvoForm1& form, const std::string& name) {
  for (Int16 c = 1; c <= kCountries; ++c)
    if (Trimmed(form.war.State().world[c].name) == name) return c;
  ADD_FAILURE() << "no country " << name;
  return 0;
}

class KeyboardTest : public GameTest {
 protected:
  void SetUp() override {
    Start();
    form.Setup.visible = false;  // the war's screen, not the setup panel over it
    DealAll();                   // army 1 holds 1, 7, 13, 19, 25, 31 and 37
    form.board.Repaint();
    test::Edit war(form.war);
    war->currentArmy = 1;
    war->gameState = stPlacing;
    war->unitsToPlace = 3;
    war->transferRate = 1;
    form.onCursorMoved = [this](Int16 country) { moves.push_back(country); };
  }
  void Key(int code, int shift = 0, int ascii = 0) { form.TypeKey(code, shift, ascii); }
  void Type(const std::string& letters) {
    for (char c : letters) Key(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c, 0, c);
  }
  bool RingShown() const { return form.crsRing[0].visible; }

  std::vector<Int16> moves;
};

TEST_F(KeyboardTest, ArrowsGoToTheNeighbourThatLiesThatWay) {
  struct Case {
    const char* from;
    Heading heading;
    const char* to;  // empty: no neighbour lies that way, the cursor stays
  } cases[] = {
      {"Lake Orvane", Heading::Left, "Tamarack Reach"},
      {"Lake Orvane", Heading::Right, "Saint Ambrel"},
      {"Lake Orvane", Heading::Up, "Kelvanor Barrens"},
      {"Lake Orvane", Heading::Down, "Carrowind"},
      {"Tezca Isthmus", Heading::Down, "Orinara"},
      {"Tezca Isthmus", Heading::Up, "Carrowind"},
      {"Pampalune", Heading::Down, ""},
      {"Dnevra", Heading::Right, "Kharzan"},
      {"Dnevra", Heading::Left, "Velmark"},
      // Round the world's edge: Kamrusk lies west of Frostmark, not far east.
      {"Frostmark", Heading::Left, "Kamrusk"},
      {"Kamrusk", Heading::Right, "Frostmark"},
      {"Frostmark", Heading::Right, "Kelvanor Barrens"},
      {"Verdanza", Heading::Right, "Sahrim"},
      {"Sahrim", Heading::Left, "Verdanza"},
  };
  for (const Case& c : cases) {
    const Int16 expected = *c.to ? Named(form, c.to) : 0;
    EXPECT_EQ(form.board.NeighbourToward(Named(form, c.from), c.heading), expected)
        << c.from << " heading " << static_cast<int>(c.heading);
  }
}

TEST_F(KeyboardTest, TabBringsTheCursorAndTheArrowsTabAndNamesMoveIt) {
  Key(rt::kKeyTab);
  ASSERT_TRUE(form.Map1.HasFocus());
  EXPECT_TRUE(RingShown());
  EXPECT_EQ(form.CursorCountry(), 1);  // the army's first country
  Key(rt::kKeyRight);
  EXPECT_EQ(form.CursorCountry(), Named(form, "Kelvanor Barrens"));
  Key(rt::kKeyTab);  // on to the army's next country after the cursor
  EXPECT_EQ(form.CursorCountry(), 7);
  Key(rt::kKeyTab, rt::kShiftMask);
  EXPECT_EQ(form.CursorCountry(), 1);
  Key(rt::kKeyEnd);
  EXPECT_EQ(form.CursorCountry(), 37);  // the army's last country
  Key(rt::kKeyHome);
  EXPECT_EQ(moves, (std::vector<Int16>{1, 2, 7, 1, 37, 1}));

  // The ring stands round the count, inside the map.
  const CountryRecord& c = form.war.State().world[1];
  const rt::Rect& top = form.crsRing[0].Bounds();
  EXPECT_LE(top.left, c.labelX);
  EXPECT_LE(top.top, c.labelY);
  EXPECT_GE(top.left, 0);

  Type("ka");  // Kelvanor Barrens, then Kamrusk
  EXPECT_EQ(form.CursorCountry(), Named(form, "Kamrusk"));
  clock.Advance(1500);  // a pause: a new name
  Type("k");
  EXPECT_EQ(form.CursorCountry(), Named(form, "Kaiwara"));
  Type("k");  // the same letter again: the next of its countries, round the world
  EXPECT_EQ(form.CursorCountry(), Named(form, "Kelvanor Barrens"));
  Type("zz");  // no name: the cursor stays
  EXPECT_EQ(form.CursorCountry(), Named(form, "Kelvanor Barrens"));

  // Past the army's last country Tab leaves the map, and the ring goes.
  form.MoveCursorTo(37);
  Key(rt::kKeyTab);
  EXPECT_FALSE(form.Map1.HasFocus());
  EXPECT_TRUE(form.pctCards.HasFocus());
  EXPECT_FALSE(RingShown());
}

TEST_F(KeyboardTest, AMousePlayerSeesNoCursor) {
  form.Map1.SetFocus();  // as a click gives it
  ClickOn(7);
  EXPECT_FALSE(RingShown());
  EXPECT_EQ(form.war.State().units[7], 7 * 7 % 120 + 2);
  EXPECT_TRUE(moves.empty());
}

TEST_F(KeyboardTest, ReturnAndSpaceAreClicksGivenToTheCommands) {
  Key(rt::kKeyTab);
  Key(rt::kKeyTab);  // country 7
  const Int16 before = form.war.State().units[7];
  Key(rt::kKeyReturn);
  Key(rt::kKeySpace, 0, ' ');
  EXPECT_EQ(form.war.State().units[7], before + 2);
  EXPECT_EQ(form.war.State().unitsToPlace, 1);

  // Another army's country takes nothing; Pass stays greyed, and neither a
  // focused greyed button nor its command passes the turn.
  Key(rt::kKeyRight);
  ASSERT_NE(form.war.State().owner[form.CursorCountry()], 1);
  Key(rt::kKeyReturn);
  EXPECT_EQ(form.war.State().unitsToPlace, 1);
  ASSERT_FALSE(form.cmdEnd.enabled);
  form.cmdEnd.SetFocus();
  Key(rt::kKeyReturn);
  form.commands->Give({CommandKind::Pass});
  EXPECT_EQ(form.war.State().currentArmy, 1);
  EXPECT_EQ(form.war.State().gameState, stPlacing);
}

TEST_F(KeyboardTest, TheCardBoxPicksByArrowsAndSpace) {
  {
    test::Edit war(form.war);
    war->cardMode = 1;
    war->cardsOpen = true;
    war->armies[1].hand = {1, 2, 3, kNoCard, kNoCard};
  }
  form.pctCards.SetFocus();
  Key(rt::kKeyRight);
  Key(rt::kKeyRight);
  Key(rt::kKeyRight);
  Key(rt::kKeyLeft);
  EXPECT_EQ(form.CardCursor(), 3);
  EXPECT_TRUE(form.crsCard.visible);
  EXPECT_EQ(form.crsCard.Left(), 2 * 46);
  Key(rt::kKeySpace, 0, ' ');  // opens the card panel on the third card, picked
  EXPECT_EQ(form.war.State().gameState, stCardPanel);
  EXPECT_FALSE(form.war.State().armies[1].handFree[2]);
  EXPECT_TRUE(form.war.State().armies[1].handFree[0]);
}

TEST_F(KeyboardTest, ArrowsSelectTheTransferRates) {
  form.tfRate1.SetFocus();
  Key(rt::kKeyDown);
  EXPECT_TRUE(form.tfRate2.HasFocus());
  EXPECT_EQ(form.war.State().transferRate, 2);
  Key(rt::kKeyUp);
  Key(rt::kKeyLeft);  // round to the last
  EXPECT_TRUE(form.tfRateAll.Value());
  EXPECT_EQ(form.war.State().transferRate, kRateAll);
}

TEST_F(KeyboardTest, TheMapScrollsToKeepTheCursorInView) {
  form.Resize(400, 300);
  ASSERT_TRUE(form.HScroll1.visible && form.VScroll1.visible);
  Key(rt::kKeyTab);
  form.MoveCursorTo(Named(form, "Coralbay"));
  const rt::Rect& ring = form.crsRing[0].Bounds();
  EXPECT_GT(form.HScroll1.Value(), 0);
  EXPECT_GE(ring.left + form.Map1.Left(), 0);
  EXPECT_LE(ring.left + ring.width + form.Map1.Left(), form.Picture1.ScaleWidth());
  EXPECT_LE(ring.top + form.Map1.Top() + form.crsRing[2].Height(), form.Picture1.ScaleHeight());
  form.MoveCursorTo(1);
  EXPECT_EQ(form.HScroll1.Value(), 0);
}

}  // namespace
