// Setup's folder list on a folder of many subfolders: opening it (reading,
// sorting, the display case of every name) and drawing a screenful of rows.
// The machine lives in a temporary folder; nothing is written elsewhere.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "runtime/win32/machine.h"
#include "setup/ui/directory_list.h"

namespace {

namespace fs = std::filesystem;

// Builds a throwaway machine whose C:\Big holds the given number of subfolders, and deletes it all
// on destruction.
struct TempMachine {
  explicit TempMachine(int folders) {
    std::string pattern = (fs::temp_directory_path() / "kavlor-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
    root = pattern;
    fs::create_directories(root / "data-home");
    // The final 1 overwrites an existing value, so a later TempMachine in the same process
    // replaces the earlier one's folder.
    setenv("XDG_DATA_HOME", (root / "data-home").c_str(), 1);
    setenv("XDG_DATA_DIRS", (root / "data-home").c_str(), 1);
    machine = std::make_unique<rt::Machine>((root / "machine").string());
    // 7919 is prime and divides none of the sizes used, so each number comes up once, in scrambled
    // order: with 100 folders, i = 1 gives "Folder 19" and i = 2 gives "FOLDER38".
    for (int i = 0; i < folders; ++i)
      fs::create_directories(root / "machine/drive_c/Big" /
                             ((i % 2 ? "Folder " : "FOLDER") + std::to_string(i * 7919 % folders)));
  }
  ~TempMachine() {
    // The machine goes before the folder it lives in; the error code keeps a failed removal from
    // throwing out of the destructor.
    machine.reset();
    std::error_code ignored;
    fs::remove_all(root, ignored);
  }
  fs::path root;
  std::unique_ptr<rt::Machine> machine;
};

void OpenFolder(benchmark::State& state) {
  TempMachine temp(static_cast<int>(state.range(0)));
  setup::TNewDirectoryListBox list(*temp.machine);
  for (auto _ : state) {
    // From the second pass on the list already stands in C:\Big, so stepping out first makes the
    // next call a real change of folder.
    list.SetDirectory("C:\\");
    list.SetDirectory("C:\\Big");
    benchmark::DoNotOptimize(list.Count());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(OpenFolder)->Arg(100)->Arg(2000)->Unit(benchmark::kMillisecond);

void DrawScreenful(benchmark::State& state) {
  TempMachine temp(200);
  setup::TNewDirectoryListBox list(*temp.machine);
  list.SetDirectory("C:\\Big");
  // One iteration is eight rows, so the reported time is per screenful; opening the folder stays
  // outside it.
  for (auto _ : state)
    for (int i = 0; i < 8; ++i) benchmark::DoNotOptimize(list.DrawItem(i, 145, i == 1));
}
BENCHMARK(DrawScreenful)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
