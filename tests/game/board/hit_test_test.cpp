#include "game/rules/board_rules.h"
#include "tests/game/game_fixture.h"
#include "tests/game/war_edit.h"

using namespace kavlor;

namespace {

class HitTestTest : public GameTest {
 protected:
  void SetUp() override { Start(); }

  // Puts a test silhouette into the mask sheet and a rectangle into the world.
  void Place(Int16 country, int mapLeft, int mapTop, int w, int h, int maskLeft, int maskTop) {
    test::Edit war(form.war);
    CountryRecord& c = war->world[country];
    c.mapLeft = static_cast<Int16>(mapLeft);
    c.mapTop = static_cast<Int16>(mapTop);
    c.mapWidth = static_cast<Int16>(w);
    c.mapHeight = static_cast<Int16>(h);
    c.maskLeft = static_cast<Int16>(maskLeft);
    c.maskTop = static_cast<Int16>(maskTop);
  }
  void Silhouette(const rt::Rect& area, rt::Color colour) {
    rt::Bitmap mask = form.mask4.pctMsk.Picture();
    mask.FillRect(area, colour);
    form.mask4.pctMsk.SetPicture(mask);
  }
};

// The world's own promise: every interior pixel of the map belongs to its country.
TEST_F(HitTestTest, EveryInteriorPixelHitsItsOwnCountry) {
  const rt::Bitmap& mask = form.mask4.pctMsk.Image();
  for (Int16 country = 1; country <= kCountries; ++country) {
    const CountryRecord& c = form.war.State().world[country];
    int hits = 0;
    for (int y = 0; y < c.mapHeight; ++y)
      for (int x = 0; x < c.mapWidth; ++x) {
        if (mask.GetPixel(c.maskLeft + x, c.maskTop + y) != kWhite) continue;
        ASSERT_EQ(form.board.CountryAt(c.mapLeft + x, c.mapTop + y), country)
            << "at " << c.mapLeft + x << "," << c.mapTop + y;
        ++hits;
      }
    EXPECT_GT(hits, 0) << "country " << country << " cannot be clicked";
  }
}

TEST_F(HitTestTest, CornerRegionsReachAcrossTheEdgeOfTheWorld) {
  EXPECT_EQ(form.board.CountryAt(2, 2), 38);
  EXPECT_EQ(form.board.CountryAt(51, 203), 38);
  EXPECT_EQ(form.board.CountryAt(743, 2), 1);
  EXPECT_EQ(form.board.CountryAt(697, 203), 1);
  EXPECT_EQ(form.board.CountryAt(400, 5), 0);
}

TEST_F(HitTestTest, RectanglesIncludeTheirRightAndBottomEdgesAndLowerNumbersWin) {
  // Two test countries in a quiet corner of the mask sheet, overlapping on the map.
  Silhouette({700, 460, 30, 30}, kBlack);
  Silhouette({700, 460, 10, 10}, kWhite);  // country 40's silhouette
  Silhouette({715, 460, 10, 10}, kWhite);  // country 41's, one column past 40's rectangle is black
  Place(40, 600, 500, 10, 10, 700, 460);
  Place(41, 605, 500, 10, 10, 715, 460);

  // 605..609 is white in both; 40 comes first.
  EXPECT_EQ(form.board.CountryAt(606, 503), 40);
  // The right edge x = 610 passes 40's rectangle test and reads the black mask column beyond it;
  // 41 takes it (its rectangle is whole, a label zone).
  EXPECT_TRUE(form.board.PointInCountry(610, 503, 41));
  EXPECT_FALSE(form.board.PointInCountry(610, 503, 40));
  EXPECT_FALSE(form.board.PointInCountry(611, 503, 40));
  // The bottom edge y = 510 is inside the rectangle, judged by the mask row below.
  EXPECT_FALSE(form.board.PointInCountry(603, 510, 40));
  Silhouette({703, 470, 1, 1}, kWhite);
  EXPECT_TRUE(form.board.PointInCountry(603, 510, 40));
  EXPECT_FALSE(form.board.PointInCountry(603, 511, 40));
}

TEST_F(HitTestTest, LabelZonesCountWithoutTheMask) {
  struct Case {
    Int16 country;
    int x, y;
    bool inside;
  } cases[] = {
      {3, 168, 78, true},   {3, 167, 100, false},  {3, 200, 144, false}, {9, 121, 259, true},
      {9, 173, 300, false}, {14, 0, 0, true},      {26, 999, 999, true}, {41, -5, 7, true},
      {15, 321, 225, true}, {15, 322, 10, false},  {19, 351, 236, true}, {19, 385, 300, false},
      {30, 556, 295, true}, {30, 530, 294, false}, {37, 626, 221, true}, {37, 625, 300, false},
      {39, 560, 348, true}, {39, 614, 368, false}, {1, 10, 10, false},   {42, 600, 400, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(board::InLabelZone(c.x, c.y, c.country), c.inside) << c.country << " at " << c.x << "," << c.y;
}

TEST_F(HitTestTest, ComputerPlayersClickTheirChosenCountryWhereverThePointerIs) {
  DealAll();
  test::Edit(form.war)->currentArmy = 2;
  test::Edit(form.war)->armies[2].kind = kAverageComputer;
  test::Edit(form.war)->computerClick = 14;  // the Green Army's
  test::Edit(form.war)->gameState = stPlacing;
  test::Edit(form.war)->unitsToPlace = 5;
  const Int16 before = form.war.State().units[14];
  form.Map1.MouseMove({0, 0, 400, 5});  // the sea
  form.Map1.Press();
  EXPECT_EQ(form.war.State().units[14], before + 1);
  form.Map1.MouseMove({0, 0, 12.7, -3.2});
  EXPECT_EQ(form.mouseX, 12);
  EXPECT_EQ(form.mouseY, -4);
}

}  // namespace
