// Patches between two versions of a player's view: what they make is the new
// version exactly, they stay small when little changed (however long the
// view), and a patch that does not fit is refused rather than trusted.

#include <gtest/gtest.h>

#include <string>

#include "game/net/patch.h"

using namespace kavlor::net;

namespace {

std::string Counting(std::size_t size, unsigned seed = 1) {
  std::string bytes(size, '\0');
  unsigned x = seed;
  for (char& c : bytes) c = static_cast<char>((x = x * 1103515245 + 12345) >> 16);
  return bytes;
}

TEST(PatchTest, APatchMakesTheNewVersionAndCostsWhatChanged) {
  const std::string big = Counting(200000);
  std::string changed = big;
  changed[100] ^= 1;
  changed[150000] ^= 1;
  std::string shifted = big;
  shifted.insert(5000, "some new bytes");
  const struct {
    const char* what;
    std::string from, to;
    std::size_t most;  // bytes the patch may take
  } cases[] = {
      {"the same", big, big, 16},
      {"two bytes changed", big, changed, 80},
      {"bytes appended", big, big + Counting(300, 7), 340},
      {"bytes inserted, the rest shifted", big, shifted, 100},
      {"nothing before", "", big, big.size() + 16},
      {"nothing after", big, "", 0},
      {"shorter than a block", "abc", "abd", 16},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string patch = MakePatch(c.from, c.to);
    EXPECT_LE(patch.size(), c.most);
    const auto made = ApplyPatch(c.from, patch, 1 << 20);
    ASSERT_TRUE(made.has_value());
    EXPECT_TRUE(*made == c.to);
  }
}

TEST(PatchTest, APatchThatDoesNotFitIsRefused) {
  const std::string from = Counting(1000);
  const std::string good = MakePatch(from, from + "tail");
  const struct {
    const char* what;
    std::string patch;
    std::size_t longest;
  } cases[] = {
      {"cut short", good.substr(0, good.size() - 2), 1 << 20},
      {"a run past the end", std::string("C\x90\x07\x7F", 4), 1 << 20},
      {"new bytes past the end",
       std::string("N\x7F"
                   "ab"),
       1 << 20},
      {"an unknown piece", "X", 1 << 20},
      {"a number that never ends", std::string("C\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF", 12), 1 << 20},
      {"longer than allowed", good, 1000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_FALSE(ApplyPatch(from, c.patch, c.longest).has_value());
  }
  EXPECT_TRUE(ApplyPatch(from, good, 1004).has_value());
}

}  // namespace
