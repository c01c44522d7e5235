// A seeded war of computer armies, checked against a recorded run: the board
// at the end and a hash of the whole window at fixed steps. Any change in how
// the computer plays or how anything is painted shows up here.
//
// After a deliberate change, record the run again with
//   KAVLOR_UPDATE_EXPECTED=1 ctest --test-dir build -R SeededWarReplay
// and look at the screenshots it writes before committing the new file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "game/console/autoplay.h"
#include "runtime/forms/picture_box.h"
#include "runtime/forms/render.h"
#include "runtime/raster/png.h"

using namespace kavlor;

namespace {

const std::string kExpected = std::string(KAVLOR_SOURCE_DIR) + "/tests/game/computer/expected/seeded_war.txt";

std::uint64_t Fnv1a(const rt::Bitmap& image) {
  std::uint64_t hash = 0xcbf29ce484222325ull;
  auto add = [&hash](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) {
      hash ^= (v >> (8 * i)) & 0xFF;
      hash *= 0x100000001b3ull;
    }
  };
  add(static_cast<std::uint32_t>(image.Width()));
  add(static_cast<std::uint32_t>(image.Height()));
  for (rt::Color c : image.Pixels()) add(c);
  return hash;
}

std::string Snapshot(ZarvoForm1& form, const std::string& label) {
  const rt::Bitmap window = rt::RenderForm(form);
  rt::SavePng(window, std::string(KAVLOR_TEST_OUTPUT_DIR) + "/seeded_war_" + label + ".png");
  std::ostringstream line;
  line << label << " state " << form.war.State().gameState << " army " << form.war.State().currentArmy
       << " window " << std::hex << Fnv1a(window);
  return line.str();
}

}  // namespace

TEST(SeededWarReplay, PlaysAndPaintsExactlyAsRecorded) {
  AutoplayOptions options;
  options.kind = {kSmartComputer, kAverageComputer, kSmartComputer, kAverageComputer, kSmartComputer, 0};
  options.countries = {9, 9, 8, 8, 8, 0};
  options.missions = true;
  AutoWar war(options, 7, KAVLOR_BUILD_DIR, AutoWar::Display::Window);
  war.Declare();

  std::ostringstream record;
  record << Snapshot(war.Form(), "declared") << '\n';
  const std::set<std::int64_t> photographed{1, 150, 400, 700};
  std::int64_t steps = 0;
  const WarResult result = war.Play([&](const War&, bool computerTick) {
    if (!computerTick || !photographed.contains(++steps)) return;
    record << Snapshot(war.Form(), "step" + std::to_string(steps)) << '\n';
  });
  record << Snapshot(war.Form(), "end") << '\n';
  record << "result winner " << result.winner << " how " << result.how << " turns " << result.turns
         << " steps " << result.steps << " clock " << result.clockMs << '\n';
  record << "owners";
  for (Int16 c = 1; c <= kCountries; ++c) record << ' ' << war.GetWar().State().owner[c];
  record << "\nunits";
  for (Int16 c = 1; c <= kCountries; ++c) record << ' ' << war.GetWar().State().units[c];
  record << '\n';

  if (const char* update = std::getenv("KAVLOR_UPDATE_EXPECTED"); update && *update == '1') {
    std::ofstream(kExpected) << record.str();
    GTEST_SKIP() << "recorded " << kExpected;
  }
  std::ifstream in(kExpected);
  ASSERT_TRUE(in) << "no recorded run; make one with KAVLOR_UPDATE_EXPECTED=1";
  std::stringstream expected;
  expected << in.rdbuf();
  EXPECT_EQ(record.str(), expected.str());
}

// Neither the window nor the measurement switch that turns drawing off
// changes a war: a seed plays the same war bare, in the window's form, and in
// the form with nothing drawn.
TEST(SeededWarReplay, TheSameWarIsPlayedWithoutAWindowOrDrawing) {
  auto play = [](const AutoplayOptions& options, AutoWar::Display display, bool drawing) {
    rt::SetDrawingEnabled(drawing);
    AutoWar war(options, 3, KAVLOR_BUILD_DIR, display);
    const WarResult result = war.Play();
    rt::SetDrawingEnabled(true);
    std::ostringstream board;
    board << result.winner << ' ' << result.how << ' ' << result.turns << ' ' << result.steps << ' '
          << result.battles << ' ' << result.cardsTraded << ' ' << result.clockMs;
    for (Int16 c = 1; c <= kCountries; ++c)
      board << ' ' << war.GetWar().State().owner[c] << ':' << war.GetWar().State().units[c];
    return board.str();
  };
  AutoplayOptions mixed;
  mixed.kind = {kSmartComputer, kAverageComputer, kSmartComputer, kAverageComputer, kSmartComputer, 0};
  mixed.countries = {9, 9, 8, 8, 8, 0};
  mixed.missions = true;
  mixed.cardMode = 2;
  mixed.maxCardValue = 60;
  AutoplayOptions plain;
  plain.cardMode = 0;
  plain.limitSupplyLines = false;
  plain.fastWar = plain.fastDice = true;
  for (const AutoplayOptions& options : {AutoplayOptions{}, mixed, plain}) {
    const std::string bare = play(options, AutoWar::Display::None, true);
    EXPECT_EQ(bare, play(options, AutoWar::Display::Window, true));
    EXPECT_EQ(bare, play(options, AutoWar::Display::Window, false));
  }
}
