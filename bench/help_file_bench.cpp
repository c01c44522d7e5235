// Reading help files of many topics, each linking to the one before and all
// sharing a keyword: the reader must stay linear in topics and links.

#include <benchmark/benchmark.h>

#include <string>

#include "runtime/win32/help_file.h"

namespace {

std::string ManyTopics(int count) {
  std::string text = "@help 1\n";
  for (int i = 0; i < count; ++i) {
    text += "@topic t" + std::to_string(i) + " Topic " + std::to_string(i) + "\n@keywords all; k" +
            std::to_string(i % 97) + "\n";
    if (i > 0) text += "See [[t" + std::to_string(i - 1) + "]].\n";
  }
  return text;
}

void ParseHelpFile(benchmark::State& state) {
  const std::string text = ManyTopics(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    const rt::HelpFile file = rt::ParseHelpFile(text);
    benchmark::DoNotOptimize(file.Index());
  }
  state.SetComplexityN(state.range(0));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(text.size()));
}
BENCHMARK(ParseHelpFile)
    ->RangeMultiplier(4)
    ->Range(2500, 40000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace

BENCHMARK_MAIN();
