#pragma once
// Time for the programs: a clock in milliseconds and the timers it fires.
//
// The clock never reads the wall clock itself. Tests and headless runs move it
// by hand (AdvanceTo fires every due timer in time order); in a window a Qt
// timer moves it along with real time (CatchUp).

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace rt {

class Timer;

class Clock {
 public:
  Clock() = default;
  Clock(const Clock&) = delete;
  Clock& operator=(const Clock&) = delete;
  ~Clock();

  std::int64_t Now() const { return now_; }

  // Moves the clock to `time`, firing every tick due on the way in time order;
  // each tick sees Now() at its due time. A timer of 300 ms fires ten times over
  // 3000 ms. Ties go to the timer declared first.
  void AdvanceTo(std::int64_t time);
  void Advance(std::int64_t milliseconds) { AdvanceTo(now_ + milliseconds); }

  // Moves the clock to `time` and fires each overdue timer once, as a message
  // loop does after a long handler: missed ticks are not made up.
  void CatchUp(std::int64_t time);

  // Moves the clock forward to `time` without firing anything; overdue timers
  // fire at the next CatchUp.
  void MoveTo(std::int64_t time) {
    if (time > now_) now_ = time;
  }

  // When the next tick is due, if any timer is running.
  std::optional<std::int64_t> NextDue() const;

  // Called whenever a timer starts, stops or changes its interval, so that a
  // driver can reschedule its wake-up.
  std::function<void()> onScheduleChanged;

 private:
  friend class Timer;
  void Attach(Timer* timer);
  void Detach(Timer* timer);
  void ScheduleChanged();
  Timer* NextTimer(std::int64_t limit) const;
  void Fire(Timer* timer);

  std::int64_t now_ = 0;
  std::vector<Timer*> timers_;
};

// A form's timer. Setting Enabled or Interval starts the countdown afresh; an
// interval of 0 never fires.
class Timer {
 public:
  Timer() = default;
  explicit Timer(Clock& clock) { SetClock(&clock); }
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;
  ~Timer();

  void SetClock(Clock* clock);

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  int Interval() const { return interval_; }
  void SetInterval(int milliseconds);

  bool Running() const { return clock_ && enabled_ && interval_ > 0; }
  std::optional<std::int64_t> Due() const;
  // Takes up a countdown kept earlier: enabled or not, its interval, and (when
  // running) its next tick `dueIn` milliseconds from now, 0 to the interval.
  void Resume(bool enabled, int interval, std::int64_t dueIn);

  std::string name;
  std::function<void()> onTimer;

 private:
  friend class Clock;
  void Restart();

  Clock* clock_ = nullptr;
  bool enabled_ = false;
  int interval_ = 0;
  std::int64_t due_ = 0;
  bool firing_ = false;  // a tick never re-enters its own handler
};

// Real time and processor time, for reports of how long a run took (an
// autoplay's speed), never for what a program does: that goes by its Clock.
class Stopwatch {
 public:
  Stopwatch();
  double WallSeconds() const;  // since the stopwatch was made
  static double CpuSeconds();  // of the whole process so far

 private:
  std::int64_t start_;  // nanoseconds of a steady clock
};

}  // namespace rt
