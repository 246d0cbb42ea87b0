/*
 * Checks the timing rules for sending a changed picture to the display. PresentInterval turns a
 * refresh rate into the shortest time between two presents, PresentDue tells whether one may
 * happen now, and UntilPresentDue how long a wait may sleep first. The times are passed in, so no
 * test has to sleep.
 */
#include "backends/common/present_pacing.h"

#include <gtest/gtest.h>

namespace platform::sdl {
namespace {

using std::chrono::milliseconds;

TEST(PresentInterval, ARefreshOfTheDisplayOrSixtyHertzButNeverLessThanATick) {
  const struct {
    int hz;
    long long us;
  } cases[] = {{0, 20000}, {-1, 20000}, {60, 20000}, {144, 20000}, {50, 20000}, {30, 33333}};
  // At 60 Hz a refresh lasts about 16.7 ms and is raised to 20 ms, while 30 Hz is slower than that
  // and keeps its 33,333 us.
  for (const auto& c : cases) {
    EXPECT_EQ(std::chrono::duration_cast<std::chrono::microseconds>(PresentInterval(c.hz)).count(),
              c.us)
        << c.hz << " Hz";
  }
}

TEST(PresentDue, OnlyChangesAndAtMostOncePerTick) {
  const SteadyClock::time_point last{milliseconds{1000}};
  const auto interval = PresentInterval(60);
  EXPECT_FALSE(PresentDue(false, last + milliseconds{500}, last, interval));
  EXPECT_FALSE(PresentDue(true, last, last, interval));
  EXPECT_FALSE(PresentDue(true, last + milliseconds{19}, last, interval));
  EXPECT_TRUE(PresentDue(true, last + milliseconds{20}, last, interval));
  EXPECT_TRUE(PresentDue(true, last + milliseconds{5000}, last, interval));
}

TEST(UntilPresentDue, HowLongAWaitMaySleep) {
  const SteadyClock::time_point last{milliseconds{1000}};
  const auto interval = milliseconds{16};
  const auto span = milliseconds{40};
  EXPECT_EQ(UntilPresentDue(false, last, last, interval, span), span);
  EXPECT_EQ(UntilPresentDue(true, last + milliseconds{10}, last, interval, span), milliseconds{6});
  EXPECT_EQ(UntilPresentDue(true, last + milliseconds{30}, last, interval, span),
            SteadyClock::duration::zero());
  // Sixteen milliseconds remain, but the caller's span of 3 is the upper bound.
  EXPECT_EQ(UntilPresentDue(true, last, last, interval, milliseconds{3}), milliseconds{3});
}

}  // namespace
}  // namespace platform::sdl
