// Seeded wars of computer armies, each saved at its end and replayed from its
// file: the replay ends on the same map, pixel for pixel as the window paints
// it, with the same statistics; and the map replayed to any turn is the map
// of the war saved when that turn began.

#include <gtest/gtest.h>

#include <map>

#include "game/computer/computer.h"
#include "game/console/autoplay.h"
#include "game/war/replay.h"
#include "game/war/war_file.h"
#include "runtime/forms/picture_box.h"

using namespace kavlor;

namespace {

// A headless main window that paints a war it is given.
struct Painter {
  Painter() { form.Show(); }
  rt::Bitmap Map(const War& war) {
    form.war.TakeUp(war.State(), war.Statistics());
    form.war.ShowAll();
    return form.Map1.ScreenImage();
  }
  rt::Clock clock;
  rt::Random random{1};
  ConsoleMessageBoxes messages;
  std::string appPath = KAVLOR_BUILD_DIR;
  rt::Environment env{clock, random, messages, appPath};
  ZarvoForm1 form{env};
};

AutoplayOptions Options(std::uint64_t seed) {
  AutoplayOptions options;
  const Int16 kinds[] = {kAverageComputer, kSmartComputer, kExpertComputer};
  for (int k = 0; k < kArmies; ++k) options.kind[k] = kinds[(seed + static_cast<std::uint64_t>(k)) % 3];
  options.cardMode = static_cast<Int16>(seed % 3);
  options.missions = seed % 4 == 1;
  options.limitSupplyLines = seed % 2 == 0;
  options.turnLimit = 300;
  return options;
}

}  // namespace

// Two hundred seeded wars in four runs of fifty, which the test runner can run side by side.
class AutoplayReplayTest : public testing::TestWithParam<std::uint64_t> {};

TEST_P(AutoplayReplayTest, SeededWarsReplayToTheSameMapAndStatistics) {
  Painter painter;
  const std::uint64_t first = GetParam();
  for (std::uint64_t seed = first; seed < first + 50; ++seed) {
    SCOPED_TRACE(seed);
    AutoWar war(Options(seed), seed, KAVLOR_BUILD_DIR);
    std::map<int, std::string> turnBegan;
    war.Play([&](const War& w, bool) {
      const auto& board = w.Statistics().board;
      if (seed % 20 == 0 && !board.empty() && !turnBegan.count(board.back().turn))
        turnBegan[board.back().turn] = SaveWar(w);
    });
    const std::string file = SaveWar(war.GetWar());
    WarReplay replay(war.GetWar().State().world, file, "war.kwar", &TheComputerPlayers());
    replay.ToEnd();
    ASSERT_TRUE(replay.Played().Statistics() == war.GetWar().Statistics());
    const rt::Bitmap replayed = painter.Map(replay.Played());
    ASSERT_TRUE(replayed.Pixels() == painter.Map(war.GetWar()).Pixels());
    // Every tenth war is sought turn by turn as well.
    for (const auto& [turn, saved] : turnBegan) {
      replay.SeekTurn(turn);
      rt::Clock clock;
      rt::Random random;
      War at(clock, random);
      at.Start(war.GetWar().State().world);
      OpenWar(at, saved);
      ASSERT_TRUE(painter.Map(replay.Played()).Pixels() == painter.Map(at).Pixels()) << "turn " << turn;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(TwoHundredWars, AutoplayReplayTest, testing::Values(1, 51, 101, 151));
