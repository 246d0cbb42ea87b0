#include "backends/common/present_pacing.h"

#include <gtest/gtest.h>

namespace platform::sdl {
namespace {

using std::chrono::milliseconds;

TEST(RefreshInterval, FromTheDisplayOrSixtyHertz) {
  EXPECT_EQ(RefreshInterval(60), RefreshInterval(0));
  EXPECT_EQ(RefreshInterval(-1), RefreshInterval(0));
  EXPECT_EQ(std::chrono::duration_cast<std::chrono::microseconds>(RefreshInterval(0)).count(),
            16666);
  EXPECT_EQ(std::chrono::duration_cast<std::chrono::microseconds>(RefreshInterval(144)).count(),
            6944);
}

TEST(PresentDue, OnlyChangesAndAtMostOncePerRefresh) {
  const SteadyClock::time_point last{milliseconds{1000}};
  const auto interval = RefreshInterval(60);
  EXPECT_FALSE(PresentDue(false, last + milliseconds{500}, last, interval));
  EXPECT_FALSE(PresentDue(true, last, last, interval));
  EXPECT_FALSE(PresentDue(true, last + milliseconds{16}, last, interval));
  EXPECT_TRUE(PresentDue(true, last + milliseconds{17}, last, interval));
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
  EXPECT_EQ(UntilPresentDue(true, last, last, interval, milliseconds{3}), milliseconds{3});
}

}  // namespace
}  // namespace platform::sdl
