/*
 * Checks how a declared war shares out the countries, and how CInt and Int turn doubles into
 * 16-bit numbers. The deal tests pass through Deal, which seeds the random source just before
 * Declare, so a failure can be repeated from the counts and seed in its message. The rounding
 * tests need no war and use no fixture.
 */
#include <cmath>
#include <limits>

#include "game/war/vb_math.h"
#include "tests/game/game_fixture.h"
#include "tests/game/war_edit.h"

using namespace kavlor;

namespace {

class DealTest : public GameTest {
 protected:
  void SetUp() override { Start(); }
  void Deal(std::array<Int16, kArmies> counts, std::uint64_t seed) {
    WarSetup setup;
    setup.startCountries = counts;
    setup.playerOneFirst = true;
    random.Seed(seed);
    form.war.Declare(setup);
  }
  bool NoContinentHeldWhole() const {
    for (Int16 k = 1; k <= kContinents; ++k)
      for (Int16 army = 1; army <= kArmies; ++army)
        if (form.war.ArmyHoldsContinent(k, army)) return false;
    return true;
  }
  void ExpectExactCounts(std::array<Int16, kArmies> counts, std::uint64_t seed) {
    for (Int16 k = 1; k <= kArmies; ++k) {
      int held = 0;
      // Armies are numbered from 1 while counts starts at 0, hence counts[k - 1] below.
      for (Int16 c = 1; c <= kCountries; ++c) held += form.war.State().owner[c] == k;
      EXPECT_EQ(held, counts[k - 1]) << "army " << k << " seed " << seed;
    }
  }
};

TEST_F(DealTest, EveryArmyGetsItsCountAndNoContinentIsWhole) {
  const std::array<std::array<Int16, kArmies>, 3> wars = {
      {{7, 7, 7, 7, 7, 7}, {21, 21, 0, 0, 0, 0}, {10, 0, 12, 0, 20, 0}}};
  for (const auto& counts : wars)
    for (std::uint64_t seed = 1; seed <= 150; ++seed) {
      Deal(counts, seed);
      ExpectExactCounts(counts, seed);
      EXPECT_TRUE(NoContinentHeldWhole()) << "seed " << seed;
      for (Int16 i = 1; i <= kCountries; ++i) {
        const Int16 c = form.war.State().dealOrder[i];
        // Checked before c is used as an index.
        ASSERT_GE(c, 1);
        EXPECT_EQ(form.war.State().units[c], 1);
        EXPECT_EQ(form.war.State().countryColor[c], form.war.State().armies[form.war.State().owner[c]].color);
      }
    }
}

TEST_F(DealTest, FourHundredthDealStandsWhenNoneDividesTheContinents) {
  // An army of 41 always holds continents whole: every deal fails the test.
  const std::array<Int16, kArmies> counts = {41, 1, 0, 0, 0, 0};
  // Army 2's single country can break only one continent, so a deal without whole ones does not
  // exist. Declare must still return, with the counts kept.
  Deal(counts, 3);
  ExpectExactCounts(counts, 3);
  EXPECT_FALSE(NoContinentHeldWhole());
}

TEST(VbMathTest, HalvesRoundToTheEvenNeighbour) {
  const std::pair<double, Int16> cases[] = {{1.5, 2}, {2.5, 2}, {41.5, 42}, {40.5, 40}, {1.49, 1}, {-0.5, 0}};
  for (auto [x, expected] : cases) EXPECT_EQ(CInt(x), expected) << x;
  // Int goes down to the next whole number, so -0.5 gives -1 where CInt gives 0.
  EXPECT_EQ(Int(5.99), 5);
  EXPECT_EQ(Int(-0.5), -1);
}

// What a crafted war file can make of the computer players' sums stops at the
// ends of the 16-bit range instead of being undefined.
TEST(VbMathTest, WholeNumbersBeyondSixteenBitsStopAtTheRangesEnds) {
  const double inf = std::numeric_limits<double>::infinity();
  const std::pair<double, Int16> cases[] = {{32767.4, 32767}, {32768.0, 32767},   {1e300, 32767},
                                            {inf, 32767},     {-32768.4, -32768}, {-40000.0, -32768},
                                            {-inf, -32768},   {std::nan(""), 0}};
  for (auto [x, expected] : cases) {
    EXPECT_EQ(CInt(x), expected) << x;
    // Int rounds down, yet meets the same ends: -32768.4 would become -32769 and stops at -32768.
    // Not-a-number gives 0 in both.
    EXPECT_EQ(Int(x), expected == 32767 || expected == 0 ? expected : Int16{-32768}) << x;
  }
}

}  // namespace
