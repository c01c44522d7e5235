#pragma once
// A game started as the program starts it, from the world in the build folder,
// with a virtual clock, a seeded generator and scripted message boxes.

#include <gtest/gtest.h>

#include "game/window/zarvo_form.h"
#include "tests/game/war_edit.h"
#include "tests/kit/headless.h"

using namespace kavlor;

class GameTest : public ::testing::Test, protected kit::Headless<> {
 protected:
  GameTest() : Headless(KAVLOR_BUILD_DIR) {}
  ZarvoForm1 form{env};

  void Start() {
    form.Show();
    ASSERT_EQ(form.ExitCode(), 0);
  }

  // A user's click on the map, on an interior pixel of the country.
  void ClickOn(Int16 country) {
    const CountryRecord& c = form.war.State().world[country];
    for (int y = 0; y < c.mapHeight; ++y)
      for (int x = 0; x < c.mapWidth; ++x)
        if (form.mask4.pctMsk.Image().GetPixel(c.maskLeft + x, c.maskTop + y) == kWhite) {
          form.Map1.MouseMove({0, 0, double(c.mapLeft + x), double(c.mapTop + y)});
          form.Map1.Press();
          return;
        }
    FAIL() << "no interior pixel in country " << country;
  }

  // The turn buttons as the rules enable them, shown.
  void EnableTurnButtons(bool on) {
    {
      test::Edit war(form.war);
      war->buttons.attack = war->mayAttack && on;
      war->buttons.move = war->buttons.pass = on;
    }
    form.ShowButtons();
  }

  // Gives every country to an army in turn and a count, as a war would.
  void DealAll() {
    test::Edit war(form.war);
    for (Int16 c = 1; c <= kCountries; ++c) {
      war->owner[c] = static_cast<Int16>((c - 1) % kArmies + 1);
      war->units[c] = static_cast<Int16>(c * 7 % 120 + 1);
      war->countryColor[c] = war->armies[war->owner[c]].color;
    }
  }
};
