// Playing a war again from its record.

#include "game/war/replay.h"

#include "game/war/commands.h"

#include "runtime/base/translation.h"

#include "runtime/forbidden.h"

namespace kavlor {

namespace {

// Plays a recorded war again in war_, and checks as it goes that the record fits. PlayThrough runs
// the record once and keeps a saved war for each new turn, so that SeekTurn and ToEnd can jump
// instead of replaying from the beginning. StepOrThrow does the single steps; next_, ticks_ and
// drawnFrom_ tell where it stands, even inside a run of timer ticks. Refresh must follow a change
// of position, because a viewer limited to one army sees a separate copy of the war.
template <typename Part>
bool Same(const WarData& x, const WarData& y) {
  return static_cast<const Part&>(x) == static_cast<const Part&>(y);
}

bool SameTimer(const rt::Timer& a, const rt::Timer& b) {
  return a.Running() == b.Running() && a.Interval() == b.Interval();
}

// What the rules keep of a war, its timers running or not (a timer the record
// never started would tick on after it), without what their countdowns and
// its screen's past make of it. The generator stands where the war's does, so
// that both go on alike, until the victory picture's dots (the screen's
// chance) have moved it: from then on the war draws nothing.
bool SameWar(const War& a, const War& b) {
  const WarData& x = a.State();
  const WarData& y = b.State();
  for (int k = 1; k <= kArmies; ++k)
    if (x.armies[k].hand != y.armies[k].hand || x.armies[k].mission != y.armies[k].mission ||
        x.armies[k].kind != y.armies[k].kind)
      return false;
  return x.owner == y.owner && x.units == y.units && x.countryColor == y.countryColor &&
         Same<WarState>(x, y) && Same<DealState>(x, y) && Same<DiceState>(x, y) && Same<SupplyState>(x, y) &&
         Same<WarOptions>(x, y) && Same<CardState>(x, y) && Same<ComputerState>(x, y) &&
         a.Statistics() == b.Statistics() && SameTimer(a.Timer1(), b.Timer1()) &&
         SameTimer(a.Timer2(), b.Timer2()) &&
         (x.gameState == stFinished || a.RandomState().words == b.RandomState().words);
}

}  // namespace

// Opens the saved war beside the replayed one, with a clock and generator of its own so that
// neither disturbs the other. The record is played to its end and compared with the saved war
// before the replay returns to the beginning.
WarReplay::WarReplay(const WorldTable& world, std::string_view bytes, const std::string& name,
                     ComputerPlayers* computer, View* view)
    : name_(name), computer_(computer) {
  war_ = std::make_unique<War>(clock_, random_, view, computer);
  war_->Start(world);
  rt::Clock savedClock;
  rt::Random savedRandom;
  War saved(savedClock, savedRandom);
  saved.Start(world);
  OpenWar(saved, bytes, name);
  if (!saved.Record().kept)
    throw WarFileError(
        WarFileError::Kind::NoRecord,
        rt::Tr("%1 was kept without its record: the war in it can be played on, but not replayed.", {name}));
  record_ = saved.Record();
  PlayThrough();
  if (!SameWar(*war_, saved)) Diverged("the record ends elsewhere than the war");
  Restore({0, 0, 0, record_.beginning});
}

// There is no saved war to compare with here. Without `indexed` the record is not played through,
// and no turn starts are noted.
WarReplay::WarReplay(const WorldTable& world, WarRecord record, const std::string& name,
                     ComputerPlayers* computer, bool indexed)
    : name_(name), computer_(computer), record_(std::move(record)) {
  war_ = std::make_unique<War>(clock_, random_, nullptr, computer);
  war_->Start(world);
  if (indexed) PlayThrough();
  Restore({0, 0, 0, record_.beginning});
}

// Once through, noting where each turn begins.
void WarReplay::PlayThrough() {
  Restore({0, 0, 0, record_.beginning});
  int turn = Turn();
  while (!AtEnd()) {
    StepOrThrow();
    if (Turn() == turn) continue;
    turn = Turn();
    // The turn can change in the middle of a run of ticks, so the mark also holds the ticks done
    // and the numbers drawn so far in that run.
    turnStarts_.push_back({next_, ticks_, Drawn() - drawnFrom_, SaveWar(*war_, false)});
  }
}

WarReplay::~WarReplay() = default;

void WarReplay::Diverged(const char* what) const {
  throw WarFileError(WarFileError::Kind::Damaged,
                     rt::Tr("The record of %1 does not match its war at turn %2: it cannot be replayed.",
                            {name_, std::to_string(Turn())}),
                     what);
}

int WarReplay::Turn() const {
  const auto& board = war_->Statistics().board;
  return board.empty() ? 0 : board.back().turn;
}

// If the generator has drawn 100 numbers and the mark had 7 of its step behind it, drawnFrom_
// becomes 93, and the check at the end of the step still counts those 7.
void WarReplay::Restore(const Mark& mark) {
  OpenWar(*war_, mark.war, name_);
  next_ = mark.next;
  ticks_ = mark.ticks;
  // A run of ticks taken up half-way has drawn part of its numbers already.
  drawnFrom_ = Drawn() - mark.drawn;
  Refresh();
}

// Does one command or one timer tick. A step with repeat 3 takes three calls: the first two return
// early, and the third checks the numbers of the whole run and moves on.
void WarReplay::StepOrThrow() {
  const RecordStep& step = record_.steps[next_];
  // Only at the start of a step: a run taken up again must not skip or queue its numbers twice.
  // Skipped numbers go before drawnFrom_ is set, so they do not count as drawn by the step.
  if (ticks_ == 0) {
    for (std::uint32_t i = 0; i < step.skipped; ++i) random_.Next();
    for (double r : step.queued) random_.Queue(r);
    drawnFrom_ = Drawn();
  }
  if (IsTick(step.kind)) {
    const rt::Timer& timer = step.kind == StepKind::Timer1 ? war_->Timer1() : war_->Timer2();
    if (!timer.Running()) Diverged("a timer ticks that does not run");
    war_->Tick(step.kind);
    if (++ticks_ < step.repeat) return;
  } else if (IsCommandStep(step.kind)) {
    const Command command{static_cast<CommandKind>(step.kind), step.argument};
    if (!war_->Allows(command)) Diverged("a command is given that the war refuses");
    war_->Give(command);
  } else if (step.kind == StepKind::Option) {
    // The lowest bit is the switch and the rest the option: 5 means option 2, on.
    const bool on = (step.argument & 1) != 0;
    switch (static_cast<WarOption>(step.argument / 2)) {
      case WarOption::OptimiseDefence:
        war_->SetOptimiseDefence(on);
        break;
      case WarOption::FastWar:
        war_->SetFastWar(on);
        break;
      case WarOption::FastDice:
        war_->SetFastDice(on);
        break;
      case WarOption::BorderShowsColor:
        war_->SetBorderShowsColor(on);
        break;
    }
  } else {
    // Two numbers packed in one argument: 19 gives 2 and 3.
    war_->HandToComputer(static_cast<Int16>(step.argument / 8), static_cast<Int16>(step.argument % 8));
  }
  if (Drawn() - drawnFrom_ != step.drawn) Diverged("a step draws other numbers");
  ticks_ = 0;
  ++next_;
}

bool WarReplay::Step() {
  if (AtEnd()) return false;
  StepOrThrow();
  Refresh();
  return true;
}

// The screen copy is refreshed once at the end, not after each step.
void WarReplay::StepTurn() {
  const int turn = Turn();
  while (!AtEnd() && Turn() == turn) StepOrThrow();
  Refresh();
}

void WarReplay::SeekTurn(int turn) {
  if (turn <= 0) {
    Restore({0, 0, 0, record_.beginning});
  } else if (turn > Turns()) {
    ToEnd();
  } else {
    // Marks are stored from turn 1, so turn 3 is entry 2.
    Restore(turnStarts_[static_cast<std::size_t>(turn) - 1]);
  }
}

void WarReplay::ToEnd() {
  // Jumps to the last noted turn only when that lies ahead; from a later position it would be a
  // step back.
  if (!turnStarts_.empty() && next_ < turnStarts_.back().next) Restore(turnStarts_.back());
  while (!AtEnd()) StepOrThrow();
  Refresh();
}

void WarReplay::ShowOnlyTo(Int16 army) {
  shownTo_ = army;
  // The second war is made once, on first need, and kept for later changes of viewer; army 0 shows
  // the replayed war itself.
  if (army != 0 && !shown_) {
    shown_ = std::make_unique<War>(clock_, random_);
    shown_->Start(war_->State().world);
  }
  Refresh();
}

const War& WarReplay::Shown() const { return shownTo_ != 0 ? *shown_ : *war_; }

void WarReplay::Refresh() {
  if (shownTo_ == 0) return;
  // A copy, since war_ needs the hidden data to go on replaying.
  WarData seen = war_->State();
  HideScreenSecretsFrom(seen, shownTo_);
  shown_->TakeUp(seen, war_->Statistics());
}

// Saves the war as it stands, with a record that ends at this point. In a run of 40 ticks stopped
// after 15, the last step is kept with repeat 15 and only the numbers drawn so far, so that it can
// be replayed and checked in turn.
std::string WarReplay::SaveHere() {
  WarRecord here;
  here.kept = true;
  here.beginning = record_.beginning;
  here.steps.assign(record_.steps.begin(), record_.steps.begin() + static_cast<std::ptrdiff_t>(next_));
  if (ticks_ != 0) {
    RecordStep part = record_.steps[next_];
    part.repeat = ticks_;
    part.drawn = static_cast<std::uint32_t>(Drawn() - drawnFrom_);
    here.steps.push_back(std::move(part));
  }
  war_->SetRecord(std::move(here));
  std::string bytes = SaveWar(*war_);
  // The record is lent to war_ only for the saving; the replay goes on from record_.
  war_->SetRecord({});
  return bytes;
}

}  // namespace kavlor
