// The board on a denser screen: the map, the dice and the window drawn at the
// device's scale from the pictures' own denser drawings, not enlarged from the
// design; the design image, which the rules read, stays as it is.

#include <set>

#include "runtime/forms/render.h"
#include "runtime/raster/scaled.h"
#include "tests/game/game_fixture.h"
#include "tests/kit/reference_image.h"

namespace {

class ScaledPaintTest : public GameTest {
 protected:
  void SetUp() override {
    Start();
    DealAll();
    form.board.Repaint();
  }
};

// Colour changes between neighbours, counted where a pixel-doubled picture
// has them (between design pixels) and where it never has (inside one).
struct Steps {
  long between = 0, inside = 0;
};
Steps ColourSteps(const rt::Bitmap& b, bool across) {
  Steps steps;
  for (int y = 0; y + !across < b.Height(); ++y)
    for (int x = 0; x + across < b.Width(); ++x) {
      if (b.GetPixel(x, y) == b.GetPixel(x + across, y + !across)) continue;
      ((across ? x : y) % 2 == 1 ? steps.between : steps.inside) += 1;
    }
  return steps;
}

TEST_F(ScaledPaintTest, AtScaleTwoTheMapHasEdgesInsideDesignPixelsAndNoBlocks) {
  const rt::Bitmap design = form.Map1.ScreenImage();
  const rt::Bitmap& device = form.Map1.ScreenImageAt(2);
  ASSERT_EQ(device.Width(), 2 * design.Width());
  ASSERT_EQ(device.Height(), 2 * design.Height());
  for (bool across : {true, false}) {
    SCOPED_TRACE(across ? "across" : "down");
    const Steps steps = ColourSteps(device, across);
    // Coasts, borders and counts step by device pixels: about as many
    // changes fall inside design pixels as between them.
    EXPECT_GT(steps.inside, steps.between / 3) << "pixel-doubled";
  }
  long uniformBlocks = 0, blocks = 0;
  for (int y = 0; y < design.Height(); ++y)
    for (int x = 0; x < design.Width(); ++x) {
      const rt::Color c = device.GetPixel(2 * x, 2 * y);
      ++blocks;
      uniformBlocks += device.GetPixel(2 * x + 1, 2 * y) == c && device.GetPixel(2 * x, 2 * y + 1) == c &&
                       device.GetPixel(2 * x + 1, 2 * y + 1) == c;
    }
  EXPECT_LT(uniformBlocks, blocks - 20000) << "the map is made of 2x2 blocks";
  // The same map: nearly every design pixel has its colour in its block.
  long agreeing = 0;
  for (int y = 0; y < design.Height(); ++y)
    for (int x = 0; x < design.Width(); ++x)
      for (int k = 0; k < 4; ++k)
        if (device.GetPixel(2 * x + k % 2, 2 * y + k / 2) == design.GetPixel(x, y)) {
          ++agreeing;
          break;
        }
  EXPECT_GT(agreeing, blocks * 97 / 100);
  EXPECT_TRUE(form.Map1.ScreenImage() == design) << "the rules' image changed";
}

TEST_F(ScaledPaintTest, BetweenTheStepsThePictureIsSharpNotSmoothed) {
  std::set<rt::Color> designColours(form.Map1.ScreenImage().Pixels().begin(),
                                    form.Map1.ScreenImage().Pixels().end());
  for (double scale : {1.25, 1.5, 2.5, 4.0}) {
    SCOPED_TRACE(testing::Message() << "scale " << scale);
    const rt::Bitmap& device = form.Map1.ScreenImageAt(scale);
    EXPECT_EQ(device.Width(), rt::DeviceLength(form.Map1.ScaleWidth(), scale));
    for (rt::Color c : std::set<rt::Color>(device.Pixels().begin(), device.Pixels().end()))
      ASSERT_TRUE(designColours.count(c)) << "a colour the map does not have: " << std::hex << c;
  }
}

TEST_F(ScaledPaintTest, ClicksChangeTheScaledMapAsTheyChangeTheDesign) {
  form.Map1.ScreenImageAt(2);
  form.Map1.TakeScreenChanges();
  for (Int16 country : {5, 15}) {
    const Int16 before = form.war.State().units[country];
    test::Edit(form.war)->units[country] = 888;
    form.board.ChangeUnits(country, before);
  }
  const rt::Bitmap incremental = form.Map1.ScreenImageAt(2);
  form.Map1.ScreenImageAt(3);  // a new scale draws everything again
  EXPECT_TRUE(form.Map1.ScreenImageAt(2) == incremental);
  // The strip leaves the map's font at 8 points, the counts were first
  // written at 8.25: erased and written again, no trace may stay.
  form.board.Repaint();
  EXPECT_TRUE(form.Map1.ScreenImageAt(2) == incremental) << "a repaint with the same counts draws the same";
}

TEST_F(ScaledPaintTest, TheWindowAtScaleTwoMatchesItsReference) {
  {
    test::Edit war(form.war);
    for (int i = 1; i <= 5; ++i) war->diceShown[i] = static_cast<Int16>(7 - i);
  }
  form.board.Dice(1, 5);
  form.Setup.visible = false;  // the board, as a war shows it
  EXPECT_TRUE(kit::MatchesReference(rt::RenderForm(form, true, 2), "game_window@2x"));
  EXPECT_TRUE(kit::MatchesReference(rt::RenderForm(form, true, 1.5), "game_window@1.5x"));
}

}  // namespace
