// The record's steps in the war file's bytes, and what the reader lets through.

#include "game/war/war_record.h"

#include <algorithm>
#include <cstring>

#include "game/war/commands.h"
#include "game/war/war_file_check.h"

#include "runtime/forbidden.h"

namespace kavlor {

namespace {

// Turns a war's steps into compact bytes and back, and records those steps while the war runs. A
// Happening wraps each step: its constructor notes the generator's count and the queued values,
// its destructor works out what the step used and merges it into the last step or appends it.
// EncodeSteps and DecodeSteps must agree on the tag byte and on the order of the fields after it.
// The decoder throws DamagedWar on a kind, argument or count outside its limits. The tag holds the
// kind in its low five bits and three flags above them.
constexpr std::uint8_t kHasDrawn = 0x20, kHasRepeat = 0x40, kHasOthers = 0x80, kKindBits = 0x1F;
// Far more of anything than one step of a war makes.
constexpr std::uint64_t kMostInStep = 1u << 30;
constexpr std::size_t kMostQueuedInStep = 100000;

// Writes the lowest seven bits first, with the high bit set on each byte but the last: 300 becomes
// AC 02.
void PutNumber(std::string& out, std::uint64_t n) {
  while (n >= 0x80) {
    out += static_cast<char>(0x80 | (n & 0x7F));
    n >>= 7;
  }
  out += static_cast<char>(n);
}

// A command's number keeps its sign in the lowest bit, so small negative ones stay short.
std::uint32_t Zigzag(std::int32_t n) {
  return (static_cast<std::uint32_t>(n) << 1) ^ static_cast<std::uint32_t>(n >> 31);
}
// Undoes Zigzag: 3 halves to 1, and the set low bit flips all the bits, giving -2.
std::int32_t Unzigzag(std::uint32_t z) { return static_cast<std::int32_t>((z >> 1) ^ (0u - (z & 1))); }

// Decides whether an argument is written at all. Writer and reader both ask it, so a different
// answer for a kind would shift every byte after that step.
bool HasArgument(StepKind kind) {
  return IsCommandStep(kind) ? !RowOf(static_cast<CommandKind>(kind)).field.empty() : !IsTick(kind);
}

class StepReader {
 public:
  explicit StepReader(std::string_view bytes) : bytes_(bytes) {}
  std::uint8_t Byte() {
    if (at_ == bytes_.size()) throw DamagedWar("the record ends early");
    return static_cast<std::uint8_t>(bytes_[at_++]);
  }
  // Reads what PutNumber wrote. Six groups at most are taken, enough for any 32-bit value, so a
  // run of continuation bytes cannot push the shift past the width of n.
  std::uint64_t Number(std::uint64_t most) {
    std::uint64_t n = 0;
    for (int shift = 0;; shift += 7) {
      if (shift > 35) throw DamagedWar("a number of the record is too long");
      const std::uint8_t b = Byte();
      n |= static_cast<std::uint64_t>(b & 0x7F) << shift;
      if (!(b & 0x80)) break;
    }
    if (n > most) throw DamagedWar("a number of the record is out of range");
    return n;
  }
  double Value() {
    if (bytes_.size() - at_ < sizeof(double)) throw DamagedWar("the record ends early");
    double r = 0;
    std::memcpy(&r, bytes_.data() + at_, sizeof r);
    at_ += sizeof r;
    // Written as a negated range so that a NaN, which fails both comparisons, is refused too.
    if (!(r >= 0.0 && r < 1.0)) throw DamagedWar("a queued value of the record is outside [0, 1)");
    return r;
  }
  bool AtEnd() const { return at_ == bytes_.size(); }

 private:
  std::string_view bytes_;
  std::size_t at_ = 0;
};

// Whether the rules can play `argument` with a step of `kind`.
bool Playable(StepKind kind, std::int64_t argument) {
  if (IsCommandStep(kind)) {
    const CommandRow& row = RowOf(static_cast<CommandKind>(kind));
    if (row.field.empty()) return argument == 0;
    return argument >= row.least && argument <= row.most && (!row.takes || row.takes(argument));
  }
  switch (kind) {
    case StepKind::Option:
      return argument >= 0 && argument < 8;
    case StepKind::HandOver: {
      // 26, for example, splits into army 3 and strength 2. A negative argument is refused by the
      // test below.
      const std::int64_t army = argument / 8, strength = argument % 8;
      return argument >= 0 && army >= 1 && army <= kArmies &&
             (strength == kSmartComputer || strength == kExpertComputer);
    }
    default:
      return argument == 0;
  }
}

}  // namespace

namespace {

void PutWord(std::string& out, std::size_t n) {
  const auto word = static_cast<std::uint32_t>(n);
  out.append(reinterpret_cast<const char*>(&word), sizeof word);
}

// Takes the word off the front of the caller's view, so the next read starts right after it.
std::size_t TakeWord(std::string_view& bytes) {
  std::uint32_t word = 0;
  if (bytes.size() < sizeof word) throw DamagedWar("the record ends early");
  std::memcpy(&word, bytes.data(), sizeof word);
  bytes.remove_prefix(sizeof word);
  return word;
}

}  // namespace

std::string EncodeRecord(const WarRecord& record) {
  std::string out;
  PutWord(out, record.beginning.size());
  out += record.beginning;
  PutWord(out, record.steps.size());
  return out + EncodeSteps(record.steps);
}

WarRecord DecodeRecord(std::string_view bytes) {
  WarRecord record;
  const std::size_t length = TakeWord(bytes);
  // Checked before the cut, since substr would quietly return a shorter beginning.
  if (length > bytes.size()) throw DamagedWar("the record ends early");
  record.beginning = bytes.substr(0, length);
  bytes.remove_prefix(length);
  const std::size_t count = TakeWord(bytes);
  record.steps = DecodeSteps(bytes, count);
  record.kept = true;
  return record;
}

void WarRecord::Begin(std::string declared, std::uint64_t generated) {
  kept = true;
  beginning = std::move(declared);
  steps.clear();
  // The first step's skipped numbers are counted from here.
  generatedMark = generated;
}

std::string EncodeSteps(const std::vector<RecordStep>& steps) {
  std::string out;
  out.reserve(steps.size() * 3);
  for (const RecordStep& step : steps) {
    const bool others = step.skipped != 0 || !step.queued.empty();
    // A plain step costs only this byte and its argument. 300 merged Timer1 ticks that drew
    // nothing take three bytes: 50 AC 02.
    out += static_cast<char>(static_cast<std::uint8_t>(step.kind) | (step.drawn ? kHasDrawn : 0) |
                             (step.repeat != 1 ? kHasRepeat : 0) | (others ? kHasOthers : 0));
    if (HasArgument(step.kind)) PutNumber(out, Zigzag(step.argument));
    if (step.repeat != 1) PutNumber(out, step.repeat);
    if (step.drawn) PutNumber(out, step.drawn);
    if (others) {
      PutNumber(out, step.skipped);
      PutNumber(out, step.queued.size());
      for (double r : step.queued) out.append(reinterpret_cast<const char*>(&r), sizeof r);
    }
  }
  return out;
}

std::vector<RecordStep> DecodeSteps(std::string_view bytes, std::size_t count) {
  // Every step takes at least its tag byte, so a larger count is false. Testing it first keeps a
  // damaged count from allocating a huge vector.
  if (count > kMostSteps || count > bytes.size()) throw DamagedWar("the record has more steps than bytes");
  std::vector<RecordStep> steps(count);
  StepReader in(bytes);
  for (RecordStep& step : steps) {
    const std::uint8_t tag = in.Byte();
    step.kind = static_cast<StepKind>(tag & kKindBits);
    const auto kind = static_cast<std::uint8_t>(step.kind);
    // Kinds 9 to 15 and, below, 20 to 31 fit in the tag but mean nothing. They must go before
    // HasArgument and Playable look at the kind.
    if (kind > 8 && kind < static_cast<std::uint8_t>(StepKind::Timer1))
      throw DamagedWar("a step of the record is of no kind the rules know");
    if (kind > static_cast<std::uint8_t>(StepKind::HandOver))
      throw DamagedWar("a step of the record is of no kind the rules know");
    std::int64_t argument = 0;
    if (HasArgument(step.kind)) {
      argument = Unzigzag(static_cast<std::uint32_t>(in.Number(0xFFFFFFFFull)));
    }
    if (!Playable(step.kind, argument)) throw DamagedWar("a step of the record is one the rules cannot play");
    step.argument = static_cast<std::int32_t>(argument);
    if (tag & kHasRepeat) {
      if (!IsTick(step.kind)) throw DamagedWar("a command of the record is repeated");
      step.repeat = static_cast<std::uint32_t>(in.Number(kMostInStep));
      // The writer leaves out a repeat of 1, so 0 or 1 here was not written by it. The flags below
      // are held to the same rule, which leaves each step one form.
      if (step.repeat < 2) throw DamagedWar("a repeat of the record is no repeat");
    }
    if (tag & kHasDrawn) {
      step.drawn = static_cast<std::uint32_t>(in.Number(kMostInStep));
      if (step.drawn == 0) throw DamagedWar("a step of the record drew nothing, yet says it did");
    }
    if (tag & kHasOthers) {
      step.skipped = static_cast<std::uint32_t>(in.Number(kMostInStep));
      step.queued.resize(in.Number(kMostQueuedInStep));
      for (double& r : step.queued) r = in.Value();
      if (step.skipped == 0 && step.queued.empty())
        throw DamagedWar("a step of the record is flagged for nothing");
    }
  }
  if (!in.AtEnd()) throw DamagedWar("the record goes on after its last step");
  return steps;
}

War::Happening::Happening(War& war, StepKind kind, std::int32_t argument)
    : war_(war), outer_(war.depth_++ == 0), kind_(kind), argument_(argument) {
  // A tick within another step (a message loop run by a box the step shows)
  // happens at no point a replay can reach.
  if (!outer_ && IsTick(kind)) war_.record_.Clear();
  // Only the outermost step is recorded; what happens inside it follows from it on replay. After
  // the Clear above, kept is false, so the enclosing step is not recorded either.
  if (!outer_ || !war_.record_.kept) return;
  generatedBefore_ = war_.random_.Generated();
  screenBefore_ = war_.screenDrawn_;
  if (war_.random_.Queued() != 0) queuedBefore_ = war_.random_.QueuedValues();
}

War::Happening::~Happening() {
  --war_.depth_;
  WarRecord& record = war_.record_;
  if (!outer_ || !record.kept) return;
  const std::uint64_t generated = war_.random_.Generated();
  RecordStep step;
  step.kind = kind_;
  step.argument = argument_;
  // With the mark at 100, a count of 103 at the start and 110 at the end, and 2 of those drawn for
  // the screen, skipped is 3 and drawn is 5.
  step.skipped = static_cast<std::uint32_t>(generatedBefore_ - record.generatedMark);
  step.drawn = static_cast<std::uint32_t>(generated - generatedBefore_ - (war_.screenDrawn_ - screenBefore_));
  // Values leave the queue from the front, so the drop in its length tells how many of the old
  // ones were taken. The min keeps a queue that grew during the step from wrapping below zero.
  const std::size_t taken = queuedBefore_.size() - std::min(queuedBefore_.size(), war_.random_.Queued());
  step.queued.assign(queuedBefore_.begin(), queuedBefore_.begin() + static_cast<std::ptrdiff_t>(taken));
  record.generatedMark = generated;
  // A tick joins the last step only if nothing was drawn between them and it took no queued value,
  // since a merged step has no place to note either. The bounds keep both totals within what
  // DecodeSteps accepts.
  if (RecordStep* last = record.steps.empty() ? nullptr : &record.steps.back();
      last && IsTick(kind_) && last->kind == kind_ && step.skipped == 0 && step.queued.empty() &&
      last->repeat < (1u << 30) && last->drawn + step.drawn < (1u << 30)) {
    ++last->repeat;
    last->drawn += step.drawn;
    return;
  }
  if (record.steps.size() >= kMostSteps) {
    // A record without its later steps could not be replayed to the present, so the whole of it is
    // dropped.
    record.Clear();
    return;
  }
  record.steps.push_back(std::move(step));
}

void War::Tick(StepKind timer) {
  // The copies for the comparison are made only when there is something to undo.
  const bool undoes = !undo_.empty();
  const Barrier before = undoes ? BarrierNow() : Barrier{};
  const auto unitsBefore = undoes ? units : decltype(units){};
  {
    // The inner block ends the step, and so records it, before the undo list is looked at and the
    // view is told.
    const Happening step(*this, timer);
    if (timer == StepKind::Timer1) {
      Timer1Tick();
    } else if (computer_) {
      computer_->Step(*this);
    }
  }
  // A tick that changed the war leaves nothing to take back.
  if (undoes && (BarrierNow() != before || units != unitsBefore)) {
    undo_.clear();
    view_->UndoChanged();
  }
}

}  // namespace kavlor
