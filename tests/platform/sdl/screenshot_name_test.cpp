/*
 * Checks that the screenshot name takes the lowest free number, filling gaps, with a set of names
 * standing in for the folder.
 */
#include "platform/sdl/screenshot_name.h"

#include <gtest/gtest.h>

#include <set>

namespace platform::sdl {
namespace {

TEST(NextScreenshotName, FirstFreeNumberNeverATakenOne) {
  std::set<std::string> taken;
  const auto isTaken = [&](const std::string& n) { return taken.count(n) > 0; };
  EXPECT_EQ(NextScreenshotName(isTaken), "gloambeast-0001.png");
  taken = {"gloambeast-0001.png", "gloambeast-0002.png"};
  EXPECT_EQ(NextScreenshotName(isTaken), "gloambeast-0003.png");
  taken = {"gloambeast-0001.png", "gloambeast-0003.png"};
  EXPECT_EQ(NextScreenshotName(isTaken), "gloambeast-0002.png");
  // With each name taken the search must give up, not run on forever.
  EXPECT_EQ(NextScreenshotName([](const std::string&) { return true; }), std::nullopt);
}

}  // namespace
}  // namespace platform::sdl
