/*
 * Checks that NextScreenshotName turns a local time into a file name, steps past names the
 * caller's predicate reports as taken, and keeps text order equal to time order.
 */
#include "backends/desktop/screenshot_name.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

namespace platform::sdl {
namespace {

TEST(NextScreenshotName, TheTimeToTheMillisecondNeverATakenName) {
  std::set<std::string> taken;
  const auto isTaken = [&](const std::string& n) { return taken.count(n) > 0; };
  const LocalTime time{2026, 1, 2, 3, 4, 5, 60};
  EXPECT_EQ(NextScreenshotName(time, isTaken), "gloambeast-2026-01-02-030405-060.png");
  // With 060 and 061 taken, the millisecond field counts on to 062.
  taken = {"gloambeast-2026-01-02-030405-060.png", "gloambeast-2026-01-02-030405-061.png"};
  EXPECT_EQ(NextScreenshotName(time, isTaken), "gloambeast-2026-01-02-030405-062.png");
  // When every name is taken the search still ends, with no name.
  EXPECT_EQ(NextScreenshotName(time, [](const std::string&) { return true; }), std::nullopt);
}

TEST(NextScreenshotName, NamesSortByTime) {
  const auto none = [](const std::string&) { return false; };
  // The steps from 9 to 10 need zero padding: as plain text, "10" sorts before "9".
  const std::vector<LocalTime> times = {{2026, 9, 30, 23, 59, 59, 999}, {2026, 10, 1, 0, 0, 0, 0},
                                        {2026, 10, 1, 0, 0, 0, 5},      {2026, 10, 1, 9, 0, 0, 0},
                                        {2026, 10, 1, 10, 0, 0, 0},     {2027, 1, 1, 0, 0, 0, 0}};
  std::vector<std::string> names;
  for (const LocalTime& t : times) names.push_back(*NextScreenshotName(t, none));
  EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
}

}  // namespace
}  // namespace platform::sdl
