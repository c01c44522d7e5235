#include "game/console/autoplay.h"
#include "tests/game/war_edit.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace kavlor;

namespace {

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
