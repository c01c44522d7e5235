// The expert's look-ahead: its own turn played out on copies of what it sees,
// with dice of its own, to choose where the rest of its placement goes.

#include <algorithm>

#include "game/computer/computer.h"
#include "game/computer/expert.h"
#include "runtime/base/clock.h"
#include "runtime/base/random.h"

#include "runtime/forbidden.h"

namespace kavlor {

namespace {

thread_local bool onACopy = false;

// A turn takes about 20 steps; this bounds a play-out that would not end.
constexpr int kMostPlayedSteps = 400;

// A unit of income weighs four turns of it: a turn that ends with a continent
// or more countries outweighs one that ends with a few more units.
constexpr double kIncomeWorth = 8;

// Its own dice: drawn from what it sees, never from the war's generator.
std::uint64_t BoardHash(const WarData& seen) {
  std::uint64_t hash = 1469598103934665603ull;
  for (Int16 c = 1; c <= kCountries; ++c)
    hash = (hash ^ static_cast<std::uint64_t>(seen.units[c] * 8 + seen.owner[c])) * 1099511628211ull;
  return hash;
}

}  // namespace

PlayingAhead::PlayingAhead() : was_(onACopy) { onACopy = true; }

PlayingAhead::~PlayingAhead() { onACopy = was_; }

bool PlayingAhead::Now() { return onACopy; }

bool Expert::LooksAhead() const { return !onACopy && seen_.cardMode == 1 && Rivals() > 1; }

double Expert::Standing() const {
  std::array<int, kArmies + 1> countries{};
  for (Int16 c = 1; c <= kCountries; ++c) ++countries[seen_.owner[c]];
  double standing = 0;
  for (Int16 c = 1; c <= kCountries; ++c) {
    if (seen_.owner[c] != me_) continue;
    standing += seen_.units[c];
    if (Frontier(c)) standing -= HoldRisk(c, seen_.units[c]);
  }
  double income = std::max(3, countries[me_] / 3);
  for (Int16 k = 1; k <= kContinents; ++k)
    if (Holds(k, me_)) income += seen_.continents[k].bonus;
  int cards = 0;
  for (Int16 card : seen_.armies[me_].hand) cards += card != kNoCard;
  return standing + kIncomeWorth * income + cards * CardWorthFor() + MissionProgress();
}

Int16 Expert::LookAhead(const std::vector<Int16>& candidates) const {
  const std::uint64_t hash = BoardHash(seen_);
  Int16 best = candidates.front();
  double bestStanding = -1e18;
  // The turn on a copy is played by the same steps, which must not look ahead in turn.
  const PlayingAhead ahead;
  for (Int16 candidate : candidates) {
    // Both candidates meet the same run of dice.
    rt::Clock clock;
    rt::Random dice(hash);
    War copy(clock, dice);
    copy.TakeUp(GuessedBy(war_.State(), me_));
    copy.ComputerPlaceAll(candidate);
    for (int n = 0; n < kMostPlayedSteps && copy.State().currentArmy == me_ && !copy.Over(); ++n)
      Computer(copy).Tick();
    const double standing = Expert(copy, me_).Standing();
    if (standing > bestStanding) {
      bestStanding = standing;
      best = candidate;
    }
  }
  return best;
}

}  // namespace kavlor
