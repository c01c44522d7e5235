// The world data file the build wrote: the records, the neighbour lists and
// where the continents and countries lie.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "tests/tools/worldgen/generated_files.h"

namespace worldtest {
namespace {

const GeneratedWorld& World() { return GeneratedWorld::Get(); }

TEST(WorldFile, HoldsFortyTwoCountriesAndEightZeroRecords) {
  // A record takes 60 bytes, so 3000 bytes are 50 records: 42 countries fill the first 2520 and
  // the last 480 must be zero. The size is asserted because the loop below indexes up to it.
  ASSERT_EQ(World().bytes.size(), 3000u);
  for (std::size_t at = 42 * 60; at < 3000; ++at) ASSERT_EQ(World().bytes[at], 0) << "byte " << at;
}

TEST(WorldFile, NamesAreOurOwnPlainTextPaddedWithBlanks) {
  std::set<std::string> seen;
  for (int c = 1; c <= 42; ++c) {
    const Record& r = World().Country(c);
    const std::string shown = r.ShownName();
    EXPECT_FALSE(shown.empty()) << "country " << c;
    EXPECT_NE(shown.front(), ' ') << "country " << c;
    // The name field is 30 characters wide and filled up with blanks, so a name of 6 characters is
    // followed by 24 of them. Comparing the whole field also catches other bytes in the padding.
    EXPECT_EQ(r.name, shown + std::string(30 - shown.size(), ' ')) << "country " << c;
    for (char ch : shown) EXPECT_TRUE(ch >= 0x20 && ch <= 0x7E) << "country " << c;
    // insert reports false when the name is already in the set, which is how a duplicate shows.
    EXPECT_TRUE(seen.insert(shown).second) << shown << " is used twice";
  }
}

TEST(WorldFile, NeighbourListsNameOtherCountriesOnceAndEndAtTheFirstZero) {
  for (int c = 1; c <= 42; ++c) {
    const Record& r = World().Country(c);
    const std::vector<int> list = r.Neighbours();
    EXPECT_FALSE(list.empty()) << "country " << c << " has no neighbour";
    // A record has seven neighbour slots. Those behind the end of the list must be zero too, so no
    // leftover number stands after the terminator.
    for (std::size_t i = list.size(); i < 7; ++i) EXPECT_EQ(r.neighbours[i], 0) << "country " << c;
    std::set<int> unique(list.begin(), list.end());
    EXPECT_EQ(unique.size(), list.size()) << "country " << c << " lists a neighbour twice";
    for (int n : list) {
      EXPECT_TRUE(n >= 1 && n <= 42 && n != c) << "country " << c << " names " << n;
      // A number out of range has already been reported; skipping it keeps the lookup below from
      // asking for a country that does not exist.
      if (n < 1 || n > 42) continue;
      const std::vector<int> back = World().Country(n).Neighbours();
      EXPECT_NE(std::find(back.begin(), back.end(), c), back.end())
          << c << " borders " << n << " but not back";
    }
  }
  // The last record is checked by its content as well: country 42 must list both 40 and 41.
  const std::vector<int> last = World().Country(42).Neighbours();
  EXPECT_NE(std::find(last.begin(), last.end(), 40), last.end());
  EXPECT_NE(std::find(last.begin(), last.end(), 41), last.end());
}

TEST(WorldFile, BorderCountriesAreExactlyThoseWithANeighbourAbroad) {
  // Entry 0 is empty so that the index is the continent's number. A country belongs in its set
  // when at least one neighbour lies on another continent; continent 6, for example, is entered
  // through 39 alone.
  const std::set<int> borders[7] = {
      {}, {1, 3, 9}, {10, 12}, {14, 18, 19, 20}, {21, 22, 23}, {27, 28, 30, 32, 38}, {39}};
  for (int k = 1; k <= 6; ++k) {
    std::set<int> abroad;
    // First and last are both inclusive country numbers.
    for (int c = kContinentFirst[k]; c <= kContinentLast[k]; ++c)
      for (int n : World().Country(c).Neighbours())
        if (ContinentOf(n) != k) abroad.insert(c);
    EXPECT_EQ(abroad, borders[k]) << "continent " << k;
  }
}

// Spreads from country 1 along the neighbour lists. A country is pushed only when it is new to the
// reached set, which ends the loop although borders run in both directions.
TEST(WorldFile, EveryCountryCanBeReachedOverLandOrSea) {
  std::set<int> reached = {1};
  std::vector<int> open = {1};
  while (!open.empty()) {
    const int c = open.back();
    open.pop_back();
    for (int n : World().Country(c).Neighbours())
      if (n >= 1 && n <= 42 && reached.insert(n).second) open.push_back(n);
  }
  EXPECT_EQ(reached.size(), 42u);
}

// The map is 800 by 550 and the mask 738 by 508. A record has separate corners for the two but a
// single width and height, so mapWidth and mapHeight are used against both limits.
TEST(WorldFile, RectanglesLieInsideTheMapAndSilhouettesInsideTheMask) {
  for (int c = 1; c <= 42; ++c) {
    const Record& r = World().Country(c);
    EXPECT_TRUE(r.mapLeft >= 0 && r.mapTop >= 0 && r.mapWidth > 0 && r.mapHeight > 0) << "country " << c;
    EXPECT_LE(r.mapLeft + r.mapWidth, 800) << "country " << c;
    EXPECT_LE(r.mapTop + r.mapHeight, 550) << "country " << c;
    EXPECT_TRUE(r.maskLeft >= 0 && r.maskTop >= 0) << "country " << c;
    EXPECT_LE(r.maskLeft + r.mapWidth, 738) << "country " << c;
    EXPECT_LE(r.maskTop + r.mapHeight, 508) << "country " << c;
  }
}

struct Centre {
  double x = 0, y = 0;
};

// Averages the positions of the map pixels whose owner belongs to continent k. The count is a
// double, so a continent without pixels gives 0 / 0, a NaN, and the comparisons in the layout test
// then fail instead of the program stopping.
Centre CentreOfContinent(int k) {
  Centre centre;
  double n = 0;
  for (int y = 0; y < World().map.Height(); ++y)
    for (int x = 0; x < World().map.Width(); ++x)
      if (const int c = World().WhiteOwner(x, y); c > 0 && ContinentOf(c) == k)
        centre.x += x, centre.y += y, n += 1;
  return {centre.x / n, centre.y / n};
}

// y grows downwards, so "below" means a larger y. The limits are loose because they apply to
// average positions, not to outlines.
TEST(WorldLayout, ContinentsLieInTheirClassicPlaces) {
  const Centre northAmerica = CentreOfContinent(1), southAmerica = CentreOfContinent(2),
               europe = CentreOfContinent(3), africa = CentreOfContinent(4), asia = CentreOfContinent(5),
               australia = CentreOfContinent(6);
  EXPECT_LT(northAmerica.x, 250);
  EXPECT_LT(northAmerica.y, 250);
  EXPECT_GT(southAmerica.y, northAmerica.y + 100) << "South America lies below North America";
  EXPECT_NEAR(southAmerica.x, northAmerica.x, 120);
  EXPECT_GT(europe.x, northAmerica.x + 150) << "Europe lies in the top centre";
  EXPECT_LT(europe.x, asia.x);
  EXPECT_LT(europe.y, 260);
  EXPECT_GT(africa.y, europe.y + 80) << "Africa lies below Europe";
  EXPECT_NEAR(africa.x, europe.x, 60);
  EXPECT_GT(asia.x, 500) << "Asia lies top right";
  EXPECT_LT(asia.y, europe.y + 40);
  EXPECT_GT(australia.x, asia.x) << "Australia lies bottom right";
  EXPECT_GT(australia.y, africa.y);
}

TEST(WorldLayout, TheWrapAroundJoinsTheFarLeftAndFarRightCountries) {
  // Both start at the opposite extreme, so a country that owns no pixel fails its check: leftmost
  // would stay 800 and rightmost 0.
  int leftmost = 800, rightmost = 0;
  for (int y = 0; y < World().map.Height(); ++y)
    for (int x = 0; x < World().map.Width(); ++x) {
      const int c = World().WhiteOwner(x, y);
      if (c == 1) leftmost = std::min(leftmost, x);
      if (c == 38) rightmost = std::max(rightmost, x);
    }
  EXPECT_LT(leftmost, 40) << "country 1 lies at the far left";
  EXPECT_GT(rightmost, 690) << "country 38 lies at the far right";
  // One direction is enough here, since the neighbour list test demands that each border is listed
  // from both sides.
  const std::vector<int> first = World().Country(1).Neighbours();
  EXPECT_NE(std::find(first.begin(), first.end(), 38), first.end());
}

}  // namespace
}  // namespace worldtest
