/*
 * Checks reading replay files, whose lines hold a time, x, y and buttons, with comments and blanks
 * between them. ParseReplay works on text alone and answers with either events or an error and its
 * line number. LoadReplayFile adds the file access and ends the program on failure, so its tests
 * use a fresh directory, the captured error stream and the exit code.
 */
#include "platform/replay/replay_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "test_support.h"

namespace platform {
namespace {

using platform_test::ExitCodeOf;
using platform_test::TempDir;
using platform_test::WriteText;

struct GoodCase {
  const char* name;
  std::string text;
  std::vector<ReplayEvent> events;
};

TEST(ParseReplay, AcceptsEventsCommentsAndBlankLines) {
  // Times may repeat but not fall, and equal ones keep their order in the file. The large time is
  // the highest 64-bit value; one more is refused as an overflow below.
  const GoodCase cases[] = {
      {"empty", "", {}},
      {"one event", "0 1 2 3\n", {{0, {1, 2, 3}}}},
      {"no final newline", "5 319 199 7", {{5, {319, 199, 7}}}},
      {"comments and blanks", "# start\n\n   \n10 5 6 1\n  # indented\n", {{10, {5, 6, 1}}}},
      {"trailing spaces and CR",
       "10 5 6 1  \r\n20 7 8 0\t\r\n",
       {{10, {5, 6, 1}}, {20, {7, 8, 0}}}},
      {"trailing comment",
       "10 271 100 1 # Operate\n11 271 100 0#release\n",
       {{10, {271, 100, 1}}, {11, {271, 100, 0}}}},
      {"equal times keep file order", "7 1 1 1\n7 2 2 0\n", {{7, {1, 1, 1}}, {7, {2, 2, 0}}}},
      {"tabs between fields", "3\t4\t5\t2\n", {{3, {4, 5, 2}}}},
      {"large time", "18446744073709551615 0 0 0\n", {{18446744073709551615u, {0, 0, 0}}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ReplayParse parsed = ParseReplay(c.text);
    // Lines are numbered from 1, which leaves 0 free to mean that there was no error.
    EXPECT_EQ(parsed.errorLine, 0u) << parsed.error;
    EXPECT_EQ(parsed.events, c.events);
  }
}

struct BadCase {
  const char* name;
  std::string text;
  std::uint64_t line;
};

TEST(ParseReplay, RejectsMalformedLinesNamingTheLine) {
  const BadCase cases[] = {
      {"time goes back", "10 0 0 0\n9 0 0 0\n", 2},
      {"x out of range", "0 320 0 0\n", 1},
      {"y out of range", "# c\n0 0 200 0\n", 2},
      {"buttons out of range", "0 0 0 8\n", 1},
      {"negative", "0 -1 0 0\n", 1},
      {"plus sign", "+1 0 0 0\n", 1},
      {"fraction", "1.5 0 0 0\n", 1},
      {"letters in a number", "1 2a 3 0\n", 1},
      {"hex", "0x10 0 0 0\n", 1},
      {"three fields", "\n1 2 3\n", 2},
      {"five fields", "1 2 3 0 4\n", 1},
      {"trailing word", "1 2 3 0 click\n", 1},
      {"time overflows", "18446744073709551616 0 0 0\n", 1},
      {"x overflows 16 bits", "0 65536 0 0\n", 1},
      {"comment cuts the fields", "1 2 # 3 0\n", 1},
      {"later line bad", "1 0 0 0\n2 0 0 0\n3 0 0\n", 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ReplayParse parsed = ParseReplay(c.text);
    EXPECT_EQ(parsed.errorLine, c.line);
    EXPECT_FALSE(parsed.error.empty());
    EXPECT_TRUE(parsed.events.empty());
  }
}

TEST(LoadReplayFile, MalformedFileEndsWith65NamingFileAndLine) {
  TempDir dir;
  const auto file = dir.Path() / "bad.replay";
  // The x of 400 stands on the third line, after a comment, so the report must say 3.
  WriteText(file, "0 0 0 0\n# fine\n5 400 0 0\n");
  testing::internal::CaptureStderr();
  EXPECT_EQ(ExitCodeOf([&] { LoadReplayFile(file); }), 65);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find(file.string() + ":3:"), std::string::npos) << err;
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
}

TEST(LoadReplayFile, UnreadableFileEndsWith66) {
  TempDir dir;
  // A directory is the second case: its path exists, but it cannot be read as a file, and it must
  // end the same way as a missing one.
  for (const auto& file : {dir.Path() / "missing.replay", dir.Path()}) {
    SCOPED_TRACE(file.string());
    testing::internal::CaptureStderr();
    EXPECT_EQ(ExitCodeOf([&] { LoadReplayFile(file); }), 66);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  }
}

TEST(LoadReplayFile, ReadsAGoodFile) {
  TempDir dir;
  const auto file = dir.Path() / "good.replay";
  WriteText(file, "# a click\n100 10 20 1\n101 10 20 0\n");
  EXPECT_EQ(LoadReplayFile(file),
            (std::vector<ReplayEvent>{{100, {10, 20, 1}}, {101, {10, 20, 0}}}));
}

}  // namespace
}  // namespace platform
