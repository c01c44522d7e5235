// How fast Setup's data reader extracts a medium, against zlib alone.
// The payload is a few large files and a thousand small ones, deterministic
// text-like and noisy data, spread by mksetup over three data files. Setup's
// side streams every file through TDataFiles::ReadFileData (its fixed 32000-
// byte buffers, the marker, size and checksum checks, progress and cancel
// callbacks) into a file in a scratch folder; the raw side reads the same
// streams straight from the data files and inflates them with zlib into the
// same kind of file. Peak memory is measured in a child process that only
// extracts, against a child that does nothing.
//
// Arguments: the payload in MB (20 and 200), or 0 for Kavlor's own medium
// (build/media, two disks). Compare bytes_per_second of the benchmarks for
// the ratio. BM_InstallKavlor runs the whole installation of Kavlor's medium
// onto a fresh machine (folders, every file, icons, INI, registry, the
// uninstall log), as kavlor-setup --silent does without its start-up.

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>

#include "setup/install/engine.h"
#include "setup/install/machine_files.h"
#include "setup/install/startup.h"
#include "setup/script/data_files.h"
#include "setup/script/errors.h"
#include "setup/script/script.h"
#include "tools/mksetup/medium_writer.h"

namespace {

namespace fs = std::filesystem;

struct Medium {
  fs::path root;
  std::string source;  // Windows path of the medium's folder
  setup::TSetupScript script;
  std::uint64_t payload = 0;
  int disks = 0;
};

std::string Content(std::size_t size, std::uint32_t seed) {
  static const char* words[] = {"army ", "country ", "dice ",      "cards ",   "Kamchatka ", "attack ",
                                "move ", "units ",   "continent ", "mission ", "\n",         "42 "};
  std::string text;
  text.reserve(size + 16);
  while (text.size() < size) {
    seed = seed * 1103515245 + 12345;
    if ((seed >> 24) % 8 == 0) {
      // a run of noise, as in a program's code or a picture
      for (int i = 0; i < 64; ++i) text += static_cast<char>((seed = seed * 1103515245 + 12345) >> 24);
    } else {
      text += words[(seed >> 16) % 12];
    }
  }
  text.resize(size);
  return text;
}

fs::path ScratchFolder() {
  std::string pattern = (fs::temp_directory_path() / "kavlor-bench-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("no scratch folder");
  return pattern;
}

// Made once per payload size and removed at exit.
const Medium& MediumOf(int megabytes) {
  static std::map<int, Medium> media;
  static struct Cleaner {
    ~Cleaner() {
      for (auto& [size, medium] : media) fs::remove_all(medium.root);
    }
  } cleaner;
  if (auto it = media.find(megabytes); it != media.end()) return it->second;
  Medium& m = media[megabytes];
  m.root = ScratchFolder();
  setup::THostSourceFiles files;
  if (megabytes == 0) {
    // Kavlor's medium, both disks' files in one folder.
    fs::create_directories(m.root / "cd");
    for (const char* disk : {"DISK1", "DISK2"})
      for (const auto& entry : fs::directory_iterator(fs::path(KAVLOR_MEDIA) / disk))
        if (entry.path().filename().string().starts_with("SETUP."))
          fs::copy_file(entry.path(), m.root / "cd" / entry.path().filename());
    m.source = setup::HostToWindowsPath(m.root / "cd");
    m.script = setup::ReadScript(files, m.source + "\\SETUP.0", 0);
    for (const setup::TScriptFileRecord& file : m.script.files)
      m.payload += static_cast<std::uint32_t>(file.size);
    m.disks = 2;
    return m;
  }
  const std::uint64_t total = std::uint64_t{static_cast<std::uint64_t>(megabytes)} << 20;
  mksetup::MediumDescription description;
  description.header.productName = "Kavlor";
  description.compressionLevel = 6;
  const auto add = [&](std::size_t size, std::uint32_t seed) {
    const fs::path path = m.root / "payload" / ("f" + std::to_string(seed));
    fs::create_directories(path.parent_path());
    const std::string content = Content(size, seed);
    std::ofstream(path, std::ios::binary).write(content.data(), static_cast<std::streamsize>(size));
    mksetup::FileEntry& entry = description.files.emplace_back();
    entry.source = path;
    entry.record.destName = "{app}\\f" + std::to_string(seed);
    m.payload += size;
  };
  const std::size_t small = static_cast<std::size_t>(total / 10 / 1000);  // a tenth in 1000 small files
  for (std::uint32_t i = 0; i < 1000; ++i) add(small / 2 + (i * 7919) % small, 1000 + i);
  for (std::uint32_t i = 0; i < 4; ++i) add(static_cast<std::size_t>((total - m.payload) / (4 - i)), i + 1);

  // Once unsplit to learn the compressed size, then on three disks.
  description.diskSize = mksetup::kUnlimitedDisk;
  mksetup::WriteMedium(description, m.root / "probe");
  const std::uint64_t packed = fs::file_size(m.root / "probe" / "SETUP.1");
  fs::remove_all(m.root / "probe");
  description.diskSize = packed / 3 + 4096;
  m.disks = mksetup::WriteMedium(description, m.root / "cd").disks;
  fs::remove_all(m.root / "payload");
  m.source = setup::HostToWindowsPath(m.root / "cd");
  m.script = setup::ReadScript(files, m.source + "\\SETUP.0", 0);
  return m;
}

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

void ExtractWithSetup(const Medium& m, const fs::path& out) {
  setup::THostSourceFiles files;
  setup::TFailingDiskPrompt prompt;
  setup::TDataFiles data(files, prompt, m.source);
  std::uint64_t progress = 0;
  bool cancelled = false;
  for (std::size_t i = 0; i < m.script.files.size(); ++i) {
    File file(std::fopen((out / ("f" + std::to_string(i))).c_str(), "wb"), std::fclose);
    data.ReadFileData(
        m.script.files[i], m.script.fileLocations[i],
        [&](const std::uint8_t* bytes, std::size_t count) { std::fwrite(bytes, 1, count, file.get()); },
        {[&](std::uint32_t n) { progress += n; },
         [&] {
           if (cancelled) throw setup::EAbort();
         }});
  }
  benchmark::DoNotOptimize(progress);
}

// zlib alone: the same streams read straight from the data files.
void ExtractRaw(const Medium& m, const fs::path& out) {
  constexpr std::size_t kBuffer = 1 << 18;
  const auto input = std::make_unique<std::uint8_t[]>(kBuffer);
  const auto output = std::make_unique<std::uint8_t[]>(kBuffer);
  const fs::path cd = m.root / "cd";
  for (std::size_t i = 0; i < m.script.files.size(); ++i) {
    const setup::TScriptFileLocation& where = m.script.fileLocations[i];
    int disk = where.firstDisk;
    File in(std::fopen((cd / ("SETUP." + std::to_string(disk))).c_str(), "rb"), std::fclose);
    std::fseek(in.get(), where.offset + 4, SEEK_SET);
    File file(std::fopen((out / ("f" + std::to_string(i))).c_str(), "wb"), std::fclose);
    z_stream z{};
    inflateInit(&z);
    std::uint64_t left = static_cast<std::uint64_t>(m.script.files[i].compressedSize);
    while (left > 0) {
      std::size_t got = std::fread(input.get(), 1, std::min<std::uint64_t>(kBuffer, left), in.get());
      if (got == 0) {
        in.reset(std::fopen((cd / ("SETUP." + std::to_string(++disk))).c_str(), "rb"));
        std::fseek(in.get(), 12, SEEK_SET);
        continue;
      }
      left -= got;
      z.next_in = input.get();
      z.avail_in = static_cast<uInt>(got);
      do {
        z.next_out = output.get();
        z.avail_out = kBuffer;
        inflate(&z, Z_NO_FLUSH);
        std::fwrite(output.get(), 1, kBuffer - z.avail_out, file.get());
      } while (z.avail_out == 0);
    }
    inflateEnd(&z);
  }
}

// The peak resident size of a child that runs `work`, in MB.
template <class Work>
double ChildPeakMb(Work work) {
  const pid_t child = fork();
  if (child == 0) {
    work();
    _exit(0);
  }
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

template <void (*Extract)(const Medium&, const fs::path&)>
void Run(benchmark::State& state) {
  const Medium& m = MediumOf(static_cast<int>(state.range(0)));
  const fs::path out = m.root / "out";
  for (auto _ : state) {
    state.PauseTiming();
    fs::remove_all(out);
    fs::create_directories(out);
    state.ResumeTiming();
    Extract(m, out);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(m.payload) * state.iterations());
  state.counters["files"] = static_cast<double>(m.script.files.size());
  state.counters["disks"] = m.disks;
  fs::remove_all(out);
  fs::create_directories(out);
  const double base = ChildPeakMb([] {});
  state.counters["peak_rss_over_base_MB"] = ChildPeakMb([&] { Extract(m, out); }) - base;
  state.counters["base_rss_MB"] = base;
  fs::remove_all(out);
}

void BM_SetupExtract(benchmark::State& state) { Run<ExtractWithSetup>(state); }
void BM_RawZlibExtract(benchmark::State& state) { Run<ExtractRaw>(state); }

// Answers as an unattended installation: Abort to Retry/Ignore, Yes to Yes/No.
class Unattended : public rt::MessageBoxService {
 public:
  rt::MsgResult Show(const rt::MessageBoxRequest& request) override {
    if (request.buttons == rt::MsgButtons::AbortRetryIgnore) return rt::MsgResult::Abort;
    if (request.buttons == rt::MsgButtons::YesNo) return rt::MsgResult::Yes;
    return rt::ButtonsOf(request.buttons).front();
  }
};

void BM_InstallKavlor(benchmark::State& state) {
  const Medium& m = MediumOf(0);
  const fs::path scratch = ScratchFolder();
  // The machine's program folders point into the scratch folder, never the real menu.
  setenv("XDG_DATA_HOME", (scratch / "data-home").c_str(), 1);
  setenv("XDG_DATA_DIRS", (scratch / "data-dirs").c_str(), 1);
  int run = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const fs::path root = scratch / ("machine" + std::to_string(run++));
    rt::Machine machine(root);
    machine.refreshDesktopDatabase = false;
    rt::Random random(1);
    Unattended messages;
    rt::Dde dde(machine);
    setup::TMachineSourceFiles files(machine);
    setup::TSetupStart start = setup::StartSetup(machine, random, files, {}, m.source);
    start.state.appDir = "C:\\Program Files\\Kavlor";
    start.state.groupName = "Kavlor";
    setup::TFailingDiskPrompt prompt;
    setup::TInstallProgress progress;
    state.ResumeTiming();
    setup::TInstaller installer({machine, messages, random, dde, files, prompt, start.state, start.script},
                                progress);
    if (!installer.RunInstallation()) state.SkipWithError("the installation failed");
    state.PauseTiming();
    fs::remove_all(root);
    state.ResumeTiming();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(m.payload) * state.iterations());
  fs::remove_all(scratch);
}

BENCHMARK(BM_RawZlibExtract)->Arg(0)->Arg(20)->Arg(200)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SetupExtract)->Arg(0)->Arg(20)->Arg(200)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_InstallKavlor)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
