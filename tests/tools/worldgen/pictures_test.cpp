// The pictures besides the map: dice, cards, strip, headings, logo and icon,
// and the game's access to all of them built into the program.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "game/art/art.h"
#include "runtime/raster/png.h"
#include "tests/tools/worldgen/generated_files.h"

using namespace kavlor;

namespace worldtest {
namespace {

// Colours are packed with blue in the high byte and red in the low one, so 0xFF0000 is pure blue.
// White, black and magenta read the same in either order.
constexpr rt::Color kSea = 0xFF0000, kWhite = 0xFFFFFF, kBlack = 0x000000;

// Right and Bottom are exclusive. Returning a set lets a test compare a picture's whole palette
// exactly: an unexpected shade fails it just as a missing one does.
std::set<rt::Color> ColoursIn(const rt::Bitmap& b, const rt::Rect& r) {
  std::set<rt::Color> colours;
  for (int y = r.top; y < r.Bottom(); ++y)
    for (int x = r.left; x < r.Right(); ++x) colours.insert(b.GetPixel(x, y));
  return colours;
}

// The black blobs of a die that do not touch its edge: its pips.
int CountPips(const rt::Bitmap& sheet, int left, int top) {
  // A face is 33 pixels square, and the sheet sets faces 34 apart, so a scan of 33 never reaches
  // the next die.
  constexpr int kFace = 33;
  std::vector<int> seen(kFace * kFace, 0);
  int pips = 0;
  // One flat index walks the face row by row: 70 is x = 70 % 33 = 4, y = 70 / 33 = 2. A black
  // pixel that is not yet seen starts a new blob.
  for (int start = 0; start < kFace * kFace; ++start) {
    if (seen[start] || sheet.GetPixel(left + start % kFace, top + start / kFace) != kBlack) continue;
    bool edge = false;
    std::vector<int> stack = {start};
    // Pixels are marked when they are pushed, not when they are popped, so each one enters the
    // stack once.
    seen[start] = 1;
    while (!stack.empty()) {
      const int p = stack.back();
      stack.pop_back();
      const int x = p % kFace, y = p / kFace;
      // The two outermost pixels on each side (0, 1 and 31, 32) count as the edge. The fill goes
      // on after touching it, because the rest of an outline left unmarked would be counted later
      // as a blob of its own.
      edge = edge || x < 2 || y < 2 || x > kFace - 3 || y > kFace - 3;
      // Only the four straight neighbours join a blob; pixels that touch at a corner stay
      // separate.
      for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
        const int nx = x + dx, ny = y + dy;
        if (nx < 0 || ny < 0 || nx >= kFace || ny >= kFace || seen[ny * kFace + nx]) continue;
        if (sheet.GetPixel(left + nx, top + ny) != kBlack) continue;
        seen[ny * kFace + nx] = 1;
        stack.push_back(ny * kFace + nx);
      }
    }
    if (!edge) ++pips;
  }
  return pips;
}

// The rectangle must hold at least one pixel, since the result of max_element is dereferenced. On
// a tie the smallest colour value wins, because the map is sorted and the first maximum is
// returned.
rt::Color MostCommon(const rt::Bitmap& b, const rt::Rect& r) {
  std::map<rt::Color, int> count;
  for (int y = r.top; y < r.Bottom(); ++y)
    for (int x = r.left; x < r.Right(); ++x) ++count[b.GetPixel(x, y)];
  return std::max_element(count.begin(), count.end(), [](auto& a, auto& b) { return a.second < b.second; })
      ->first;
}

// How many pixels two equally sized blocks differ in.
int Difference(const rt::Bitmap& b, int x1, int y1, int x2, int y2, int w, int h) {
  int differ = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) differ += b.GetPixel(x1 + x, y1 + y) != b.GetPixel(x2 + x, y2 + y);
  return differ;
}

// Faces stand in two rows, attackers at y = 0 and defenders at y = 34, with face n at x = (n - 1)
// * 34; face 6 thus starts at 170.
TEST(DiceFaces, AttackerFacesAreMagentaAndDefenderFacesWhiteWithTheirPips) {
  const rt::Bitmap sheet = LoadArt("dice.png");
  ASSERT_EQ(sheet.Width(), 241);
  ASSERT_EQ(sheet.Height(), 231);
  for (int n = 1; n <= 6; ++n) {
    const int x = (n - 1) * 34;
    EXPECT_EQ(MostCommon(sheet, {x, 0, 33, 33}), 0xFF00FFu) << "attacker " << n;
    EXPECT_EQ(MostCommon(sheet, {x, 34, 33, 33}), kWhite) << "defender " << n;
    EXPECT_EQ(CountPips(sheet, x, 0), n) << "attacker " << n;
    EXPECT_EQ(CountPips(sheet, x, 34), n) << "defender " << n;
  }
}

// Both sheets hold five cells in a row: cell 0 is the back and 1 to 4 are the kinds. Large cards
// are 42 by 62 at a step of 46, small ones 22 by 31 at a step of 23.
TEST(Cards, TheFourKindsAndTheBackDifferAtAGlance) {
  const rt::Bitmap sheet = LoadArt("dice.png");
  const rt::Bitmap small = LoadArt("small_cards.png");
  ASSERT_EQ(small.Width(), 4 * 23 + 22);
  ASSERT_EQ(small.Height(), 31);
  std::set<rt::Color> bands;
  for (int a = 0; a <= 4; ++a) {
    // The sample lies halfway across the card and 6 pixels below its top. The back is left out, as
    // it needs no band.
    if (a > 0) bands.insert(sheet.GetPixel(46 * a + 21, 78 + 6));
    for (int b = a + 1; b <= 4; ++b) {
      // More than a quarter of the pixels must differ: 651 of 2604 for a large card, 170 of 682
      // for a small one.
      EXPECT_GT(Difference(sheet, 46 * a, 78, 46 * b, 78, 42, 62), 42 * 62 / 4)
          << "large " << a << " and " << b;
      EXPECT_GT(Difference(small, 23 * a, 0, 23 * b, 0, 22, 31), 22 * 31 / 4)
          << "small " << a << " and " << b;
    }
  }
  EXPECT_EQ(bands.size(), 4u) << "each kind has a band of its own colour";
}

TEST(Cards, PickedCardsArePaleOutlinesAndThePickedBackIsBlank) {
  const rt::Bitmap sheet = LoadArt("dice.png");
  for (int kind = 0; kind <= 4; ++kind) {
    // The picked versions use the same columns as the large cards but start at y = 157.
    const rt::Rect cell{46 * kind, 157, 42, 62};
    const std::set<rt::Color> colours = ColoursIn(sheet, cell);
    EXPECT_EQ(colours.count(kBlack), 0u) << "picked " << kind;
    EXPECT_EQ(MostCommon(sheet, cell), kWhite) << "picked " << kind;
    // A colour passes when its channels add up to 450, an average of 150 each. Pure sea blue adds
    // up to only 255 and so needs its own exception.
    for (rt::Color c : colours)
      EXPECT_TRUE(c == kSea || rt::RedOf(c) + rt::GreenOf(c) + rt::BlueOf(c) >= 3 * 150) << "picked " << kind;
    // Cell 0 is blank, so differing from it in more than 40 pixels shows that a kind still has a
    // drawing.
    if (kind > 0) {
      EXPECT_GT(Difference(sheet, 0, 157, cell.left, 157, 42, 62), 40) << "picked " << kind;
    }
  }
  // The blank: white inside a pale frame, and the sea blue round its corners.
  EXPECT_EQ(ColoursIn(sheet, {3, 160, 36, 56}), (std::set<rt::Color>{kWhite}));
}

TEST(PlainPictures, StripHeadingAndVictoryHaveTheirSizesAndColours) {
  const rt::Bitmap strip = LoadArt("strip.png");
  EXPECT_EQ(strip.Width(), 727);
  EXPECT_EQ(strip.Height(), 52);
  EXPECT_EQ(ColoursIn(strip, {0, 0, 727, 52}), (std::set<rt::Color>{kSea}));

  const rt::Bitmap transfer = LoadArt("transfer.png");
  // Comparing the whole set demands that both colours occur and that no blended shade lies between
  // them.
  EXPECT_EQ(ColoursIn(transfer, {0, 0, transfer.Width(), transfer.Height()}),
            (std::set<rt::Color>{kBlack, kWhite}));
  EXPECT_LE(transfer.Width(), 57);

  const rt::Bitmap victory = LoadArt("victory.png");
  EXPECT_EQ(victory.Width(), 466);
  EXPECT_EQ(victory.Height(), 114);
  EXPECT_EQ(ColoursIn(victory, {0, 0, 466, 114}), (std::set<rt::Color>{kBlack, kWhite}));
  // The game sprinkles x 1 to 462 and y 0 to 108 onto the map: the word lies there.
  int inside = 0, outside = 0;
  for (int y = 0; y < 114; ++y)
    for (int x = 0; x < 466; ++x)
      if (victory.GetPixel(x, y) == kBlack) ++(x >= 1 && x <= 462 && y <= 108 ? inside : outside);
  EXPECT_GT(inside, 2000);
  EXPECT_EQ(outside, 0);
}

TEST(SplashLogo, ShowsTheWorldWithEveryArmyColour) {
  const rt::Bitmap logo = LoadArt("splash_logo.png");
  const rt::Bitmap icon = LoadArt("icon.png");
  EXPECT_EQ(icon.Width(), 32);
  EXPECT_EQ(icon.Height(), 32);
  // Shading darkens the colours; each army's hue must still be there.
  const auto hue = [](rt::Color c) {
    // Each channel above 96 sets one bit: red 1, green 2, blue 4. Cyan is therefore 2 + 4 = 6,
    // yellow 3 and purple 5.
    const int r = rt::RedOf(c) > 96, g = rt::GreenOf(c) > 96, b = rt::BlueOf(c) > 96;
    // Nearly equal channels are sorted out first, since a light grey would otherwise come out as
    // 7. It gets its own number 8, and a dark grey or black gets 0.
    const bool grey =
        std::abs(rt::RedOf(c) - rt::GreenOf(c)) < 12 && std::abs(rt::GreenOf(c) - rt::BlueOf(c)) < 12;
    return grey ? (rt::RedOf(c) > 96 ? 8 : 0) : r | g << 1 | b << 2;
  };
  std::map<int, int> count;
  for (rt::Color c : logo.Pixels()) ++count[hue(c)];
  const struct {
    const char* army;
    int hue;
  } armies[] = {{"red", 1}, {"green", 2}, {"blue (cyan)", 6}, {"yellow", 3}, {"purple", 5}, {"grey", 8}};
  // Indexing the map gives 0 for a hue that never occurred, so a missing army fails the check like
  // a rare one.
  for (const auto& army : armies) EXPECT_GT(count[army.hue], 60) << army.army;
}

// Each built-in picture must equal the file of the same name that the build wrote; a stale copy in
// the program fails here. An unknown name must throw and not give an empty picture.
TEST(EmbeddedArt, TheProgramCarriesEveryPictureTheBuildDrew) {
  for (const std::string_view name :
       {art::kMap, art::kMask, art::kDiceAndCards, art::kSmallCards, art::kStrip, art::kTransfer,
        art::kVictory, art::kSplashLogo, art::kIcon})
    EXPECT_TRUE(art::Load(name) == LoadArt(std::string(name))) << name;
  EXPECT_THROW(art::Load("no such picture.png"), rt::RasterError);
}

}  // namespace
}  // namespace worldtest
