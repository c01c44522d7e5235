#pragma once
// The record of a war: how it began and everything that happened to it since,
// so that it can be played again to any moment.
//
// A war is the same war every time from the same beginning and the same
// steps: the beginning is the war as it was declared (a whole war file of its
// own, the generator's state in it), and the steps are what came from outside
// the rules, in order: the players' commands, the option changes, the seats
// handed to the computer, and the ticks of the two timers (which pace the
// deal, the automatic battles and the computer players). Each step notes the
// numbers it drew from the generator, and those drawn between steps by
// whoever else uses it (a painting), so that a replay draws in step and
// knows at once when it has left the war that was played.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/rules/tables.h"
#include "game/war/command.h"

namespace kavlor {

enum class StepKind : std::uint8_t {
  // 0 to 8: the commands, as CommandKind numbers them.
  Timer1 = 16,
  Timer2 = 17,
  Option = 18,    // argument: the option (WarOption) times 2, plus 1 when on
  HandOver = 19,  // argument: the army times 8, plus the computer's strength
};

enum class WarOption : std::uint8_t { OptimiseDefence, FastWar, FastDice, BorderShowsColor };

constexpr StepKind StepOf(CommandKind kind) { return static_cast<StepKind>(kind); }
constexpr bool IsCommandStep(StepKind kind) { return static_cast<std::uint8_t>(kind) <= 8; }
constexpr bool IsTick(StepKind kind) { return kind == StepKind::Timer1 || kind == StepKind::Timer2; }

struct RecordStep {
  StepKind kind = StepKind::Timer1;
  std::int32_t argument = 0;
  std::uint32_t repeat = 1;    // ticks of one timer in a row are one step
  std::uint32_t skipped = 0;   // numbers the generator made for others since the step before
  std::uint32_t drawn = 0;     // numbers the generator made during the step
  std::vector<double> queued;  // queued values the step took, first first
  bool operator==(const RecordStep&) const = default;
};

struct WarRecord {
  bool kept = false;      // false: the war's beginning is not known, and it cannot be replayed
  std::string beginning;  // the war as declared, as a war file without a record
  std::vector<RecordStep> steps;
  std::uint64_t generatedMark = 0;  // the generator's count at the end of the last step (not kept)

  void Clear() { *this = {}; }
  // Starts the record of a war declared now.
  void Begin(std::string declared, std::uint64_t generated);
  bool operator==(const WarRecord& other) const {
    return kept == other.kept && beginning == other.beginning && steps == other.steps;
  }
};

// The steps as the war file keeps them: a tag byte and what it flags, the
// numbers in 7-bit groups. DecodeSteps throws DamagedWar (war_file_check.h)
// for anything no war could have recorded.
std::string EncodeSteps(const std::vector<RecordStep>& steps);
std::vector<RecordStep> DecodeSteps(std::string_view bytes, std::size_t count);
// A record on its own, as a host sends it: the beginning and the steps after
// their lengths. DecodeRecord throws DamagedWar; the beginning is read when
// it is replayed.
std::string EncodeRecord(const WarRecord& record);
WarRecord DecodeRecord(std::string_view bytes);

// More steps than any war file holds; the reader refuses more.
inline constexpr std::size_t kMostSteps = 50000000;

}  // namespace kavlor
