/*
 * Runs the splash on a clock that moves only when a test advances it, so its two steps can be
 * checked to the millisecond. The first step shows the main window through the showMainWindow
 * callback and the second closes the splash. Clicks on the logo or labels take the same steps by
 * hand, while a key or a click on the frame does both at once.
 */
#include "game/shell/splash.h"

#include <gtest/gtest.h>

#include "runtime/forms/render.h"
#include "runtime/raster/png.h"

using namespace kavlor;

namespace {

class SplashTest : public ::testing::Test {
 protected:
  rt::Clock clock;
  rt::Random random{1};
  rt::ScriptedMessageBoxes messages;
  rt::Environment env{clock, random, messages, "."};
  frmSplash splash{env};
  int mainShown = 0;

  // The callback is set before Show, so it is in place when the timer starts to count. This splash
  // is shown in every test, even where further ones are built beside it.
  void SetUp() override {
    splash.showMainWindow = [this] { ++mainShown; };
    splash.Show();
  }
};

TEST_F(SplashTest, AloneForThreeSecondsThenBesideTheMainWindowForThreeMore) {
  EXPECT_EQ(splash.lblVersion.caption, "Version 1.0.2");
  EXPECT_EQ(splash.lblProductName.caption, "Kavlor");
  EXPECT_EQ(splash.lblPlatform.caption, "For 32 bit Windows");
  EXPECT_EQ(splash.lblPlatform.alignment, rt::Alignment::Right);

  clock.AdvanceTo(2999);
  EXPECT_EQ(mainShown, 0);
  clock.AdvanceTo(3000);
  EXPECT_EQ(mainShown, 1);
  EXPECT_EQ(splash.splashStep, 1);
  EXPECT_FALSE(splash.Closed());
  clock.AdvanceTo(5999);
  EXPECT_FALSE(splash.Closed());
  clock.AdvanceTo(6000);
  EXPECT_TRUE(splash.Closed());
  EXPECT_FALSE(splash.Timer1.Enabled());
  // Long after closing, the count must still be 1: the stopped timer takes no third step.
  clock.AdvanceTo(20000);
  EXPECT_EQ(mainShown, 1);
}

TEST_F(SplashTest, AKeyOrAClickOnTheFrameClosesAtOnceAndShowsTheMainWindow) {
  for (int when : {0, 1}) {
    // Each way of closing gets a fresh splash, because a closed one couldn't show the effect of
    // the second way.
    frmSplash other(env);
    int shown = 0;
    other.showMainWindow = [&] { ++shown; };
    other.Show();
    if (when == 0) {
      other.Form_KeyPress(' ');
    } else {
      other.Frame1.Press();
    }
    EXPECT_TRUE(other.Closed());
    EXPECT_EQ(shown, 1);
  }
  // After the main window is up, a key still closes the splash.
  clock.AdvanceTo(3000);
  // The timer has shown the main window once at 3000, and the key calls for it again without
  // asking whether it is up, which makes 2.
  splash.Form_KeyPress(13);
  EXPECT_TRUE(splash.Closed());
  EXPECT_EQ(mainShown, 2) << "showing the main window again is harmless";
}

TEST_F(SplashTest, ClicksOnTheLogoOrALabelStepLikeTheTimer) {
  for (rt::Control* control : std::initializer_list<rt::Control*>{&splash.imgLogo, &splash.lblProductName,
                                                                  &splash.lblVersion, &splash.lblPlatform}) {
    frmSplash other(env);
    int shown = 0;
    other.showMainWindow = [&] { ++shown; };
    other.Show();
    // The list points at the fixture's controls only for their names. The control to press is the
    // one of the same name in the new splash.
    rt::Control* same = other.FindControl(control->Name());
    same->Press();
    EXPECT_EQ(shown, 1) << control->Name();
    EXPECT_FALSE(other.Closed()) << control->Name();
    same->Press();
    EXPECT_TRUE(other.Closed()) << control->Name();
    EXPECT_EQ(shown, 1) << control->Name();
  }
  // A click after the timer's first step closes the splash.
  clock.AdvanceTo(3000);
  splash.imgLogo.Press();
  EXPECT_TRUE(splash.Closed());
}

TEST_F(SplashTest, LooksLikeTheSplash) {
  const rt::Bitmap image = rt::RenderForm(splash);
  rt::SavePng(image, KAVLOR_TEST_OUTPUT_DIR "/splash.png");
  // Colour values hold blue in the high byte, so 0xFF0000 is blue. The points lie just inside two
  // opposite corners.
  EXPECT_EQ(image.GetPixel(1, 1), 0xFF0000u) << "blue";
  EXPECT_EQ(image.GetPixel(splash.ClientWidth() - 2, splash.ClientHeight() - 2), 0xFF0000u);
}

}  // namespace
