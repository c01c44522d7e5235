/*
 * Keeps a millisecond clock that moves when told to and fires the timers attached to it. A timer
 * stores its own due time; the clock picks those whose time has come, sets the next due time and
 * runs the handler. Clock and Timer point at each other, so attaching, detaching and both
 * destructors keep the two sides in step.
 */
#include "runtime/base/clock.h"

#include <algorithm>
#include <chrono>
#include <ctime>

namespace rt {

Clock::~Clock() {
  // Timers that outlive the clock must forget it, or their destructors would call Detach on a dead
  // object.
  for (Timer* timer : timers_) timer->clock_ = nullptr;
}

void Clock::Attach(Timer* timer) {
  timers_.push_back(timer);
  ScheduleChanged();
}

void Clock::Detach(Timer* timer) {
  std::erase(timers_, timer);
  ScheduleChanged();
}

void Clock::ScheduleChanged() {
  if (onScheduleChanged) onScheduleChanged();
}

Timer* Clock::NextTimer(std::int64_t limit) const {
  Timer* next = nullptr;
  for (Timer* timer : timers_) {
    // A timer whose handler is running is passed over, so a handler that advances the clock does
    // not re-enter itself.
    if (!timer->Running() || timer->firing_ || timer->due_ > limit) continue;
    if (!next || timer->due_ < next->due_) next = timer;
  }
  return next;
}

void Clock::Fire(Timer* timer) {
  // Set before the handler runs, so a handler that restarts the timer or changes its interval has
  // the last word.
  timer->due_ = now_ + timer->interval_;
  timer->firing_ = true;
  if (timer->onTimer) timer->onTimer();
  timer->firing_ = false;
}

void Clock::AdvanceTo(std::int64_t time) {
  while (Timer* timer = NextTimer(time)) {
    // After MoveTo a timer can be overdue; max keeps the clock from going back to its due time.
    now_ = std::max(now_, timer->due_);
    Fire(timer);
  }
  now_ = std::max(now_, time);
}

void Clock::CatchUp(std::int64_t time) {
  now_ = std::max(now_, time);
  // Collected first, because handlers may attach or detach timers. With an interval of 300 and a
  // jump from 0 to 1000, the timer fires once and is next due at 1300.
  std::vector<Timer*> due;
  for (Timer* timer : timers_)
    if (timer->Running() && timer->due_ <= now_) due.push_back(timer);
  std::stable_sort(due.begin(), due.end(), [](Timer* a, Timer* b) { return a->due_ < b->due_; });
  for (Timer* timer : due) {
    // An earlier handler may have stopped or restarted this one.
    if (std::find(timers_.begin(), timers_.end(), timer) == timers_.end()) continue;
    if (timer->Running() && !timer->firing_ && timer->due_ <= now_) Fire(timer);
  }
}

std::optional<std::int64_t> Clock::NextDue() const {
  std::optional<std::int64_t> next;
  for (Timer* timer : timers_)
    if (timer->Running() && (!next || timer->due_ < *next)) next = timer->due_;
  return next;
}

Timer::~Timer() {
  if (clock_) clock_->Detach(this);
}

void Timer::SetClock(Clock* clock) {
  // Setting the same clock again keeps the running countdown.
  if (clock_ == clock) return;
  if (clock_) clock_->Detach(this);
  clock_ = clock;
  if (clock_) {
    clock_->Attach(this);
    Restart();
  }
}

void Timer::SetEnabled(bool enabled) {
  enabled_ = enabled;
  Restart();
}

void Timer::SetInterval(int milliseconds) {
  interval_ = std::max(0, milliseconds);
  Restart();
}

std::optional<std::int64_t> Timer::Due() const {
  if (!Running()) return std::nullopt;
  return due_;
}

void Timer::Resume(bool enabled, int interval, std::int64_t dueIn) {
  enabled_ = enabled;
  interval_ = std::max(0, interval);
  if (!clock_) return;
  // With an interval of 300, a dueIn of 500 becomes 300 and -20 becomes 0.
  due_ = clock_->Now() + std::clamp<std::int64_t>(dueIn, 0, interval_);
  clock_->ScheduleChanged();
}

void Timer::Restart() {
  if (!clock_) return;
  due_ = clock_->Now() + interval_;
  clock_->ScheduleChanged();
}

namespace {
std::int64_t SteadyNanoseconds() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}
}  // namespace

Stopwatch::Stopwatch() : start_(SteadyNanoseconds()) {}

double Stopwatch::WallSeconds() const { return static_cast<double>(SteadyNanoseconds() - start_) / 1e9; }

double Stopwatch::CpuSeconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

}  // namespace rt
