#include "game/console/autoplay.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// A country cut off from the rest after the world was read: its army can never
// finish placing, and the turn never ends. The war must still end, stalled.
TEST(AutoplayTest, ATurnThatNeverEndsEndsTheWarAsStalled) {
  AutoplayOptions options;
  ParseArmies("smart,smart,0,0,0,0", options);
  AutoWar war(options, 7, KAVLOR_BUILD_DIR);
  war.Declare();
  ZarvoForm1& form = war.Form();
  for (Int16 c = 1; c <= kCountries; ++c) {
    std::array<Int16, kNeighbourSlots>& list = form.world[c].neighbours;
    auto end = std::remove(list.begin(), list.end(), Int16{5});
    std::fill(end, list.end(), Int16{0});
  }
  form.world[5].neighbours.fill(0);
  const WarResult result = war.Play();
  EXPECT_EQ(result.how, "stalled");
  EXPECT_EQ(result.winner, 0);
}

}  // namespace
