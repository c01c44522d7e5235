// The board on a denser screen: the map, the dice and the window drawn at the
// device's scale from the pictures' own denser drawings, not enlarged from the
// design; the design image, which the rules read, stays as it is.

#include <algorithm>
#include <cmath>
#include <set>

#include "game/rules/board_rules.h"
#include "runtime/base/number_text.h"
#include "runtime/forms/keys.h"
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

// WCAG's contrast ratio of two colours, from 1 to 21.
double Contrast(rt::Color a, rt::Color b) {
  const auto luminance = [](rt::Color c) {
    const auto channel = [](int v) {
      const double s = v / 255.0;
      return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(rt::RedOf(c)) + 0.7152 * channel(rt::GreenOf(c)) +
           0.0722 * channel(rt::BlueOf(c));
  };
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST_F(ScaledPaintTest, CountsAndTheCursorStandOutOnTheSurfaceAtEveryScale) {
  const rt::Bitmap design = form.Map1.ScreenImage();
  for (double scale : {1.0, 1.25, 1.5, 2.0, 3.0}) {
    SCOPED_TRACE(testing::Message() << "scale " << scale);
    const rt::Bitmap& device = form.Map1.ScreenImageAt(scale);
    for (Int16 country = 1; country <= kCountries; ++country) {
      SCOPED_TRACE(testing::Message() << "country " << country);
      const CountryRecord& c = form.war.State().world[country];
      const bool sea = board::IsSeaLabelled(country);
      const rt::Color surface = sea ? kSeaColor : form.war.State().countryColor[country];
      const rt::Color ink = sea ? kWhite : kBlack;
      ASSERT_GE(Contrast(ink, surface), 4.5);
      const rt::Rect bounds = rt::TextBounds(c.labelX, c.labelY, form.Map1.font,
                                             rt::PrintedNumber(form.war.State().units[country]));
      // Drawn without blending: the count's area on the device holds only what
      // the design's holds, and as much ink for its size.
      std::set<rt::Color> allowed;
      long designInk = 0, deviceInk = 0;
      for (int y = bounds.top; y < bounds.Bottom(); ++y)
        for (int x = bounds.left; x < bounds.Right(); ++x) {
          allowed.insert(design.GetPixel(x, y));
          designInk += design.GetPixel(x, y) == ink;
        }
      const rt::Rect area = rt::DeviceRect(bounds, scale);
      for (int y = area.top; y < area.Bottom(); ++y)
        for (int x = area.left; x < area.Right(); ++x) {
          ASSERT_TRUE(allowed.count(device.GetPixel(x, y))) << "a blended pixel at " << x << "," << y;
          deviceInk += device.GetPixel(x, y) == ink;
        }
      EXPECT_GT(deviceInk, designInk * scale * scale * 0.6);
      EXPECT_LT(deviceInk, designInk * scale * scale * 1.6);
    }
  }
  // The cursor: black round white, so one of them stands out on any colour,
  // and both bands are whole on the device.
  for (rt::Color surface :
       {kSeaColor, kWhite, 0x0000FFu, 0x00FF00u, 0xFFFF00u, 0x00FFFFu, 0xFF00FFu, 0xC0C0C0u})
    EXPECT_GE(std::max(Contrast(kBlack, surface), Contrast(kWhite, surface)), 4.5);
  form.Setup.visible = false;
  {
    test::Edit war(form.war);
    war->currentArmy = 1;
    war->gameState = stPlacing;
  }
  form.TypeKey(rt::kKeyTab, 0, 0);  // the keyboard brings the cursor
  ASSERT_TRUE(form.crsRing[0].visible);
  for (double scale : {1.5, 2.0, 3.0}) {
    SCOPED_TRACE(testing::Message() << "scale " << scale);
    const rt::Bitmap window = rt::RenderForm(form, false, scale);
    const rt::Rect map = form.Picture1.Bounds();
    for (int bar : {0, 4}) {
      rt::Rect r = form.crsRing[bar].Bounds();
      r = rt::DeviceRect(
          {map.left + form.Map1.Left() + r.left, map.top + form.Map1.Top() + r.top, r.width, r.height},
          scale);
      for (int y = r.top; y < r.Bottom(); ++y)
        for (int x = r.left; x < r.Right(); ++x) ASSERT_EQ(window.GetPixel(x, y), bar == 0 ? kBlack : kWhite);
    }
  }
}

}  // namespace
