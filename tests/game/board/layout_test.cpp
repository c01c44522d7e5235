#include "tests/game/game_fixture.h"

using namespace kavlor;

namespace {

class LayoutTest : public GameTest {
 protected:
  void SetUp() override { Start(); }
};

TEST_F(LayoutTest, ViewportFillsTheWindowAndBarsShowOnlyWhenNeeded) {
  form.Resize(600, 400);
  const int w = 600 - 17 - 24, h = 400 - 17;
  EXPECT_EQ(form.Picture1.Bounds(), (rt::Rect{24, 0, w, h}));
  EXPECT_TRUE(form.HScroll1.visible);
  EXPECT_TRUE(form.VScroll1.visible);
  EXPECT_EQ(form.HScroll1.Max(), 745 - w);
  EXPECT_EQ(form.VScroll1.Max(), 529 - h);
  EXPECT_EQ(form.pctInfo.Top(), h - 113);
  EXPECT_EQ(form.cmdEnd.Top(), h - 153);

  form.Resize(900, 700);
  EXPECT_FALSE(form.HScroll1.visible);
  EXPECT_FALSE(form.VScroll1.visible);

  const rt::Rect kept = form.Picture1.Bounds();
  form.Resize(10, 10);  // too small, as when minimised: the layout stays
  EXPECT_EQ(form.Picture1.Bounds(), kept);
}

// As the window first opens: the whole map, so the hand in the card box at its
// foot shows without scrolling.
TEST_F(LayoutTest, TheFirstWindowShowsTheWholeMapAndTheHand) {
  const rt::Rect view = form.Picture1.Bounds(), cards = form.pctCards.Bounds();
  EXPECT_GE(view.width, form.Map1.Width());
  EXPECT_GE(view.height, form.Map1.Height());
  EXPECT_LE(cards.left + cards.width, view.width);
  EXPECT_LE(cards.top + cards.height, view.height);
  EXPECT_FALSE(form.HScroll1.visible);
  EXPECT_FALSE(form.VScroll1.visible);
}

TEST_F(LayoutTest, WheelScrollsTheMapOnlyWhereTheWindowIsTooSmallForIt) {
  form.onMouseWheel(-120, false);
  EXPECT_EQ(form.Map1.Top(), 0) << "the whole map shows: nothing to scroll";
  form.Resize(500, 300);
  struct Turn {
    int delta;
    bool horizontal;
    int left, top;
  };
  const Turn turns[] = {
      {-120, false, 0, -60},                  // a notch towards the user: three steps down
      {-40, false, 0, -80},                   // a fine wheel's part of a notch
      {240, false, 0, 0},                     // back up, stopping at the top
      {-120, true, -60, 0},                   // sideways
      {-120 * 50, false, -60, -(529 - 283)},  // stopping at the foot
  };
  for (const Turn& turn : turns) {
    form.onMouseWheel(turn.delta, turn.horizontal);
    EXPECT_EQ(form.Map1.Left(), turn.left) << turn.delta;
    EXPECT_EQ(form.Map1.Top(), turn.top) << turn.delta;
    EXPECT_EQ(form.pctCards.Top(), 440 + turn.top) << "the hand scrolls with the map";
  }
}

TEST_F(LayoutTest, ScrollingMovesTheMapAndWhatStandsOnItButNotTheFloatingControls) {
  form.Resize(500, 300);
  const int infoTop = form.pctInfo.Top();
  form.HScroll1.Drag(100);
  form.VScroll1.SetValue(60);
  EXPECT_EQ(form.Map1.Left(), -100);
  EXPECT_EQ(form.Setup.Left(), -100);
  EXPECT_EQ(form.pctDice.Left(), 212);
  EXPECT_EQ(form.pctCards.Left(), 324);
  EXPECT_EQ(form.Map1.Top(), -60);
  EXPECT_EQ(form.pctDice.Top(), 4);
  EXPECT_EQ(form.pctCards.Top(), 380);
  EXPECT_EQ(form.pctInfo.Top(), infoTop);
  EXPECT_EQ(form.pctInfo.Left(), 8);

  form.HScroll1.SetFocus();
  EXPECT_TRUE(form.pctInfo.HasFocus());
}

}  // namespace
