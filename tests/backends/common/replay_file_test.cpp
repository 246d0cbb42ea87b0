/*
 * Checks the replay reader from single lines of text up to whole files. ParseReplay takes a
 * complete text, while ReplayParser takes it in pieces through Feed and needs Finish at the end;
 * both give the events, or the first bad line with a reason and no events at all. ReplayInput then
 * decides when a replay has run out, and LoadReplayFile turns a failure into one line on standard
 * error and an exit code. Limits on events, bytes, line length and time keep endless or oversized
 * input from being read on and on.
 */
#include "backends/common/replay_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "text_files.h"

namespace platform {
namespace {

using gloamtest::ExitCodeOf;
using gloamtest::TempDir;
using gloamtest::WriteText;

struct GoodCase {
  const char* name;
  std::string text;
  ReplayEvents events;
};

// An event reads time, x, y, buttons. In the last case the byte-order mark stands in a literal of
// its own because a hex escape takes in every hex digit that follows, so \xBF followed by 1 would
// be read as a single number.
const GoodCase kGoodCases[] = {
    {"empty", "", {}},
    {"one event", "0 1 2 3\n", {{0, {1, 2, 3}}}},
    {"no final newline", "5 319 199 7", {{5, {319, 199, 7}}}},
    {"comments and blanks", "# start\n\n   \n10 5 6 1\n  # indented\n", {{10, {5, 6, 1}}}},
    {"trailing spaces and CR", "10 5 6 1  \r\n20 7 8 0\t\r\n", {{10, {5, 6, 1}}, {20, {7, 8, 0}}}},
    {"trailing comment",
     "10 271 100 1 # Operate\n11 271 100 0#release\n",
     {{10, {271, 100, 1}}, {11, {271, 100, 0}}}},
    {"equal times keep file order", "7 1 1 1\n7 2 2 0\n", {{7, {1, 1, 1}}, {7, {2, 2, 0}}}},
    {"tabs between fields", "3\t4\t5\t2\n", {{3, {4, 5, 2}}}},
    {"the longest time", "100000000 0 0 0\n", {{100000000, {0, 0, 0}}}},
    {"byte-order mark", "\xEF\xBB\xBF# saved by an editor\n1 2 3 0\n", {{1, {2, 3, 0}}}},
    {"byte-order mark before an event",
     "\xEF\xBB\xBF"
     "1 2 3 0\n",
     {{1, {2, 3, 0}}}},
};

TEST(ParseReplay, AcceptsEventsCommentsAndBlankLines) {
  for (const auto& c : kGoodCases) {
    SCOPED_TRACE(c.name);
    const ReplayParse parsed = ParseReplay(c.text);
    // Lines count from 1, which leaves 0 free to mean that there was no error.
    EXPECT_EQ(parsed.errorLine, 0u) << parsed.error;
    EXPECT_EQ(parsed.events, c.events);
  }
}

struct BadCase {
  const char* name;
  std::string text;
  std::uint64_t line;
  const char* says;  // part of the reason
};

// Several numbers are picked to catch a wrapped value: 65536 cut to 16 bits and
// 18446744073709551616 cut to 64 bits would both become 0 and pass as valid. A carriage return is
// accepted just before the newline but not inside a line. Comment and blank lines count, so the
// line given is the one an editor shows.
const BadCase kBadCases[] = {
    {"time goes back", "10 0 0 0\n9 0 0 0\n", 2, "time goes back"},
    {"x out of range", "0 320 0 0\n", 1, "x is not 0-319"},
    {"y out of range", "# c\n0 0 200 0\n", 2, "y is not 0-199"},
    {"buttons out of range", "0 0 0 8\n", 1, "buttons is not 0-7"},
    {"negative", "0 -1 0 0\n", 1, "x is not a whole number"},
    {"plus sign", "+1 0 0 0\n", 1, "time is not a whole number"},
    {"fraction", "1.5 0 0 0\n", 1, "time is not a whole number"},
    {"letters in a number", "1 2a 3 0\n", 1, "x is not a whole number"},
    {"hex", "0x10 0 0 0\n", 1, "time is not a whole number"},
    {"three fields", "\n1 2 3\n", 2, "only three numbers"},
    {"one field", "1\n", 1, "only one number"},
    {"five fields", "1 2 3 0 4\n", 1, "more than four numbers"},
    {"trailing word", "1 2 3 0 click\n", 1, "not a # comment"},
    {"time past the limit", "100000001 0 0 0\n", 1, "past 100000000 ms"},
    {"time at the top of 64 bits", "18446744073709551615 0 0 0\n", 1, "past 100000000 ms"},
    {"time overflows 64 bits", "18446744073709551616 0 0 0\n", 1, "past 100000000 ms"},
    {"x overflows 16 bits", "0 65536 0 0\n", 1, "x is not 0-319"},
    {"comment cuts the fields", "1 2 # 3 0\n", 1, "only two numbers"},
    {"later line bad", "1 0 0 0\n2 0 0 0\n3 0 0\n", 3, "only three numbers"},
    {"lone CR line ends", "10 5 6 1\r20 7 8 0\r", 1, "carriage return inside the line"},
    {"lone CR after a comment", "# made on an old machine\r10 5 6 1\r", 1, "carriage return"},
    {"byte-order mark after the first line",
     "1 2 3 0\n\xEF\xBB\xBF"
     "2 2 3 0\n",
     2, "time is not a whole number"},
    {"a line past the longest", "1 2 3 0 #" + std::string(4096, 'x') + "\n", 1,
     "a line longer than 4096 bytes"},
    {"no newline for ever", std::string(5000, '\0'), 1, "a line longer than 4096 bytes"},
};

TEST(ParseReplay, RejectsMalformedLinesNamingTheLineAndTheReason) {
  for (const auto& c : kBadCases) {
    SCOPED_TRACE(c.name);
    const ReplayParse parsed = ParseReplay(c.text);
    EXPECT_EQ(parsed.errorLine, c.line);
    EXPECT_NE(parsed.error.find(c.says), std::string::npos) << parsed.error;
    // Events read before the bad line are thrown away too, so half a replay can never be played by
    // mistake.
    EXPECT_TRUE(parsed.events.empty());
  }
}

// The file is read a piece at a time: wherever the pieces break, the
// result is the same as for the whole text.
TEST(ReplayParser, AnySplitOfTheTextGivesTheSameResult) {
  std::vector<std::string> texts;
  for (const auto& c : kGoodCases) texts.push_back(c.text);
  for (const auto& c : kBadCases) {
    // A text of n bytes has (n + 1)(n + 2) / 2 pairs of split points: about 20,000 for 199 bytes,
    // but over eight million for the cases with a line past 4096 bytes, so those are left out.
    if (c.text.size() < 200) texts.push_back(c.text);
  }
  for (const std::string& text : texts) {
    const ReplayParse whole = ParseReplay(text);
    // Both points run from 0 to the full length, so empty pieces are fed as well, and the cuts
    // fall inside numbers, between CR and LF and within the three bytes of a byte-order mark.
    for (std::size_t a = 0; a <= text.size(); ++a) {
      for (std::size_t b = a; b <= text.size(); ++b) {
        ReplayParser parser;
        const std::string_view view(text);
        parser.Feed(view.substr(0, a));
        parser.Feed(view.substr(a, b - a));
        parser.Feed(view.substr(b));
        // A last line without a newline is complete only now; "5 319 199 7" would otherwise lose
        // its event.
        const ReplayParse split = parser.Finish();
        ASSERT_EQ(split.errorLine, whole.errorLine) << text << " split at " << a << ", " << b;
        ASSERT_EQ(split.error, whole.error);
        ASSERT_EQ(split.events, whole.events);
      }
    }
  }
}

TEST(ReplayParser, RefusesAReplayPastItsLimits) {
  struct LimitCase {
    const char* name;
    ReplayLimits limits;
    std::string text;
    std::uint64_t line;  // 0: within the limits
    const char* says;
  };
  // Each limit is tried at its exact value and just past it. "1 0 0 0" is 7 bytes, so the newline
  // does not count towards the line's length, but it does count towards the total: two such lines
  // make 16. Comments do not count as events.
  const LimitCase cases[] = {
      {"events: at the limit", {.events = 2}, "1 0 0 0\n# c\n2 0 0 0\n", 0, ""},
      {"events: one more", {.events = 2}, "1 0 0 0\n2 0 0 0\n3 0 0 0\n", 3, "more than 2 events"},
      {"bytes: at the limit", {.bytes = 16}, "1 0 0 0\n2 0 0 0\n", 0, ""},
      {"bytes: one more", {.bytes = 16}, "1 0 0 0\n2 0 0 0\n\n", 3, "past 16 bytes"},
      {"bytes: inside a line", {.bytes = 12}, "1 0 0 0\n2 0 0 0\n", 2, "past 12 bytes"},
      {"line: at the limit", {.lineBytes = 7}, "1 0 0 0\n", 0, ""},
      {"line: one more", {.lineBytes = 7}, "1 0 0 0\n10 0 0 0\n", 2, "longer than 7 bytes"},
      {"line: the last, unended", {.lineBytes = 7}, "10 0 0 0", 1, "longer than 7 bytes"},
      {"time: at the limit", {.ms = 99}, "99 0 0 0\n", 0, ""},
      {"time: one more", {.ms = 99}, "100 0 0 0\n", 1, "past 99 ms"},
  };
  for (const LimitCase& c : cases) {
    SCOPED_TRACE(c.name);
    const ReplayParse parsed = ParseReplay(c.text, c.limits);
    EXPECT_EQ(parsed.errorLine, c.line) << parsed.error;
    EXPECT_NE(parsed.error.find(c.says), std::string::npos) << parsed.error;
    if (c.line != 0) {
      EXPECT_TRUE(parsed.events.empty());
    }
  }
}

// A replay whose last event is late must not wrap the sum round and run out
// at once (or never).
TEST(ReplayInput, RunsOutTheGraceAfterTheLastEventWithoutWrapping) {
  constexpr std::uint64_t kTop = std::numeric_limits<std::uint64_t>::max();
  struct RunOutCase {
    std::uint64_t last, clock;
    bool ranOut;
  };
  // In the second row the sum of last event and grace is exactly the top value and still fits. In
  // the last row a plain sum would wrap to kReplayGraceMs - 1, and the clock at the top would seem
  // to be far past it. The first row shows that the replay has not yet run out at the very end of
  // the grace.
  const RunOutCase cases[] = {
      {kMaxReplayMs, kMaxReplayMs + kReplayGraceMs, false},
      {kTop - kReplayGraceMs, kTop, false},
      {kTop - 1, 5, false},
      {kTop, kTop, false},
  };
  for (const RunOutCase& c : cases) {
    SCOPED_TRACE(c.last);
    EXPECT_EQ(ReplayInput(ReplayEvents{{c.last, {}}}).RanOut(c.clock), c.ranOut) << c.clock;
  }
}

TEST(LoadReplayFile, MalformedFileEndsWith65NamingFileAndLine) {
  TempDir dir;
  const auto file = dir.Path() / "bad.replay";
  WriteText(file, "0 0 0 0\n# fine\n5 400 0 0\n");
  for (const auto& [path, where] :
       {std::pair{file, file.string() + ":3: x is not 0-319"},
        std::pair{std::filesystem::path("/dev/zero"), std::string("/dev/zero:1: a line longer")}}) {
    SCOPED_TRACE(path.string());
    testing::internal::CaptureStderr();
    EXPECT_EQ(ExitCodeOf([&] { LoadReplayFile(path); }), 65);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find(where), std::string::npos) << err;
    // One newline means one message on one line.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  }
}

TEST(LoadReplayFile, UnreadableFileEndsWith66) {
  TempDir dir;
  // The second path is the directory itself. On POSIX systems it can be opened for reading and
  // fails only when it is read, so both steps have to be checked for errors.
  for (const auto& file : {dir.Path() / "missing.replay", dir.Path()}) {
    SCOPED_TRACE(file.string());
    testing::internal::CaptureStderr();
    EXPECT_EQ(ExitCodeOf([&] { LoadReplayFile(file); }), 66);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  }
}

TEST(LoadReplayFile, ReadsAGoodFileLongerThanOneReadingPiece) {
  TempDir dir;
  const auto file = dir.Path() / "good.replay";
  std::string text = "# a click\n";
  ReplayEvents expected;
  // The times rise by one and i % 320 keeps x on the screen, so every line is valid. The text
  // comes to roughly 280,000 bytes.
  for (std::uint16_t i = 0; i < 20000; ++i) {
    const ReplayEvent event{i, {static_cast<std::uint16_t>(i % 320), 20, 1}};
    text += std::to_string(event.ms) + ' ' + std::to_string(event.state.x) + " 20 1\n";
    expected.push_back(event);
  }
  WriteText(file, text);
  // Makes sure the text is still longer than 64 KB if its lines are ever shortened; a short file
  // would not test how the pieces are joined.
  EXPECT_GT(text.size(), 64u * 1024);
  EXPECT_EQ(LoadReplayFile(file), expected);
}

}  // namespace
}  // namespace platform
