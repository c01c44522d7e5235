// How fast the computer armies play: whole wars of six smart armies with
// fixed cards, with all the drawing a window would show (map, unit counts,
// army strip, info panel, dice), and the longest single step of Timer2.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include "game/console/autoplay.h"

namespace {

constexpr int kWars = 40;  // the same seeded wars on every run

// One war per iteration, from the start of the program to the victory.
void BM_SixSmartArmiesFixedCards(benchmark::State& state) {
  const AutoplayOptions options;
  std::uint64_t seed = 1;
  double turns = 0, steps = 0, longest = 0, total = 0;
  for (auto _ : state) {
    AutoWar war(options, seed++, KAVLOR_BUILD_DIR);
    // Time every step of the computer players, inside whatever else the tick does.
    rt::Timer& timer = war.Form().Timer2;
    std::function<void()> step = timer.onTimer;
    timer.onTimer = [&] {
      const auto start = std::chrono::steady_clock::now();
      step();
      const double us =
          std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
      longest = std::max(longest, us);
      total += us;
    };
    const WarResult result = war.Play();
    turns += result.turns;
    steps += static_cast<double>(result.steps);
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["turns_per_war"] = turns / state.iterations();
  state.counters["steps_per_war"] = steps / state.iterations();
  state.counters["longest_step_us"] = longest;
  state.counters["mean_step_us"] = steps > 0 ? total / steps : 0;
}
BENCHMARK(BM_SixSmartArmiesFixedCards)->Unit(benchmark::kMillisecond)->Iterations(kWars);

// The same wars without the start of the program and the deal.
void BM_SixSmartArmiesFixedCardsPlayOnly(benchmark::State& state) {
  const AutoplayOptions options;
  std::uint64_t seed = 1;
  for (auto _ : state) {
    state.PauseTiming();
    auto war = std::make_unique<AutoWar>(options, seed++, KAVLOR_BUILD_DIR);
    war->Declare();
    state.ResumeTiming();
    benchmark::DoNotOptimize(war->Play());
    state.PauseTiming();
    war.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SixSmartArmiesFixedCardsPlayOnly)->Unit(benchmark::kMillisecond)->Iterations(kWars);

// Starting the program: the main window and its pictures, the world, the setup panel.
void BM_ProgramStart(benchmark::State& state) {
  for (auto _ : state) {
    AutoWar war(AutoplayOptions{}, 1, KAVLOR_BUILD_DIR);
    war.Form().Show();
    benchmark::DoNotOptimize(war.Form().gameState);
  }
}
BENCHMARK(BM_ProgramStart)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
