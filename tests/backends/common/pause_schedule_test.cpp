#include "backends/common/pause_schedule.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

using std::chrono::milliseconds;
using Clock = PauseSchedule::Clock;

const Clock::time_point kStart = Clock::time_point{} + std::chrono::hours{1};

TEST(PauseSchedule, StepsOfOneAnimationKeepTheirOwnBeat) {
  // 91 one-tick steps of a slide, each with 3 ms of drawing after its pause:
  // the last still ends 1820 ms after the first began, the drawing absorbed.
  PauseSchedule schedule;
  Clock::time_point deadline = schedule.Deadline(kStart, 1);
  for (int step = 1; step < 91; ++step) deadline = schedule.Deadline(deadline + milliseconds{3}, 1);
  EXPECT_EQ(deadline - kStart, milliseconds{1820});
}

TEST(PauseSchedule, APauseAfterAGapOrWithoutPredecessorCountsFromNow) {
  struct Case {
    milliseconds sinceLastEnd;
    milliseconds expectedFromNow;
  };
  // The last pause, of 2 ticks, ended at kStart + 40 ms; the next is of 3 ticks.
  const Case cases[] = {
      {milliseconds{0}, milliseconds{60}},    // straight after: one animation
      {milliseconds{19}, milliseconds{41}},   // just inside a tick: still one
      {milliseconds{20}, milliseconds{60}},   // a tick of work: a new start
      {milliseconds{500}, milliseconds{60}},  // long after
  };
  for (const Case& c : cases) {
    PauseSchedule schedule;
    EXPECT_EQ(schedule.Deadline(kStart, 2), kStart + milliseconds{40});
    const Clock::time_point now = kStart + milliseconds{40} + c.sinceLastEnd;
    EXPECT_EQ(schedule.Deadline(now, 3) - now, c.expectedFromNow) << c.sinceLastEnd.count();
  }
}

TEST(PauseSchedule, AZeroTickPauseEndsAtOnce) {
  PauseSchedule schedule;
  EXPECT_EQ(schedule.Deadline(kStart, 0), kStart);
}

}  // namespace
}  // namespace platform
