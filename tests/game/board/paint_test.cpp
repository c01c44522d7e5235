#include "runtime/raster/png.h"
#include "tests/game/game_fixture.h"

namespace {

class PaintTest : public GameTest {
 protected:
  void SetUp() override {
    Start();
    DealAll();
  }
  const rt::Bitmap& Map() { return form.Map1.Image(); }
};

TEST_F(PaintTest, PaintingFillsExactlyTheInteriorAndWritesTheCount) {
  const Int16 country = 5;
  const CountryRecord& c = form.world[country];
  rt::Bitmap expected = Map();
  const rt::Bitmap& mask = form.mask4.pctMsk.Image();
  for (int y = 0; y < c.mapHeight; ++y)
    for (int x = 0; x < c.mapWidth; ++x)
      if (mask.GetPixel(c.maskLeft + x, c.maskTop + y) == kWhite)
        expected.SetPixel(c.mapLeft + x, c.mapTop + y, 0x0000FF);
  rt::DrawText(expected, c.labelX, c.labelY, form.Map1.font, rt::PrintedNumber(form.units[country]), kBlack);

  form.PaintCountry(country, 0x0000FF);
  EXPECT_TRUE(Map() == expected) << "border, sea or neighbours changed";
  EXPECT_EQ(form.countryColor[country], 0x0000FFu);
  form.PaintCountry(country, 0x0000FF);
  EXPECT_TRUE(Map() == expected) << "painting twice changed the picture";
}

TEST_F(PaintTest, ChangingACountErasesTheOldOneExactly) {
  for (Int16 country : {5, 15, 26, 37, 42}) {
    form.RepaintMap();
    form.ChangeCountryUnits(country, 888);
    form.ChangeCountryUnits(country, 7);
    const rt::Bitmap changed = Map();
    form.RepaintMap();  // paints every country afresh with the new count
    EXPECT_TRUE(changed == Map()) << "a trace of the old count is left in country " << country;
    EXPECT_EQ(form.units[country], 7);
  }
}

TEST_F(PaintTest, SeaLabelledCountriesKeepTheirWhiteLabelWhenRepainted) {
  form.RepaintMap();
  for (Int16 country : {15, 26, 37}) {
    EXPECT_EQ(form.LabelColor(country), kWhite);
    const rt::Bitmap before = Map();
    const rt::Color colour = form.countryColor[country];
    form.PaintCountry(country, 0x00FF00);
    form.PaintCountry(country, colour);
    EXPECT_TRUE(before == Map()) << country;
  }
  EXPECT_EQ(form.LabelColor(14), kBlack);
}

// The board a player sees: every country in an army colour with its count.
TEST_F(PaintTest, PaintedBoardScreenshot) {
  form.RepaintMap();
  EXPECT_EQ(form.Map1.mousePointer, rt::kPointerDefault);
  rt::SavePng(form.Map1.ScreenImage(), std::string(KAVLOR_TEST_OUTPUT_DIR) + "/painted_map.png");
  for (Int16 c = 1; c <= kCountries; ++c) EXPECT_EQ(form.countryColor[c], form.armies[form.owner[c]].color);
}

}  // namespace
