/*
 * Checks that a click has the length its sample rate asks for, starts loud, swings both ways and
 * has nearly died away by its last quarter.
 */
#include "backends/common/click_sound.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace platform {
namespace {

int PeakOf(const std::vector<std::int16_t>& s, std::size_t from, std::size_t to) {
  int peak = 0;
  // Widened to int first, because the size of -32768 does not fit sixteen bits.
  for (std::size_t i = from; i < to; ++i) peak = std::max(peak, std::abs(int{s[i]}));
  return peak;
}

TEST(ClickSamples, AFewMillisecondsDyingAway) {
  for (const int rate : {22050, 44100, 48000}) {
    const auto s = ClickSamples(rate);
    ASSERT_EQ(s.size(), static_cast<std::size_t>(rate * kClickMilliseconds / 1000)) << rate;
    const std::size_t q = s.size() / 4;
    EXPECT_GT(PeakOf(s, 0, q), 8000) << rate;
    EXPECT_LT(PeakOf(s, 3 * q, s.size()), PeakOf(s, 0, q) / 8) << rate;
    EXPECT_TRUE(std::any_of(s.begin(), s.begin() + q, [](auto v) { return v < 0; }))
        << "a wave, not a push of the cone one way";
  }
  // A rate of zero or below gives no samples.
  EXPECT_TRUE(ClickSamples(0).empty());
  EXPECT_TRUE(ClickSamples(-44100).empty());
}

}  // namespace
}  // namespace platform
