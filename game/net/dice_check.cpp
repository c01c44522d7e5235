// Checking a war's dice against the host's commitment.

#include "game/net/dice_check.h"

#include <numeric>

#include "game/war/replay.h"
#include "game/war/war_file_check.h"
#include "runtime/base/sha256.h"
#include "runtime/base/translation.h"

#include "runtime/forbidden.h"

namespace kavlor::net {

namespace {

// Only places 1 to 5 are read, and a 0, a die not thrown, is left out: 6, 3, 0, 5, 0 gives "6 3
// 5".
std::string Faces(const OneBased<Int16, 6>& dice) {
  std::string text;
  for (int i = 1; i <= 5; ++i)
    if (dice[i] > 0) text += (text.empty() ? "" : " ") + std::to_string(dice[i]);
  return text;
}

int TurnOf(const War& war) {
  const auto& board = war.Statistics().board;
  return board.empty() ? 0 : board.back().turn;
}

}  // namespace

// A record that is not kept gives "", which DiceCheck takes as no commitment at all.
std::string DiceCommitment(const WarRecord& record) {
  return record.kept ? rt::Sha256Hex(record.beginning) : std::string();
}

// The total only serves as a position in the war: See stores it with each round's dice, and Check
// replays until it reaches the same number.
long long DiceThrown(const War& war) {
  long long thrown = 0;
  for (int k = 1; k <= kArmies; ++k) {
    const ArmyStatistics& a = war.Statistics().armies[k];
    thrown = std::accumulate(a.attackDice.begin(), a.attackDice.end(), thrown);
    thrown = std::accumulate(a.defenceDice.begin(), a.defenceDice.end(), thrown);
  }
  return thrown;
}

// Rounds noted so far belong to the earlier commitment and would fail against the new one, so they
// go.
void DiceCheck::Commit(std::string hash) {
  hash_ = std::move(hash);
  seen_.clear();
}

void DiceCheck::See(const War& followed) {
  const long long thrown = DiceThrown(followed);
  // The same round can arrive in several war states. Only a higher total is noted, so the indexes
  // in seen_ strictly rise, which the single forward pass in Check relies on.
  if (!seen_.empty() ? thrown <= seen_.back().index : thrown == 0) return;
  seen_.push_back({thrown, TurnOf(followed), followed.State().dice});
}

std::string DiceCheck::Check(const WorldTable& world, std::string_view bytes,
                             ComputerPlayers* computer) const {
  if (hash_.empty()) return "The dice cannot be checked: the host made no commitment to them.";
  WarRecord record;
  try {
    record = DecodeRecord(bytes);
  } catch (const DamagedWar&) {
    return "The dice cannot be checked: the host's record is damaged.";
  }
  if (DiceCommitment(record) != hash_)
    return "The dice do not match: the host's record is not the war it committed to.";
  // These steps must be looked at before the record is moved into the replay below.
  for (const RecordStep& step : record.steps) {
    if (!step.queued.empty()) return "The dice do not match: the host set chances by hand.";
    if (step.skipped != 0) return "The dice do not match: the host drew chances outside the war.";
  }
  std::size_t next = 0;
  try {
    WarReplay replay(world, std::move(record), "The host's record", computer);
    long long thrown = 0;
    // With rounds noted at 5 and 10, the replay steps until the total is 5, compares the faces,
    // then steps on to 10. A total that jumps from 5 to 12 has passed 10 without a match and
    // fails.
    while (next < seen_.size()) {
      const Seen& seen = seen_[next];
      if (thrown == seen.index) {
        if (replay.Played().State().dice != seen.dice)
          return rt::Tr("The dice do not match: die %1 (turn %2) was shown as %3, the commitment throws %4.",
                        {std::to_string(seen.index), std::to_string(seen.turn), Faces(seen.dice),
                         Faces(replay.Played().State().dice)});
        ++next;
        continue;
      }
      if (thrown > seen.index || !replay.Step())
        return rt::Tr("The dice do not match: die %1 (turn %2) was never thrown from the commitment.",
                      {std::to_string(seen.index), std::to_string(seen.turn)});
      thrown = DiceThrown(replay.Played());
    }
  } catch (const WarFileError&) {
    // Inside the loop next is below the size, so this holds only when no dice were noted and
    // setting up the replay failed; seen_[next] would then be out of range.
    if (next == seen_.size()) return "The dice do not match: the host's record cannot be played.";
    return rt::Tr(
        "The dice do not match: die %1 (turn %2) was never thrown: the host's record leaves the war "
        "before it.",
        {std::to_string(seen_[next].index), std::to_string(seen_[next].turn)});
  }
  return "The dice are checked: every die came from the host's commitment.";
}

}  // namespace kavlor::net
