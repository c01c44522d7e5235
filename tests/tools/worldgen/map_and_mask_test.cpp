// The map picture and the mask sheet as the game uses them: painting through
// the mask, writing counts, and finding the country under the pointer.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "runtime/raster/png.h"
#include "runtime/raster/text.h"
#include "tests/tools/worldgen/generated_files.h"

namespace worldtest {
namespace {

// Colours hold blue in the high byte and red in the low one, so 0xFF0000 is pure blue.
constexpr rt::Color kSea = 0xFF0000, kWhite = 0xFFFFFF, kBlack = 0x000000;

const GeneratedWorld& World() { return GeneratedWorld::Get(); }

const rt::Font kLabelFont{"MS Sans Serif", 8.25};

// The cell of a three-digit count with a blank on either side, the form in which Paint writes
// counts.
rt::Rect WidestLabel(const Record& r) {
  return {r.labelX, r.labelY, rt::TextWidth(kLabelFont, " 888 "), rt::TextHeight(kLabelFont)};
}

TEST(MapPicture, IsAnEightBitPalettePictureOfEightHundredByFiveHundredFifty) {
  const std::vector<std::uint8_t> png = ReadBytes(std::string(KAVLOR_ART_DIR) + "/map.png");
  // Stops the test before the reads below, which go up to index 25.
  ASSERT_GT(png.size(), 26u);
  // PNG stores numbers high byte first: 00 00 03 20 is 3 * 256 + 32 = 800. The width starts at
  // byte 16, behind the 8-byte signature and the length and type of the first chunk.
  const auto at32 = [&](std::size_t i) {
    return png[i] << 24 | png[i + 1] << 16 | png[i + 2] << 8 | png[i + 3];
  };
  EXPECT_EQ(at32(16), 800);
  EXPECT_EQ(at32(20), 550);
  EXPECT_EQ(png[24], 8) << "bit depth";
  EXPECT_EQ(png[25], 3) << "colour type: palette";
}

TEST(MapPicture, ShowsBlueSeaWhiteCountriesBlackBordersALighterRimAndYellowNames) {
  std::map<rt::Color, int> count;
  for (rt::Color c : World().map.Pixels()) ++count[c];
  EXPECT_GT(count[kSea], 100000);
  EXPECT_GT(count[kWhite], 80000);
  EXPECT_GT(count[kBlack], 3000);
  EXPECT_GT(count[0x00FFFF], 100) << "continent names";
  int rim = 0;  // sea beside the coast that is blue but lighter than the sea
  for (int y = 1; y + 1 < World().map.Height(); ++y)
    for (int x = 1; x + 1 < World().map.Width(); ++x) {
      const rt::Color c = World().map.GetPixel(x, y);
      if (World().map.GetPixel(x - 1, y) == kBlack && c != kSea && rt::BlueOf(c) == 255 && rt::RedOf(c) > 0)
        ++rim;
    }
  EXPECT_GT(rim, 500);
}

TEST(MaskSheet, HoldsOnlyPureBlackAndPureWhite) {
  EXPECT_EQ(World().mask.Width(), 738);
  EXPECT_EQ(World().mask.Height(), 508);
  std::set<rt::Color> colours(World().mask.Pixels().begin(), World().mask.Pixels().end());
  // The sets must be equal, so a sheet of one colour fails just as one with a grey pixel does.
  EXPECT_EQ(colours, (std::set<rt::Color>{kBlack, kWhite}));
}

TEST(MaskSheet, EachSilhouetteCoversExactlyTheWhiteInsideOfItsCountry) {
  // One direction first: no silhouette may reach beyond the white of the map. The loop over the
  // whole map then checks that no white is left over or claimed twice.
  for (int c = 1; c <= 42; ++c) {
    const Record& r = World().Country(c);
    for (int y = 0; y < r.mapHeight; ++y)
      for (int x = 0; x < r.mapWidth; ++x)
        if (World().mask.GetPixel(r.maskLeft + x, r.maskTop + y) == kWhite) {
          ASSERT_EQ(World().map.GetPixel(r.mapLeft + x, r.mapTop + y), kWhite)
              << "the silhouette of " << c << " at map " << r.mapLeft + x << ", " << r.mapTop + y;
        }
  }
  // Every white pixel lies under one silhouette, and white pixels that touch
  // belong to one country: the silhouettes follow the black borders.
  const rt::Bitmap& map = World().map;
  for (int y = 0; y < map.Height(); ++y)
    for (int x = 0; x < map.Width(); ++x) {
      if (map.GetPixel(x, y) != kWhite) continue;
      const int owner = World().WhiteOwner(x, y);
      ASSERT_GT(owner, 0) << "white pixel " << x << ", " << y
                          << (owner ? " under several silhouettes" : " under none");
      // Looking right and down is enough, because the pairs to the left and above were compared
      // from their other pixel. Pixels that touch only at a corner are not compared.
      if (map.GetPixel(x + 1, y) == kWhite) {
        ASSERT_EQ(World().WhiteOwner(x + 1, y), owner) << x << ", " << y;
      }
      if (map.GetPixel(x, y + 1) == kWhite) {
        ASSERT_EQ(World().WhiteOwner(x, y + 1), owner) << x << ", " << y;
      }
    }
}

TEST(HitTest, EveryWhitePixelFindsTheCountryItBelongsTo) {
  std::vector<int> area(43, 0);
  for (int y = 0; y < World().map.Height(); ++y)
    for (int x = 0; x < World().map.Width(); ++x) {
      const int owner = World().WhiteOwner(x, y);
      // Sea, borders and other pixels that are not white have no owner, so the hit test is not
      // asked about them here.
      if (owner <= 0) continue;
      ASSERT_EQ(CountryAtPoint(World(), x, y), owner) << "at " << x << ", " << y;
      ++area[owner];
    }
  for (int c = 1; c <= 42; ++c)
    EXPECT_GE(area[c], 300) << "country " << c << " is too small to click comfortably";
}

TEST(HitTest, NothingCanBeClickedUnderTheControlsOrOutsideTheView) {
  struct Cover {
    const char* what;
    rt::Rect rect;
  };
  // Each rectangle is left, top, width and height. The last two cover what lies outside the
  // visible 745 by 529 pixels: 745 + 55 = 800 and 529 + 21 = 550.
  const Cover covers[] = {
      {"army strip", {24, 0, 721, 52}},     {"dice box", {312, 64, 137, 73}},
      {"card box", {424, 440, 225, 65}},    {"Exchange", {360, 448, 65, 25}},
      {"Cancel", {360, 472, 65, 25}},       {"transfer panel", {8, 272, 57, 137}},
      {"turn buttons", {72, 296, 49, 113}}, {"info panel", {8, 416, 177, 105}},
      {"hidden right", {745, 0, 55, 550}},  {"hidden bottom", {0, 529, 800, 21}},
  };
  // Asks CountryClaiming because CountryAtPoint also answers in the top corners: the wrap-around
  // test expects country 1 at x = 799, inside the hidden right strip that must give 0 here.
  for (const Cover& cover : covers)
    for (int y = cover.rect.top; y < cover.rect.Bottom(); ++y)
      for (int x = cover.rect.left; x < cover.rect.Right(); ++x)
        ASSERT_EQ(CountryClaiming(World(), x, y), 0)
            << "under the " << cover.what << " at " << x << ", " << y;
}

TEST(HitTest, LabelZonesCoverTheirOwnCountryOrCountAndNoOther) {
  for (const Zone& zone : LabelZones()) {
    const Record& r = World().Country(zone.country);
    const rt::Rect label = WidestLabel(r);
    int own = 0;
    // Both loops include the first row and column beyond the rectangle, so a zone that reaches one
    // pixel too far is checked as well.
    for (int y = r.mapTop; y <= r.mapTop + r.mapHeight; ++y)
      for (int x = r.mapLeft; x <= r.mapLeft + r.mapWidth; ++x) {
        if (!InZone(zone.country, x, y)) continue;
        const int owner = World().WhiteOwner(x, y);
        // Pixels without an owner pass, since a zone may take in borders and sea but not the white
        // of another country.
        ASSERT_TRUE(owner <= 0 || owner == zone.country)
            << "the zone of " << zone.country << " covers country " << owner << " at " << x << ", " << y;
        // A zone earns its place by the white of its country or by the cell of the widest count,
        // which may stand on the sea.
        if (owner == zone.country || label.Contains(x, y)) ++own;
      }
    EXPECT_GT(own, 0) << "the zone of " << zone.country << " lies beside the country";
  }
}

TEST(HitTest, TheTopCornersLeadAcrossTheEdgeWhereTheWrapAroundLineLeaves) {
  const rt::Bitmap& map = World().map;
  // Searches one column from the top down to row 203 and is content with a single line pixel that
  // leads to the expected country.
  const auto lineLeaves = [&](int x, int expected) {
    for (int y = 0; y <= 203; ++y) {
      const rt::Color c = map.GetPixel(x, y);
      // The line is recognised by what it is not: neither sea, white nor black, and with more red
      // than 150.
      const bool line = c != kSea && c != kWhite && c != kBlack && rt::RedOf(c) > 150;
      if (line && CountryAtPoint(World(), x, y) == expected) return true;
    }
    return false;
  };
  // Countries 38 and 1 are the two ends of the line, so the left edge must lead to 38 and the
  // right edge to 1. The right side is tried at the last visible column, 744, and at the last of
  // the picture, 799.
  EXPECT_TRUE(lineLeaves(0, 38)) << "left edge";
  EXPECT_TRUE(lineLeaves(744, 1)) << "right edge of the view";
  EXPECT_TRUE(lineLeaves(799, 1)) << "right edge of the picture";
}

TEST(Labels, TheWidestCountFitsInsideItsCountryOrOnOpenSea) {
  for (int c = 1; c <= 42; ++c) {
    const Record& r = World().Country(c);
    const rt::Rect cell = WidestLabel(r);
    for (int y = cell.top; y < cell.Bottom(); ++y)
      for (int x = cell.left; x < cell.Right(); ++x) {
        // A count on the sea needs pure sea under its whole cell, clear of coast, rim and names,
        // and a click on it must still find its country. Other counts must stay inside their own
        // white.
        if (IsSeaLabelled(c)) {
          ASSERT_EQ(World().map.GetPixel(x, y), kSea) << "the count of " << c << " at " << x << ", " << y;
          ASSERT_EQ(CountryAtPoint(World(), x, y), c) << "a click on the count of " << c;
        } else {
          ASSERT_EQ(World().WhiteOwner(x, y), c) << "the count of " << c << " at " << x << ", " << y;
        }
      }
  }
}

// A war in progress: every country painted in an army colour, as the game
// paints it, with a count of one to three digits.
struct PaintedMap {
  rt::Bitmap colours;  // after the two blits of every country
  rt::Bitmap counted;  // and the counts written on top
  // 43 entries, so that the country number is the index; entry 0 stays unused.
  std::vector<rt::Color> colour = std::vector<rt::Color>(43);
  std::vector<int> count = std::vector<int>(43);
};

PaintedMap Paint() {
  constexpr rt::Color kArmies[6] = {0x0000FF, 0x00FF00, 0xFFFF00, 0x00FFFF, 0xFF00FF, 0xC0C0C0};
  PaintedMap p;
  p.colours = World().map;
  for (int c = 1; c <= 42; ++c) {
    const Record& r = World().Country(c);
    // Steps through all six colours, and consecutive numbers differ: country 1 takes entry 5,
    // country 2 entry 4, country 6 entry 0.
    p.colour[c] = kArmies[(c * 5) % 6];
    // Cycles through the three widths by c % 3: country 3 gets 4, country 1 gets 11 and country 2
    // gets 138 (100 + 38). The largest is 879, for country 41.
    p.count[c] = c % 3 == 0 ? c % 9 + 1 : c % 3 == 1 ? 10 + c : 100 + (c * 19) % 900;
    // SrcPaint ORs the mask into the map: its white turns the silhouette white, and its black
    // leaves the pixels around it as they were.
    rt::BitBlt(p.colours, r.mapLeft, r.mapTop, r.mapWidth, r.mapHeight, World().mask, r.maskLeft, r.maskTop,
               rt::RasterOp::SrcPaint);
    // The colour has to come second, because ORing the white silhouette in afterwards would turn
    // it white again.
    rt::BitBlt(p.colours, r.mapLeft, r.mapTop, r.mapWidth, r.mapHeight, World().mask, r.maskLeft, r.maskTop,
               rt::RasterOp::MaskBrush, p.colour[c]);
  }
  // The counts go onto a copy, which keeps the painted map without them for the tests to compare
  // with.
  p.counted = p.colours;
  // A loop of its own, after every country is painted, so that no later blit can run over a count
  // already written.
  for (int c = 1; c <= 42; ++c) {
    const Record& r = World().Country(c);
    rt::DrawText(p.counted, r.labelX, r.labelY, kLabelFont, " " + std::to_string(p.count[c]) + " ",
                 IsSeaLabelled(c) ? kWhite : kBlack);
  }
  return p;
}

TEST(Painting, EveryCountryTakesItsArmyColourAndNothingElseChanges) {
  const PaintedMap p = Paint();
  // Written before the checks, so the picture exists even when one of them stops the test.
  rt::SavePng(p.counted, std::string(KAVLOR_TEST_OUTPUT_DIR) + "/worldgen_painted_map.png");
  const rt::Bitmap& map = World().map;
  for (int y = 0; y < map.Height(); ++y)
    for (int x = 0; x < map.Width(); ++x) {
      const int owner = World().WhiteOwner(x, y);
      // Only pixels with exactly one owner may change; sea, borders, rim and names must equal the
      // original map.
      const rt::Color expected = owner > 0 ? p.colour[owner] : map.GetPixel(x, y);
      ASSERT_EQ(p.colours.GetPixel(x, y), expected) << "at " << x << ", " << y;
    }
}

TEST(Painting, ACountDrawnAgainInTheColourUnderneathDisappears) {
  const PaintedMap p = Paint();
  rt::Bitmap erased = p.counted;
  for (int c = 1; c <= 42; ++c) {
    const Record& r = World().Country(c);
    // The text must be the same one Paint wrote, blanks and digits alike, so that the same pixels
    // are drawn over. Sea counts vanish in the sea colour, the others in the army colour.
    rt::DrawText(erased, r.labelX, r.labelY, kLabelFont, " " + std::to_string(p.count[c]) + " ",
                 IsSeaLabelled(c) ? kSea : p.colour[c]);
  }
  EXPECT_TRUE(erased == p.colours);
  // Shows that the counts left a mark at all; without it the test would also pass if nothing had
  // been drawn.
  EXPECT_FALSE(p.counted == p.colours);
}

}  // namespace
}  // namespace worldtest
