#pragma once
// The one random generator of a program: uniform numbers r with 0 <= r < 1.
//
// A fixed algorithm (xoshiro256** seeded through SplitMix64) with our own
// mapping to [0, 1), so a seed gives the same numbers on every machine and
// standard library. Exact values can be queued to come out first, which is how
// tests and the console force a particular roll or deal.

#include <array>
#include <cstdint>
#include <deque>

namespace rt {

class Random {
 public:
  explicit Random(std::uint64_t seed = 1) { Seed(seed); }

  // Starts the sequence of `seed` afresh; queued values stay queued.
  void Seed(std::uint64_t seed);

  double Next();

  // Queues r to be returned before any generated number; throws
  // std::invalid_argument unless 0 <= r < 1.
  void Queue(double r);
  std::size_t Queued() const { return queue_.size(); }
  void ClearQueue() { queue_.clear(); }
  // How many numbers the generator itself has made (queued ones not counted),
  // so that a record can say what each step of a war drew.
  std::uint64_t Generated() const { return generated_; }
  // The queued values, first first.
  const std::deque<double>& QueuedValues() const { return queue_; }

  // Where the generator stands, to be kept (a saved war) and taken up again:
  // the same numbers follow, queued ones first.
  struct State {
    std::array<std::uint64_t, 4> words{};
    std::deque<double> queue;
    bool operator==(const State&) const = default;
  };
  State Save() const;
  // Throws std::invalid_argument for a queued value outside [0, 1) or words
  // all zero, from which the generator would give nothing but zeros.
  void Restore(const State& state);

  // A seed taken from the wall clock, for a program's start-up; nothing else in
  // the runtime reads the time of day.
  static std::uint64_t SeedFromClock();

 private:
  std::uint64_t state_[4] = {};
  std::deque<double> queue_;
  std::uint64_t generated_ = 0;
};

}  // namespace rt
