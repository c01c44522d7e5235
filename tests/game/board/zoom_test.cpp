// The map's zoom: Fit to Window, the steps, what zooms with the map, and the
// console's command; the models keep their design units throughout.

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <sstream>

#include "game/console/console.h"
#include "game/rules/board_rules.h"
#include "tests/game/game_fixture.h"
#include "tests/kit/console_answers.h"

using namespace kavlor;
using Mode = ZarvoForm1::ZoomMode;

namespace {

Int16 Named(const ZarvoForm1& form, const std::string& name) {
  for (Int16 c = 1; c <= kCountries; ++c)
    if (Trimmed(form.war.State().world[c].name) == name) return c;
  return 0;
}

class ZoomTest : public GameTest {
 protected:
  void SetUp() override { Start(); }
  // Where a control's foot lies on the screen, as the presenter shows it.
  static double ShownFoot(const rt::Control& c) { return (c.Top() + c.Height()) * c.ShownZoom(); }
};

TEST_F(ZoomTest, FitToWindowIsTheDefaultInALargerWindowOnly) {
  struct Case {
    const char* what;
    int width, height;
    Mode mode;
    double zoom;
    bool bars;
  };
  // The viewport is the client area less the margin and a bar's thickness each way.
  const Case cases[] = {
      {"the design's window", 786, 546, Mode::FitLarger, 1.0, false},
      {"maximised on 1600x1000", 1600, 950, Mode::FitLarger, 933.0 / 529, false},
      {"wider than the map's shape", 1600, 600, Mode::FitLarger, 583.0 / 529, false},
      {"smaller: actual size and scroll bars", 600, 400, Mode::FitLarger, 1.0, true},
      {"smaller, fitted when asked", 600, 400, Mode::Fit, 383.0 / 529, false},
      {"too small to fit at the least zoom", 300, 200, Mode::Fit, 0.5, true},
      {"a wall of screens stops at the most", 4000, 3000, Mode::Fit, 4.0, false},
      {"a fixed zoom whatever the window", 1600, 950, Mode::Fixed, 0.75, false},
  };
  for (const Case& c : cases) {
    form.SetZoom(c.mode, 0.75);
    form.Resize(c.width, c.height);
    EXPECT_NEAR(form.MapZoom(), c.zoom, 1e-9) << c.what;
    EXPECT_EQ(form.HScroll1.visible || form.VScroll1.visible, c.bars) << c.what;
    for (const rt::Control* on : std::initializer_list<const rt::Control*>{
             &form.pctDice, &form.pctCards, &form.cmdExchange, &form.crsRing[0]})
      EXPECT_NEAR(on->ShownZoom(), c.zoom, 1e-9) << c.what << ": " << on->Name() << " stands on the map";
    // The map in view is the viewport's pixels in map pixels.
    EXPECT_NEAR(form.Picture1.ScaleHeight() / c.zoom, form.Map1.Height() - form.VScroll1.Max(),
                c.bars ? 1.0 : form.Picture1.ScaleHeight())
        << c.what;
  }
}

// The turn panel follows the map's zoom between actual size and twice that,
// at the map's foot where the map ends inside the view.
TEST_F(ZoomTest, TheTurnPanelKeepsItsPlaceOnTheMapAndARangeOfSizes) {
  enum Foot { kMapFoot, kViewFoot, kBelowTheMap };
  struct Case {
    double zoom;
    int width, height;
    double panelZoom;
    Foot foot;
  };
  const Case cases[] = {{1.76, 1600, 950, 1.76, kMapFoot},
                        {4.0, 1600, 950, 2.0, kViewFoot},
                        {0.5, 1600, 950, 1.0, kBelowTheMap},
                        {0.5, 500, 350, 1.0, kViewFoot},
                        {1.0, 600, 400, 1.0, kViewFoot}};
  for (const Case& c : cases) {
    form.Resize(c.width, c.height);
    form.SetZoom(Mode::Fixed, c.zoom);
    const double viewFoot = form.Picture1.ScaleHeight();
    const double foot = c.foot == kBelowTheMap
                            ? form.Map1.Height() * c.zoom + kavlor::board::kTransferPanel.foot
                        : c.foot == kMapFoot ? form.Map1.Height() * c.zoom
                                             : viewFoot;
    for (const rt::Control* panel :
         std::initializer_list<const rt::Control*>{&form.pctInfo, &form.pctTransfer, &form.cmdEnd}) {
      EXPECT_NEAR(panel->ShownZoom(), c.panelZoom, 1e-9) << c.zoom;
      const kavlor::board::MapControl& design = panel == &form.pctInfo       ? kavlor::board::kInfoPanel
                                                : panel == &form.pctTransfer ? kavlor::board::kTransferPanel
                                                                             : kavlor::board::kPassButton;
      // As at design: the control's top that far above the foot, give or take a rounding.
      EXPECT_NEAR(foot - panel->Top() * c.panelZoom, design.foot * c.panelZoom, c.panelZoom)
          << c.zoom << " " << panel->Name();
    }
    EXPECT_LE(ShownFoot(form.pctInfo), viewFoot + 1) << "the panel stays in view at " << c.zoom;
  }
}

TEST_F(ZoomTest, StepsKeepTheMiddleOfTheViewAndStopAtTheEnds) {
  form.SetZoom(Mode::Fixed, 1.0);
  form.ZoomIn();
  EXPECT_DOUBLE_EQ(form.MapZoom(), 1.1);
  form.SetZoom(Mode::Fixed, 2.0);
  // The design's view (745x529) showed the whole map: its middle stays the middle.
  EXPECT_NEAR(form.HScroll1.Value() + 372 / 2.0, 745 / 2.0, 1);
  EXPECT_NEAR(form.VScroll1.Value() + 264 / 2.0, 529 / 2.0, 1);
  for (int i = 0; i < 20; ++i) form.ZoomOut();
  EXPECT_DOUBLE_EQ(form.MapZoom(), 0.5);
  EXPECT_FALSE(form.mnuViewZoomOut.enabled);
  EXPECT_TRUE(form.mnuViewZoomIn.enabled);
  // From a fitted zoom between steps, the next step up.
  form.Resize(1600, 950);
  form.SetZoom(Mode::Fit);
  EXPECT_TRUE(form.mnuViewFit.checked);
  form.ZoomIn();
  EXPECT_DOUBLE_EQ(form.MapZoom(), 2.0);
  EXPECT_FALSE(form.mnuViewFit.checked);
  form.mnuViewActual.Press();
  EXPECT_DOUBLE_EQ(form.MapZoom(), 1.0);
  // Ctrl with the wheel: a notch a step, a fine wheel's parts adding up.
  form.onZoomWheel(120);
  EXPECT_DOUBLE_EQ(form.MapZoom(), 1.1);
  form.onZoomWheel(-60);
  EXPECT_DOUBLE_EQ(form.MapZoom(), 1.1);
  form.onZoomWheel(-60);
  EXPECT_DOUBLE_EQ(form.MapZoom(), 1.0);
  for (int i = 0; i < 20; ++i) form.mnuViewZoomIn.Press();
  EXPECT_DOUBLE_EQ(form.MapZoom(), 4.0);
  EXPECT_FALSE(form.mnuViewZoomIn.enabled);
}

// The map keeps its design pixels at every zoom (the presenter turns the
// mouse into them): the wheel, the bars and the keyboard's cursor scroll it as
// at actual size.
TEST_F(ZoomTest, ScrollingStaysInMapPixels) {
  form.Setup.visible = false;
  DealAll();
  {
    test::Edit war(form.war);
    war->currentArmy = 1;
    war->gameState = stPlacing;
  }
  form.Resize(700, 500);
  for (const double zoom : {0.5, 1.0, 2.5, 4.0}) {
    form.SetZoom(Mode::Fixed, zoom);
    form.HScroll1.SetValue(form.HScroll1.Max());
    EXPECT_EQ(form.HScroll1.Max(), std::max(0, 745 - static_cast<int>(form.Picture1.ScaleWidth() / zoom)));
    EXPECT_EQ(form.Map1.Left(), -form.HScroll1.Value()) << zoom;
    EXPECT_EQ(form.pctCards.Left(), kavlor::board::kCardBox.place.left - form.HScroll1.Value()) << zoom;
  }
  form.SetZoom(Mode::Fixed, 4.0);
  form.TypeKey(rt::kKeyTab, 0);
  form.MoveCursorTo(Named(form, "Coralbay"));
  const rt::Rect& ring = form.crsRing[0].Bounds();
  const double viewWidth = form.Picture1.ScaleWidth() / 4.0, viewHeight = form.Picture1.ScaleHeight() / 4.0;
  EXPECT_GE(ring.left + form.Map1.Left(), 0);
  EXPECT_LE(ring.left + ring.width + form.Map1.Left(), viewWidth);
  EXPECT_LE(ring.top + form.Map1.Top() + form.crsRing[2].Height(), viewHeight);
  form.onMouseWheel(-120, false);
  EXPECT_EQ(form.Map1.Top(), -form.VScroll1.Value());
}

TEST(ZoomConsole, TheConsoleSetsAndReportsTheZoom) {
  rt::Clock clock;
  rt::Random random{1};
  ConsoleMessageBoxes boxes;
  rt::Environment env{clock, random, boxes, KAVLOR_BUILD_DIR};
  ZarvoForm1 form{env};
  form.Show();
  std::ostringstream out;
  Console console{form, boxes, out};
  const std::vector<nlohmann::json> answers = kit::ConsoleAnswers(
      console, out, "state\nzoom 250\nstate\nzoom in\nzoom fit\nstate\nzoom 20\nzoom big\n");
  ASSERT_EQ(answers.size(), 5u);
  EXPECT_EQ(answers[0]["zoom"], (nlohmann::json{{"percent", 100}, {"mode", "fit-larger"}}));
  EXPECT_EQ(answers[1]["zoom"], (nlohmann::json{{"percent", 250}, {"mode", "fixed"}}));
  EXPECT_EQ(answers[2]["zoom"], (nlohmann::json{{"percent", 100}, {"mode", "fit"}}));
  EXPECT_EQ(answers[3]["error"], "PERCENT must be a whole number from 50 to 400, not \"20\"");
  EXPECT_TRUE(answers[4].contains("error"));
}

}  // namespace
