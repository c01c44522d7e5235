// A war's record and its replay: how many bytes a turn adds to the war file,
// and how long the replay of a long war takes to its end. The wars are played
// bare on the virtual clock: of computer armies to their end, and of humans
// (the tests' scripted player) beside a computer to their thousandth turn;
// the file is saved there and replayed from its first step.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <string>

#include "game/computer/computer.h"
#include "game/console/autoplay.h"
#include "game/war/replay.h"
#include "game/war/war_file.h"
#include "tests/game/war/war_kit.h"

using namespace kavlor;

namespace {

struct LongWar {
  std::string file;
  std::string declared;  // the file as the war was declared
  int turns = 0;
  WorldTable world;
};

LongWar PlayComputerWar(std::uint64_t seed, const std::array<Int16, kArmies>& kinds) {
  AutoplayOptions options;
  options.kind = kinds;
  options.cardMode = 0;
  AutoWar war(options, seed, KAVLOR_BUILD_DIR);
  war.Declare();
  LongWar played;
  played.declared = SaveWar(war.GetWar());
  played.turns = war.Play().turns;
  played.file = SaveWar(war.GetWar());
  played.world = war.GetWar().State().world;
  return played;
}

LongWar PlayHumanWar(std::uint64_t seed, int turns) {
  rt::Clock clock;
  rt::Random random(seed);
  War war(clock, random, nullptr, &TheComputerPlayers());
  war.Start(test::BuildWorld());
  WarSetup setup;
  setup.startCountries = {11, 11, 10, 10, 0, 0};
  setup.kinds = {kHuman, kAverageComputer, kHuman, kHuman, kHuman, kHuman};
  setup.fastWar = true;
  war.OpenSetup();
  war.Declare(setup);
  LongWar played;
  played.declared = SaveWar(war);
  for (int step = 0; !war.Over(); ++step) {
    const auto& board = war.Statistics().board;
    if (!board.empty() && board.back().turn >= turns) break;
    const auto actions = test::ChooseStep(war, clock.NextDue(),
                                          std::mt19937(static_cast<std::uint32_t>(seed * 1000003 + step)));
    if (actions.empty()) break;
    for (const test::Action& action : actions) test::Apply(war, clock, action);
  }
  played.turns = war.Statistics().board.back().turn;
  played.file = SaveWar(war);
  played.world = war.State().world;
  return played;
}

void Replay(benchmark::State& state, const LongWar& war) {
  for (auto _ : state) {
    WarReplay replay(war.world, war.file, "the war", &TheComputerPlayers());
    replay.ToEnd();
    benchmark::DoNotOptimize(replay.Turn());
  }
  state.counters["turns"] = war.turns;
  state.counters["file_bytes"] = static_cast<double>(war.file.size());
  // 48 of them are the statistics' board sample, kept before the record was.
  state.counters["bytes_per_turn"] =
      static_cast<double>(war.file.size() - war.declared.size()) / std::max(1, war.turns);
}

void BM_ReplayHumansAndAComputer(benchmark::State& state) {
  Replay(state, PlayHumanWar(static_cast<std::uint64_t>(state.range(0)), 1000));
}
BENCHMARK(BM_ReplayHumansAndAComputer)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ReplayAverageArmies(benchmark::State& state) {
  Replay(state, PlayComputerWar(static_cast<std::uint64_t>(state.range(0)),
                                {kAverageComputer, kAverageComputer, kAverageComputer, kAverageComputer,
                                 kAverageComputer, kAverageComputer}));
}
BENCHMARK(BM_ReplayAverageArmies)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ReplayExperts(benchmark::State& state) {
  Replay(state, PlayComputerWar(static_cast<std::uint64_t>(state.range(0)),
                                {kExpertComputer, kSmartComputer, kExpertComputer, kSmartComputer,
                                 kAverageComputer, kAverageComputer}));
}
BENCHMARK(BM_ReplayExperts)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
