// The desktop icons: a globe on a clear background at every size, and the
// scalable drawing, whose outlines must show the same continents.

#include <gtest/gtest.h>

#include <string>

#include "runtime/raster/png.h"
#include "tests/tools/worldgen/generated_files.h"
#include "tools/worldgen/description.h"
#include "tools/worldgen/generator.h"
#include "tools/worldgen/icon.h"
#include "tools/worldgen/shapes.h"

namespace worldgen {
namespace {

// Generated on first use and then shared by the tests that compare icons with the world.
const GeneratedWorld& World() {
  static const GeneratedWorld world = GenerateWorld(LoadDescription(KAVLOR_WORLD_DESCRIPTION));
  return world;
}

std::string IconPath(const std::string& name) { return std::string(KAVLOR_ART_DIR) + "/icons/" + name; }

TEST(Icons, EverySizeIsARoundGlobeOnAClearSquare) {
  for (const int size : kIconSizes) {
    SCOPED_TRACE(size);
    std::vector<std::uint8_t> alpha;
    const rt::Bitmap icon =
        rt::DecodePng(worldtest::ReadBytes(IconPath("kavlor-" + std::to_string(size) + ".png")), &alpha);
    ASSERT_EQ(icon.Width(), size);
    ASSERT_EQ(icon.Height(), size);
    const auto at = [&](int x, int y) { return alpha[static_cast<std::size_t>(y) * size + x]; };
    for (const auto& [x, y] : {std::pair{0, 0}, {size - 1, 0}, {0, size - 1}, {size - 1, size - 1}})
      EXPECT_EQ(at(x, y), 0) << "corner " << x << "," << y;
    EXPECT_EQ(at(size / 2, size / 2), 255);
    // Just below the top edge: a size of 256 gives row 8 (6 + 2). An opaque pixel there shows that
    // the globe reaches almost to the edge of the square.
    EXPECT_EQ(at(size / 2, size / 40 + 2), 255) << "the globe fills the square";
    int partial = 0;
    // The comparison adds 1 for each partly transparent pixel. A disc with a hard edge would leave
    // the sum at 0.
    for (std::uint8_t a : alpha) partial += a > 0 && a < 255;
    EXPECT_GT(partial, size) << "the edge is smooth";
  }
}

TEST(Icons, TheBuildDrewTheseIcons) {
  for (const IconFile& file : IconFiles(World()))
    EXPECT_EQ(file.bytes, worldtest::ReadBytes(IconPath(file.fileName))) << file.fileName;
}

// The outlines, filled as a renderer fills them (nonzero; the traced loops
// never cross, so even-odd over all loops is the same), agree with the
// globe's continents nearly everywhere: only the smoothed coasts differ.
TEST(Icons, TheScalableDrawingShowsTheGlobesContinents) {
  const std::vector<std::vector<std::vector<Point>>> outlines = IconOutlines(World().territory);
  ASSERT_EQ(outlines.size(), 6u);
  const int box = static_cast<int>(kIconBox);
  // 0 is sea, 1 to 6 the continent, and -1 a pixel that more than one continent covers.
  std::vector<int> filled(static_cast<std::size_t>(box) * box, 0);
  for (int k = 0; k < 6; ++k) {
    EXPECT_FALSE(outlines[k].empty()) << "continent " << k + 1;
    std::vector<std::uint8_t> parity(filled.size(), 0);
    for (const std::vector<Point>& loop : outlines[k]) {
      std::vector<std::uint8_t> one(filled.size(), 0);
      FillPolygon(loop, box, box, one, 1);
      // Each loop is filled into a buffer of its own and then toggled in, so a lake inside a coast
      // cancels out: 1 ^ 1 = 0.
      for (std::size_t i = 0; i < one.size(); ++i) parity[i] ^= one[i];
    }
    for (std::size_t i = 0; i < parity.size(); ++i)
      if (parity[i]) filled[i] = filled[i] ? -1 : k + 1;
  }
  rt::Bitmap picture(box, box, 0x961800);
  int agree = 0, total = 0;
  constexpr rt::Color kShown[7] = {0x961800, 0x0000FF, 0x00FF00, 0xFFFF00, 0x00FFFF, 0xFF00FF, 0xC0C0C0};
  const double centre = box / 2.0, radius = box / 2.0 * 0.94 * 0.96;
  for (int y = 0; y < box; ++y)
    for (int x = 0; x < box; ++x) {
      const int shown = filled[static_cast<std::size_t>(y) * box + x];
      if (shown > 0) picture.SetPixel(x, y, kShown[shown]);
      const double u = (x + 0.5 - centre) / radius, v = (y + 0.5 - centre) / radius;
      // Leaves out the outermost ring of the disc, where u * u + v * v is above 0.97.
      if (u * u + v * v > 0.97) continue;
      ++total;
      // The factor 0.96 cancels the one in radius, so the position handed over is measured against
      // box / 2 * 0.94. At the centre both coordinates are close to 0.
      agree += shown == IconContinentAt(World().territory, u * 0.96, v * 0.96);
    }
  // Saved before the comparison, so the picture is there to look at when the count falls short.
  rt::SavePng(picture, std::string(KAVLOR_TEST_OUTPUT_DIR) + "/icon_outlines.png");
  // Whole-number arithmetic: of 10000 pixels compared, at least 9701 must agree.
  EXPECT_GT(agree, total * 97 / 100) << agree << " of " << total;

  const std::string svg = IconSvg(World().territory);
  EXPECT_TRUE(svg.starts_with("<?xml")) << svg.substr(0, 80);
  EXPECT_NE(svg.find("viewBox=\"0 0 256 256\""), std::string::npos);
  EXPECT_EQ(svg.find("NaN"), std::string::npos);
  EXPECT_LT(svg.size(), 80000u) << "an icon stays small";
}

}  // namespace
}  // namespace worldgen
