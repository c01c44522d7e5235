// The setup panel's choices, the options and the zoom survive a restart
// through the settings; a value the window could not have written is passed
// over and that choice keeps its default.

#include "runtime/base/settings.h"
#include "tests/game/game_fixture.h"

using namespace kavlor;

namespace {

class KeptSettingsTest : public GameTest {
 protected:
  void SetUp() override { Start(); }
};

TEST_F(KeptSettingsTest, ChoicesOptionsAndZoomComeBackInTheNextGame) {
  form.UpDown[1].SetValue(0);
  form.UpDown[2].SetValue(12);
  form.optAuto2[1].Press();
  form.optHuman[6].Press();
  form.OptionIncrease.Press();
  form.UpDown7.SetValue(80);
  form.chkMissions.Press();
  form.optPlr1.Press();
  form.optnFastWar.Press();
  form.mnuOptDiceOff.Press();
  form.mnuOptExpert.Press();
  form.SetZoom(ZarvoForm1::ZoomMode::Fixed, 2.5);
  rt::MemorySettings settings;
  form.KeepSettings(settings);

  // A second window on the same env stands in for the restart. It gets nothing from the first but
  // the settings object.
  ZarvoForm1 next{env};
  next.Show();
  next.RestoreSettings(settings);
  EXPECT_EQ(next.StartCountriesShown(1), 0);
  EXPECT_EQ(next.StartCountriesShown(2), 12);
  // Compared with the first window's sum rather than a fixed number, so the four counts not set
  // above are covered too.
  EXPECT_EQ(next.SumStartCountries(), form.SumStartCountries());
  EXPECT_TRUE(next.optAuto2[1].Value());
  EXPECT_TRUE(next.optHuman[6].Value());
  EXPECT_TRUE(next.OptionIncrease.Value());
  EXPECT_EQ(next.war.State().cardMode, 2);
  EXPECT_TRUE(next.maxCard.enabled);
  EXPECT_EQ(next.maxCard.Text(), "80");
  EXPECT_EQ(next.chkMissions.Value(), rt::kChecked);
  EXPECT_TRUE(next.optPlr1.Value());
  EXPECT_EQ(next.war.State().warSpeed, form.war.State().warSpeed);
  EXPECT_TRUE(next.optnFastWar.checked);
  // The single press on optnFastWar must come back in both the menu item and the setup panel's
  // check box.
  EXPECT_EQ(next.chkFast.Value(), rt::kChecked);
  EXPECT_FALSE(next.war.State().optimiseDefence);
  EXPECT_FALSE(next.mnuOptDiceOff.checked);
  EXPECT_TRUE(next.mnuOptExpert.checked);
  EXPECT_DOUBLE_EQ(next.MapZoom(), 2.5);
  rt::MemorySettings again;
  next.KeepSettings(again);
  // Comparing the whole map also covers keys that have no check of their own above.
  EXPECT_EQ(again.values, settings.values) << "kept again, the same";
}

TEST_F(KeptSettingsTest, ValuesTheWindowCouldNotHaveWrittenAreIgnored) {
  // Kept before anything is pressed, so this map holds the default of each choice and serves as
  // both the base and the expected result of the cases.
  rt::MemorySettings defaults;
  form.KeepSettings(defaults);
  struct Case {
    const char* key;
    const char* value;
  };
  // Among these, 99999999999999 is too large for a 32-bit integer, and nan compares false with
  // both ends of a range, so a test for "too small or too large" alone would let it through.
  const Case cases[] = {
      {"setup/countries3", "-1"}, {"setup/countries3", "42"},
      {"setup/countries3", "7x"}, {"setup/countries3", ""},
      {"setup/player2", "robot"}, {"setup/cards", "3"},
      {"setup/maximum", "5"},     {"setup/maximum", "99999999999999"},
      {"setup/hidden", "yes"},    {"options/fastWar", "1"},
      {"view/zoom", "20"},        {"view/zoom", "401"},
      {"view/zoom", "fit-ish"},   {"view/zoom", "nan"},
  };
  for (const Case& c : cases) {
    // A fresh copy per case leaves exactly one bad value among good ones.
    rt::MemorySettings settings = defaults;
    settings.Set(c.key, c.value);
    ZarvoForm1 next{env};
    next.Show();
    next.RestoreSettings(settings);
    rt::MemorySettings kept;
    next.KeepSettings(kept);
    EXPECT_EQ(kept.values, defaults.values) << c.key << "=" << c.value;
  }
  // Six counts that sum past the 42 countries are passed over together.
  rt::MemorySettings settings = defaults;
  for (int k = 1; k <= 6; ++k) settings.Set("setup/countries" + std::to_string(k), "8");
  form.RestoreSettings(settings);
  // Six counts of 8 make 48. One army may hold 12, as the test above shows, so it is the sum that
  // rules these out, and the default of 7 each, 42 together, stays.
  EXPECT_EQ(form.SumStartCountries(), 42);
  EXPECT_EQ(form.StartCountriesShown(6), 7);
}

}  // namespace
