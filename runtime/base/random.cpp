/*
 * Produces uniform numbers from four state words, with a queue of preset values that goes first.
 * Seed fills the words, Next steps them, and Save and Restore carry words and queue but not the
 * count of generated numbers.
 */
#include "runtime/base/random.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>
#include <string>

namespace rt {
namespace {

std::uint64_t SplitMix64(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// k must lie between 1 and 63, since a shift by the full 64 bits is undefined.
std::uint64_t RotateLeft(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

void Random::Seed(std::uint64_t seed) {
  for (std::uint64_t& word : state_) word = SplitMix64(seed);
}

double Random::Next() {
  // A queued value leaves the state words and the count alone, so the generated sequence resumes
  // where it stood.
  if (!queue_.empty()) {
    double r = queue_.front();
    queue_.pop_front();
    return r;
  }
  ++generated_;
  std::uint64_t* s = state_;
  const std::uint64_t result = RotateLeft(s[1] * 5, 7) * 9;
  const std::uint64_t t = s[1] << 17;
  s[2] ^= s[0];
  s[3] ^= s[1];
  s[1] ^= s[2];
  s[0] ^= s[3];
  s[2] ^= t;
  s[3] = RotateLeft(s[3], 45);
  // The top 53 bits make every double in [0, 1) with a step of 2^-53.
  return static_cast<double>(result >> 11) * 0x1.0p-53;
}

void Random::Queue(double r) {
  // Written as a negated range test so that NaN, which fails every comparison, is refused too.
  if (!(r >= 0.0 && r < 1.0))
    throw std::invalid_argument("a queued random value must lie in [0, 1), not " + std::to_string(r));
  queue_.push_back(r);
}

Random::State Random::Save() const {
  State state;
  std::copy(std::begin(state_), std::end(state_), state.words.begin());
  state.queue = queue_;
  return state;
}

void Random::Restore(const State& state) {
  // Both checks come before the first assignment, so a refused state leaves the generator as it
  // was.
  if (std::all_of(state.words.begin(), state.words.end(), [](std::uint64_t word) { return word == 0; }))
    throw std::invalid_argument("a random generator's state cannot be all zero");
  for (double r : state.queue)
    if (!(r >= 0.0 && r < 1.0)) throw std::invalid_argument("a queued random value must lie in [0, 1)");
  std::copy(state.words.begin(), state.words.end(), std::begin(state_));
  queue_ = state.queue;
}

std::uint64_t Random::SeedFromClock() {
  return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

}  // namespace rt
