// Writes the seed files of the war file fuzz target: a seeded war of computer
// armies saved during the deal, at the first turns and every 150 ticks on; a
// war of a human and computers whose record holds commands, options, values
// queued and drawn by others; and a file of the first version, without a record.
//
//   war_file_seeds FOLDER

#include <zlib.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "game/computer/computer.h"
#include "game/war/commands.h"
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
  // A human beside the computers, who clicks, picks rates, trades, changes
  // the options and has values queued, as the console does.
  rt::Clock humanClock;
  rt::Random humanRandom(23);
  War human(humanClock, humanRandom, nullptr, &TheComputerPlayers());
  human.Start(test::BuildWorld());
  setup.kinds = {kHuman, kExpertComputer, kSmartComputer, kHuman, kHuman, kHuman};
  human.OpenSetup();
  human.Declare(setup);
  for (int step = 0; step < 3000 && !human.Over(); ++step) {
    const bool humanOnTurn =
        human.State().gameState != stSetup && human.State().armies[human.State().currentArmy].kind == kHuman;
    if (humanOnTurn && step % 3 != 0) {
      const auto country = static_cast<Int16>(step * 7 % kCountries + 1);
      if (step % 11 == 1)
        human.PickRate(kTransferRates[static_cast<std::size_t>(step) % kTransferRates.size()]);
      if (step % 13 == 2) human.ClickCards(step % 240);
      if (step % 17 == 3) human.SetFastDice(step % 2 == 0);
      if (step % 19 == 4) humanRandom.Queue(0.5);
      if (step % 23 == 5) humanRandom.Next();
      human.ClickMap(country);
      if (step % 5 == 0) human.Give({CommandKind::Attack});
      if (step % 29 == 0) human.Give({CommandKind::Pass});
      continue;
    }
    const auto due = humanClock.NextDue();
    if (!due) break;
    humanClock.AdvanceTo(*due);
    if (step == 1500) SaveWarFile(human, (folder / "human1.kwar").string());
  }
  SaveWarFile(human, (folder / "human2.kwar").string());

  // The first version ended where the record's flag now begins.
  std::string old = SaveWar(war, false);
  old.pop_back();
  old[14] = 1;
  const auto length = static_cast<std::uint32_t>(old.size() - 24);
  const auto crc = static_cast<std::uint32_t>(
      crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(old.data() + 24), length));
  std::memcpy(old.data() + 16, &length, sizeof length);
  std::memcpy(old.data() + 20, &crc, sizeof crc);
  std::ofstream((folder / "version1.kwar").string(), std::ios::binary) << old;
  return 0;
}
