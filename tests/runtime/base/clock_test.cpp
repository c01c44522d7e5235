/*
 * Moves a clock by hand and checks which timer handlers run, and when. A test sets an interval,
 * enables the timer and calls Advance, which runs each tick at its own due time, or CatchUp, which
 * jumps. The handlers log or count what fired.
 */
#include "runtime/base/clock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rt {
namespace {

// The handler keeps references to this log, the timer and the clock, so all three must outlive the
// last Advance.
struct Ticks {
  std::vector<std::string> log;
  void Watch(Timer& timer, Clock& clock) {
    timer.onTimer = [this, &timer, &clock] { log.push_back(timer.name + "@" + std::to_string(clock.Now())); };
  }
};

TEST(ClockTest, FiresTimersInTimeOrderWithTiesToTheFirstDeclared) {
  Clock clock;
  Timer fast(clock), slow(clock);
  fast.name = "fast";
  slow.name = "slow";
  Ticks ticks;
  ticks.Watch(fast, clock);
  ticks.Watch(slow, clock);
  fast.SetInterval(300);
  fast.SetEnabled(true);
  slow.SetInterval(1000);
  slow.SetEnabled(true);

  // Both timers are due at 3000, and fast goes first because it was constructed first.
  clock.Advance(3000);

  EXPECT_EQ(ticks.log, (std::vector<std::string>{"fast@300", "fast@600", "fast@900", "slow@1000", "fast@1200",
                                                 "fast@1500", "fast@1800", "slow@2000", "fast@2100",
                                                 "fast@2400", "fast@2700", "fast@3000", "slow@3000"}));
  EXPECT_EQ(clock.Now(), 3000);
}

TEST(ClockTest, DisabledTimerStopsAndResettingRestartsTheCountdown) {
  Clock clock;
  Timer timer(clock);
  timer.name = "t";
  Ticks ticks;
  ticks.Watch(timer, clock);
  timer.SetInterval(100);
  timer.SetEnabled(true);
  clock.Advance(250);  // ticks at 100 and 200
  timer.SetEnabled(false);
  clock.Advance(1000);
  EXPECT_EQ(ticks.log.size(), 2u);

  timer.SetEnabled(true);  // at 1250: next tick 1350
  clock.Advance(90);
  // Setting the same interval still restarts the countdown, or a tick would come at 1350.
  timer.SetInterval(100);  // at 1340: starts afresh, next tick 1440
  clock.Advance(100);
  EXPECT_EQ(ticks.log.back(), "t@1440");
  EXPECT_EQ(ticks.log.size(), 3u);
}

TEST(ClockTest, HandlerThatStopsItsTimerOrStartsAnotherIsHonoured) {
  Clock clock;
  Timer first(clock), second(clock);
  first.name = "first";
  second.name = "second";
  Ticks ticks;
  ticks.Watch(second, clock);
  first.onTimer = [&] {
    ticks.log.push_back("first@" + std::to_string(clock.Now()));
    first.SetEnabled(false);
    second.SetInterval(50);
    second.SetEnabled(true);
  };
  first.SetInterval(2000);
  first.SetEnabled(true);
  // second is started at 2000 inside this same Advance, so its ticks at 2050 and 2100 still fall
  // within 2120.
  clock.Advance(2120);
  EXPECT_EQ(ticks.log, (std::vector<std::string>{"first@2000", "second@2050", "second@2100"}));
  EXPECT_FALSE(clock.NextDue() == std::nullopt);
}

TEST(ClockTest, IntervalZeroNeverFiresAndCatchUpFiresOverdueTimersOnce) {
  Clock clock;
  Timer idle(clock), busy(clock);
  int idleTicks = 0, busyTicks = 0;
  idle.onTimer = [&] { ++idleTicks; };
  busy.onTimer = [&] { ++busyTicks; };
  idle.SetEnabled(true);
  busy.SetInterval(10);
  busy.SetEnabled(true);
  // A hundred intervals of 10 fit into 1000, yet busy fires once and its next tick counts from
  // 1000.
  clock.CatchUp(1000);
  EXPECT_EQ(idleTicks, 0);
  EXPECT_EQ(busyTicks, 1);
  EXPECT_EQ(clock.NextDue(), 1010);
}

}  // namespace
}  // namespace rt
