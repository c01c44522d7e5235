// How fast the computer armies play: whole wars of six smart armies with
// fixed cards, in the window's form with all the drawing a window would show
// (map, unit counts, army strip, info panel, dice) and without it, and bare as
// autoplay plays them; the cost of single Timer2 steps in the form and of each
// strength's steps, what the expert's turn played out on a copy costs, and the
// start of a headless game. Times are CPU time of this thread.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <ctime>
#include <memory>
#include <sstream>
#include <vector>

#include "game/computer/computer.h"
#include "game/computer/expert.h"
#include "game/console/autoplay.h"
#include "game/console/console.h"
#include "runtime/base/clock.h"
#include "runtime/base/random.h"
#include "runtime/forms/picture_box.h"

using namespace kavlor;

namespace {

constexpr int kWars = 40;  // the same seeded wars on every run

double ThreadCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double PlayWar(std::uint64_t seed, AutoWar::Display display, bool drawing) {
  rt::SetDrawingEnabled(drawing);
  const double start = ThreadCpuSeconds();
  {
    AutoWar war(AutoplayOptions{}, seed, KAVLOR_BUILD_DIR, display);
    benchmark::DoNotOptimize(war.Play());
  }
  const double seconds = ThreadCpuSeconds() - start;
  rt::SetDrawingEnabled(true);
  return seconds;
}

// Each seeded war twice in the window's form, drawn and not drawn: what
// drawing costs, as a ratio that holds however busy the machine is.
void BM_DrawingOnAndOff(benchmark::State& state) {
  std::uint64_t seed = 1;
  double on = 0, off = 0;
  for (auto _ : state) {
    on += PlayWar(seed, AutoWar::Display::Window, true);
    off += PlayWar(seed, AutoWar::Display::Window, false);
    ++seed;
  }
  const double wars = static_cast<double>(state.iterations());
  state.counters["wars_per_cpu_s_drawing"] = on > 0 ? wars / on : 0;
  state.counters["wars_per_cpu_s_no_drawing"] = off > 0 ? wars / off : 0;
  state.counters["drawing_ratio"] = off > 0 ? on / off : 0;
}
BENCHMARK(BM_DrawingOnAndOff)->Unit(benchmark::kMillisecond)->Iterations(kWars);

// The same wars bare, with no form at all, as autoplay plays them. Apart from
// the wars in the form: the heap each leaves behind would change the other's
// cost.
void BM_BareWars(benchmark::State& state) {
  std::uint64_t seed = 1;
  double bare = 0;
  for (auto _ : state) bare += PlayWar(seed++, AutoWar::Display::None, true);
  state.counters["wars_per_cpu_s"] = bare > 0 ? static_cast<double>(state.iterations()) / bare : 0;
}
BENCHMARK(BM_BareWars)->Unit(benchmark::kMillisecond)->Iterations(kWars);

// Every step of the computer players, inside whatever else the tick does.
void BM_Timer2Steps(benchmark::State& state) {
  std::uint64_t seed = 1;
  std::vector<double> steps;
  for (auto _ : state) {
    AutoWar war(AutoplayOptions{}, seed++, KAVLOR_BUILD_DIR, AutoWar::Display::Window);
    rt::Timer& timer = war.GetWar().Timer2();
    std::function<void()> step = timer.onTimer;
    timer.onTimer = [&] {
      const double start = ThreadCpuSeconds();
      step();
      steps.push_back((ThreadCpuSeconds() - start) * 1e6);
    };
    benchmark::DoNotOptimize(war.Play());
  }
  std::sort(steps.begin(), steps.end());
  double total = 0;
  for (double us : steps) total += us;
  const auto at = [&](double q) {
    return steps.empty() ? 0 : steps[static_cast<std::size_t>(q * (steps.size() - 1))];
  };
  state.counters["steps"] = static_cast<double>(steps.size());
  state.counters["mean_step_us"] = steps.empty() ? 0 : total / static_cast<double>(steps.size());
  state.counters["p999_step_us"] = at(0.999);
  state.counters["longest_step_us"] = at(1.0);
}
BENCHMARK(BM_Timer2Steps)->Unit(benchmark::kMillisecond)->Iterations(kWars);

// The cost of each strength's steps, bare wars of three expert and three
// smart armies: the expert's mean step against the smart one's, and its longest.
// The argument 1 plays them with missions.
void BM_StepsByStrength(benchmark::State& state) {
  AutoplayOptions options;
  options.missions = state.range(0) != 0;
  options.kind = {kExpertComputer, kSmartComputer,  kExpertComputer,
                  kSmartComputer,  kExpertComputer, kSmartComputer};
  std::uint64_t seed = 1;
  std::array<double, kExpertComputer + 1> total{}, longest{};
  std::array<double, kExpertComputer + 1> count{};
  for (auto _ : state) {
    AutoWar war(options, seed++, KAVLOR_BUILD_DIR, AutoWar::Display::None);
    rt::Timer& timer = war.GetWar().Timer2();
    std::function<void()> step = timer.onTimer;
    timer.onTimer = [&] {
      const WarData& w = war.GetWar().State();
      const Int16 kind = w.armies[w.currentArmy].kind;
      const double start = ThreadCpuSeconds();
      step();
      const double us = (ThreadCpuSeconds() - start) * 1e6;
      total[kind] += us;
      longest[kind] = std::max(longest[kind], us);
      ++count[kind];
    };
    benchmark::DoNotOptimize(war.Play());
  }
  const auto mean = [&](Int16 kind) { return count[kind] > 0 ? total[kind] / count[kind] : 0; };
  state.counters["smart_mean_step_us"] = mean(kSmartComputer);
  state.counters["expert_mean_step_us"] = mean(kExpertComputer);
  state.counters["expert_to_smart"] =
      mean(kSmartComputer) > 0 ? mean(kExpertComputer) / mean(kSmartComputer) : 0;
  state.counters["smart_longest_step_us"] = longest[kSmartComputer];
  state.counters["expert_longest_step_us"] = longest[kExpertComputer];
}
BENCHMARK(BM_StepsByStrength)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(kWars);

// What looking ahead costs: at each placement of an expert among five smart
// armies, its whole turn played out on a copy of what it sees, with dice of
// its own, to the pass, as its look-ahead plays each candidate. The mean and
// the longest play-out and its steps, and the expert's mean step.
void BM_ExpertTurnOnACopy(benchmark::State& state) {
  AutoplayOptions options;
  options.kind[0] = kExpertComputer;
  std::uint64_t seed = 1;
  double total = 0, longest = 0, playOuts = 0, steps = 0, stepTime = 0, stepCount = 0;
  for (auto _ : state) {
    AutoWar war(options, seed++, KAVLOR_BUILD_DIR, AutoWar::Display::None);
    rt::Timer& timer = war.GetWar().Timer2();
    std::function<void()> step = timer.onTimer;
    timer.onTimer = [&] {
      const WarData& w = war.GetWar().State();
      const Int16 me = w.currentArmy;
      if (w.armies[me].kind == kExpertComputer && w.gameState == stPlacing) {
        const double start = ThreadCpuSeconds();
        const PlayingAhead ahead;
        rt::Clock clock;
        rt::Random dice(seed * 7919 + static_cast<std::uint64_t>(playOuts));
        War copy(clock, dice, nullptr, &TheComputerPlayers());
        copy.TakeUp(GuessedBy(w, me));
        int n = 0;
        while (n < 400 && copy.State().currentArmy == me && !copy.Over()) {
          Computer(copy).Tick();
          ++n;
        }
        const double us = (ThreadCpuSeconds() - start) * 1e6;
        total += us;
        longest = std::max(longest, us);
        ++playOuts;
        steps += n;
      }
      const bool expert = w.armies[me].kind == kExpertComputer;
      const double start = ThreadCpuSeconds();
      step();
      if (expert) {
        stepTime += (ThreadCpuSeconds() - start) * 1e6;
        ++stepCount;
      }
    };
    benchmark::DoNotOptimize(war.Play());
  }
  state.counters["play_out_mean_us"] = playOuts > 0 ? total / playOuts : 0;
  state.counters["play_out_longest_us"] = longest;
  state.counters["play_out_steps"] = playOuts > 0 ? steps / playOuts : 0;
  state.counters["expert_steps_a_turn"] = playOuts > 0 ? stepCount / playOuts : 0;
  state.counters["expert_mean_step_us"] = stepCount > 0 ? stepTime / stepCount : 0;
}
BENCHMARK(BM_ExpertTurnOnACopy)->Unit(benchmark::kMillisecond)->Iterations(kWars);

// A headless game from nothing to its first answer to `state`.
void BM_HeadlessStartToFirstState(benchmark::State& state) {
  for (auto _ : state) {
    rt::Clock clock;
    rt::Random random(1);
    ConsoleMessageBoxes messages;
    rt::Environment env{clock, random, messages, KAVLOR_BUILD_DIR};
    ZarvoForm1 form(env);
    std::ostringstream out;
    Console console(form, messages, out);
    form.Show();
    console.Execute("state");
    benchmark::DoNotOptimize(out.str());
  }
}
BENCHMARK(BM_HeadlessStartToFirstState)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
