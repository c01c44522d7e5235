#pragma once
// A game started as the program starts it, from the world in the build folder,
// with a virtual clock, a seeded generator and scripted message boxes.

#include <gtest/gtest.h>

#include "game/model/zarvo_form.h"

class GameTest : public ::testing::Test {
 protected:
  rt::Clock clock;
  rt::Random random{1};
  rt::ScriptedMessageBoxes messages;
  rt::Environment env{clock, random, messages, KAVLOR_BUILD_DIR};
  ZarvoForm1 form{env};

  void Start() {
    form.Show();
    ASSERT_EQ(form.ExitCode(), 0);
  }

  // Gives every country to an army in turn and a count, as a war would.
  void DealAll() {
    for (Int16 c = 1; c <= kCountries; ++c) {
      form.owner[c] = static_cast<Int16>((c - 1) % kArmies + 1);
      form.units[c] = static_cast<Int16>(c * 7 % 120 + 1);
      form.countryColor[c] = form.armies[form.owner[c]].color;
    }
  }
};
