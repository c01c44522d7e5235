#include "runtime/base/random.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace rt {
namespace {

// A seed must give the same war on every machine: these values are pinned.
TEST(RandomTest, SeedGivesThePinnedSequence) {
  Random random(42);
  const double expected[] = {0.08386297105988216, 0.3789802506626686, 0.6800434110281394, 0.9246929453253876};
  for (double e : expected) EXPECT_DOUBLE_EQ(random.Next(), e);
}

TEST(RandomTest, ReseedingRepeatsTheSequenceAndValuesStayInRange) {
  Random a(7), b(8);
  a.Next();
  a.Seed(8);
  for (int i = 0; i < 1000; ++i) {
    const double r = a.Next();
    ASSERT_EQ(r, b.Next());
    ASSERT_GE(r, 0.0);
    ASSERT_LT(r, 1.0);
  }
}

TEST(RandomTest, QueuedValuesComeFirstAndBadOnesAreRefused) {
  Random random(42);
  random.Queue(0.5);
  random.Queue(0.0);
  EXPECT_EQ(random.Next(), 0.5);
  EXPECT_EQ(random.Next(), 0.0);
  EXPECT_DOUBLE_EQ(random.Next(), 0.08386297105988216);  // the sequence is untouched
  for (double bad : {1.0, -0.1, 2.0}) EXPECT_THROW(random.Queue(bad), std::invalid_argument) << bad;
}

}  // namespace
}  // namespace rt
