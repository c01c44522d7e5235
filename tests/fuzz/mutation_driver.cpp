// A small mutation fuzzer for builds without libFuzzer.
//
//   <target> [--runs N] [--seed S] [--keep FILE] [FILE or DIR]...
//
// Runs every corpus file once as it is, then N mutated inputs drawn from the
// corpus with a generator seeded by S, so a run is repeatable: a failure found
// here is found again with the same arguments. With --keep, each input is
// written to FILE before it runs, so after a crash FILE holds the culprit.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace {

using Input = std::vector<std::uint8_t>;

// SplitMix64: tiny, seedable and the same on every machine.
class Generator {
 public:
  explicit Generator(std::uint64_t seed) : state(seed) {}
  std::uint64_t Next() {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  std::size_t Below(std::size_t n) { return n == 0 ? 0 : static_cast<std::size_t>(Next() % n); }

 private:
  std::uint64_t state;
};

Input ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Input(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void AddCorpus(const std::filesystem::path& path, std::vector<Input>& corpus) {
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(path, ec))
      if (entry.is_regular_file()) files.push_back(entry.path());
    std::sort(files.begin(), files.end());  // the order decides the mutations
    for (const auto& file : files) corpus.push_back(ReadFile(file));
  } else if (std::filesystem::is_regular_file(path, ec)) {
    corpus.push_back(ReadFile(path));
  } else {
    std::cerr << "fuzz: no such corpus file or folder: " << path << "\n";
    std::exit(2);
  }
}

// Values that tend to sit on the edges of size and count checks.
constexpr std::uint32_t kInteresting[] = {0,          1,          0x7F,       0x80,       0xFF,
                                          0x100,      0x7FFF,     0x8000,     0xFFFF,     0x10000,
                                          0x7FFFFFFF, 0x80000000, 0xFFFFFFFE, 0xFFFFFFFF};

void Mutate(Input& input, const std::vector<Input>& corpus, Generator& gen) {
  const int steps = 1 + static_cast<int>(gen.Below(4));
  for (int s = 0; s < steps; ++s) {
    switch (gen.Below(8)) {
      case 0:  // flip a bit
        if (!input.empty()) input[gen.Below(input.size())] ^= std::uint8_t(1u << gen.Below(8));
        break;
      case 1:  // set a byte
        if (!input.empty()) input[gen.Below(input.size())] = std::uint8_t(gen.Next());
        break;
      case 2: {  // write an interesting 8, 16 or 32-bit little-endian value
        const std::uint32_t value = kInteresting[gen.Below(std::size(kInteresting))];
        const std::size_t width = std::size_t(1) << gen.Below(3);
        if (input.size() >= width) {
          const std::size_t at = gen.Below(input.size() - width + 1);
          for (std::size_t i = 0; i < width; ++i) input[at + i] = std::uint8_t(value >> (8 * i));
        }
        break;
      }
      case 3: {  // insert random bytes
        const std::size_t at = gen.Below(input.size() + 1);
        const std::size_t count = 1 + gen.Below(16);
        Input bytes(count);
        for (auto& b : bytes) b = std::uint8_t(gen.Next());
        input.insert(input.begin() + std::ptrdiff_t(at), bytes.begin(), bytes.end());
        break;
      }
      case 4: {  // erase a run
        if (input.empty()) break;
        const std::size_t at = gen.Below(input.size());
        const std::size_t count = 1 + gen.Below(std::min<std::size_t>(64, input.size() - at));
        input.erase(input.begin() + std::ptrdiff_t(at), input.begin() + std::ptrdiff_t(at + count));
        break;
      }
      case 5:  // truncate
        if (!input.empty()) input.resize(gen.Below(input.size()));
        break;
      case 6: {  // copy a run from another corpus entry over this one
        const Input& other = corpus[gen.Below(corpus.size())];
        if (other.empty() || input.empty()) break;
        const std::size_t from = gen.Below(other.size());
        const std::size_t to = gen.Below(input.size());
        const std::size_t count =
            1 + gen.Below(std::min<std::size_t>({256, other.size() - from, input.size() - to}));
        std::memcpy(input.data() + to, other.data() + from, count);
        break;
      }
      default: {  // duplicate a run inside the input
        if (input.empty()) break;
        const std::size_t from = gen.Below(input.size());
        const std::size_t count = 1 + gen.Below(std::min<std::size_t>(128, input.size() - from));
        const Input run(input.begin() + std::ptrdiff_t(from),
                        input.begin() + std::ptrdiff_t(from + count));
        input.insert(input.begin() + std::ptrdiff_t(gen.Below(input.size() + 1)), run.begin(),
                     run.end());
        break;
      }
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (LLVMFuzzerInitialize) LLVMFuzzerInitialize(&argc, &argv);
  long long runs = 20000;
  std::uint64_t seed = 1;
  std::string keep;
  std::vector<Input> corpus;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--runs" && i + 1 < argc) {
      runs = std::atoll(argv[++i]);
    } else if (arg == "--seed" && i + 1 < argc) {
      seed = std::strtoull(argv[++i], nullptr, 10);
    } else if (arg == "--keep" && i + 1 < argc) {
      keep = argv[++i];
    } else {
      AddCorpus(arg, corpus);
    }
  }
  for (const Input& input : corpus) LLVMFuzzerTestOneInput(input.data(), input.size());
  if (corpus.empty()) corpus.emplace_back();

  Generator gen(seed);
  for (long long run = 0; run < runs; ++run) {
    Input input = corpus[gen.Below(corpus.size())];
    Mutate(input, corpus, gen);
    if (!keep.empty()) {
      std::ofstream(keep, std::ios::binary)
          .write(reinterpret_cast<const char*>(input.data()), std::streamsize(input.size()));
    }
    LLVMFuzzerTestOneInput(input.data(), input.size());
  }
  std::cout << "fuzz: " << corpus.size() << " corpus inputs, " << runs << " mutations, seed " << seed
            << ": no fault\n";
  return 0;
}
