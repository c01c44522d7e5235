// Writes the seed files of the war file fuzz target: a seeded war of computer
// armies saved during the deal, at the first turns and every 150 ticks on.
//
//   war_file_seeds FOLDER

#include <filesystem>
#include <iostream>
#include <string>

#include "game/computer/computer.h"
#include "game/war/war.h"
#include "game/war/war_file.h"
#include "tests/game/war/war_kit.h"

using namespace kavlor;

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: war_file_seeds FOLDER\n";
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder);
  rt::Clock clock;
  rt::Random random(17);
  War war(clock, random, nullptr, &TheComputerPlayers());
  war.Start(test::BuildWorld());
  WarSetup setup;
  setup.startCountries = {14, 14, 14, 0, 0, 0};
  setup.kinds = {kSmartComputer, kAverageComputer, kSmartComputer, kHuman, kHuman, kHuman};
  setup.missions = true;
  setup.fastWar = true;
  war.OpenSetup();
  war.Declare(setup);
  int written = 0;
  for (int tick = 0; tick < 4000 && !war.Over(); ++tick) {
    if (tick == 10 || tick == 60 || tick % 150 == 149)
      SaveWarFile(war, (folder / ("war" + std::to_string(++written) + ".kwar")).string());
    const auto due = clock.NextDue();
    if (!due) break;
    clock.AdvanceTo(*due);
  }
  return 0;
}
