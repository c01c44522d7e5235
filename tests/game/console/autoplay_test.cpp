#include "game/console/autoplay.h"
#include "game/war/war_file.h"
#include "tests/game/war_edit.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace kavlor;

namespace {

// In the window the expert is chosen as a player would: Options, Expert
// computer, then Smart computer player on the setup panel.
TEST(AutoplayTest, ExpertArmiesComeFromTheArmiesListAndFromTheSetupPanel) {
  for (const AutoWar::Display display : {AutoWar::Display::None, AutoWar::Display::Window}) {
    SCOPED_TRACE(display == AutoWar::Display::None ? "bare" : "window");
    AutoplayOptions options;
    ParseArmies("expert,average,0,expert,0,0", options);
    AutoWar autoWar(options, 3, KAVLOR_BUILD_DIR, display);
    autoWar.Declare();
    const auto& armies = autoWar.GetWar().State().armies;
    EXPECT_EQ(armies[1].kind, kExpertComputer);
    EXPECT_EQ(armies[2].kind, kAverageComputer);
    EXPECT_EQ(armies[4].kind, kExpertComputer);
    // Its war file opens again, the expert in it.
    War& war = autoWar.GetWar();
    EXPECT_NO_THROW(OpenWar(war, SaveWar(war), "expert.kwar"));
    EXPECT_EQ(war.State().armies[1].kind, kExpertComputer);
    EXPECT_NE(autoWar.Play().how, "stalled");
  }
  AutoplayOptions options;
  EXPECT_THROW(ParseArmies("expert,master,0,0,0,0", options), std::invalid_argument);
}

// A country cut off from the rest after the world was read: its army can never
// finish placing, and the turn never ends. The war must still end, stalled.
TEST(AutoplayTest, ATurnThatNeverEndsEndsTheWarAsStalled) {
  AutoplayOptions options;
  ParseArmies("smart,smart,0,0,0,0", options);
  AutoWar autoWar(options, 7, KAVLOR_BUILD_DIR);
  autoWar.Declare();
  {
    test::Edit war(autoWar.GetWar());
    for (Int16 c = 1; c <= kCountries; ++c) {
      auto& list = war->world[c].neighbours;
      auto end = std::remove(list.begin(), list.end(), 5);
      std::fill(end, list.end(), 0);
    }
    war->world[5].neighbours.fill(0);
  }
  const WarResult result = autoWar.Play();
  EXPECT_EQ(result.how, "stalled");
  EXPECT_EQ(result.winner, 0);
}

}  // namespace
