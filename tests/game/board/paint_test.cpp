/*
 * Checks how the board draws countries and their counts on the map picture, by comparing whole
 * images. Each test starts from a dealt war, edits the war's state and then calls the board to
 * redraw, in that order. The expected picture is either built by hand from the mask sheet or taken
 * from the map itself before a change or after a full repaint.
 */
#include "game/rules/board_rules.h"
#include "runtime/raster/png.h"
#include "tests/game/game_fixture.h"
#include "tests/game/war_edit.h"

using namespace kavlor;

namespace {

class PaintTest : public GameTest {
 protected:
  void SetUp() override {
    Start();
    DealAll();
  }
  const rt::Bitmap& Map() { return form.Map1.Image(); }
  // What the war's view does when the rules paint a country or change its count.
  void Paint(Int16 country, rt::Color color) {
    test::Edit(form.war)->countryColor[country] = color;
    form.board.PaintCountry(country);
  }
  void Count(Int16 country, Int16 count) {
    // Read before the edit: ChangeUnits is handed the old count, which the state no longer holds
    // afterwards.
    const Int16 before = form.war.State().units[country];
    test::Edit(form.war)->units[country] = count;
    form.board.ChangeUnits(country, before);
  }
};

TEST_F(PaintTest, PaintingFillsExactlyTheInteriorAndWritesTheCount) {
  const Int16 country = 5;
  const CountryRecord& c = form.war.State().world[country];
  rt::Bitmap expected = Map();
  const rt::Bitmap& mask = form.mask4.pctMsk.Image();
  // One offset (x, y) serves both the mask and the map. Pixels whose mask is not white keep their
  // earlier colour, so paint spilling over the border makes the images differ.
  for (int y = 0; y < c.mapHeight; ++y)
    for (int x = 0; x < c.mapWidth; ++x)
      if (mask.GetPixel(c.maskLeft + x, c.maskTop + y) == kWhite)
        expected.SetPixel(c.mapLeft + x, c.mapTop + y, 0x0000FF);
  // Drawn after the fill, which would otherwise cover the digits.
  rt::DrawText(expected, c.labelX, c.labelY, form.Map1.font,
               rt::PrintedNumber(form.war.State().units[country]), kBlack);

  Paint(country, 0x0000FF);
  EXPECT_TRUE(Map() == expected) << "border, sea or neighbours changed";
  EXPECT_EQ(form.war.State().countryColor[country], 0x0000FFu);
  Paint(country, 0x0000FF);
  EXPECT_TRUE(Map() == expected) << "painting twice changed the picture";
}

TEST_F(PaintTest, ChangingACountErasesTheOldOneExactly) {
  for (Int16 country : {5, 15, 26, 37, 42}) {
    form.board.Repaint();
    // From three digits to one: any part of 888 not erased would stay visible beside the 7.
    Count(country, 888);
    Count(country, 7);
    // A copy, since Map() returns a reference and the comparison below would otherwise set the
    // repainted image against itself.
    const rt::Bitmap changed = Map();
    form.board.Repaint();  // paints every country afresh with the new count
    EXPECT_TRUE(changed == Map()) << "a trace of the old count is left in country " << country;
    EXPECT_EQ(form.war.State().units[country], 7);
  }
}

TEST_F(PaintTest, SeaLabelledCountriesKeepTheirWhiteLabelWhenRepainted) {
  form.board.Repaint();
  for (Int16 country : {15, 26, 37}) {
    EXPECT_TRUE(board::IsSeaLabelled(country));
    const rt::Bitmap before = Map();
    // Saved before the first Paint overwrites it, so the second can restore it.
    const rt::Color colour = form.war.State().countryColor[country];
    Paint(country, 0x00FF00);
    Paint(country, colour);
    EXPECT_TRUE(before == Map()) << country;
  }
  EXPECT_FALSE(board::IsSeaLabelled(14));
}

// The board a player sees: every country in an army colour with its count.
TEST_F(PaintTest, PaintedBoardScreenshot) {
  form.board.Repaint();
  EXPECT_EQ(form.Map1.mousePointer, rt::kPointerDefault);
  rt::SavePng(form.Map1.ScreenImage(), std::string(KAVLOR_TEST_OUTPUT_DIR) + "/painted_map.png");
  for (Int16 c = 1; c <= kCountries; ++c)
    EXPECT_EQ(form.war.State().countryColor[c], form.war.State().armies[form.war.State().owner[c]].color);
}

}  // namespace
