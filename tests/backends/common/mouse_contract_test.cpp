/*
 * Checks the mouse as the game sees it, and the clock that moves only when the game queries the
 * mouse or pauses. A query answers from a replay, from a kept game being resumed or from the real
 * device, then adds one millisecond; a pause adds twenty a tick. Since time depends on nothing
 * else, a recording of stamped changes is enough to repeat a game exactly. The later tests prove
 * this by running one script live, replayed and resumed, and comparing the answers.
 */
#include "backends/common/mouse_contract.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "backends/common/recorder.h"
#include "backends/common/replay_file.h"
#include "text_files.h"

namespace platform {
namespace {

using gloamtest::ExitCodeOf;
using gloamtest::ReadText;
using gloamtest::TempDir;

MouseContract Replaying(ReplayEvents events) {
  return MouseContract(ReplayInput(std::move(events)), nullptr);
}

TEST(MouseContract, EachQueryAppliesEventsDueThenAddsOneMillisecond) {
  MouseContract mouse = Replaying({{0, {1, 1, 0}}, {2, {2, 2, 1}}, {2, {3, 3, 0}}, {4, {4, 4, 4}}});
  // Unlike any event, so an answer taken from the device during a replay would show at once.
  const MouseState real{99, 99, 7};
  // Clock 0, 1: the first event; 2, 3: both events stamped 2, in file order.
  const std::vector<MouseState> expected = {{1, 1, 0}, {1, 1, 0}, {3, 3, 0},
                                            {3, 3, 0}, {4, 4, 4}, {4, 4, 4}};
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(i);
    // Read before the query, because the query itself moves the clock on.
    EXPECT_EQ(mouse.Clock().Now(), i);
    EXPECT_EQ(mouse.Query(real), expected[i]);
  }
  EXPECT_EQ(mouse.Clock().Now(), expected.size());
}

TEST(MouseContract, StateIsZeroBeforeTheFirstEvent) {
  MouseContract mouse = Replaying({{3, {10, 20, 1}}});
  // These queries run at clocks 0, 1 and 2; the event stamped 3 is first due at the fourth.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(mouse.Query({5, 5, 5}), (MouseState{0, 0, 0}));
  EXPECT_EQ(mouse.Query({5, 5, 5}), (MouseState{10, 20, 1}));
}

TEST(MouseContract, PauseAddsTwentyMillisecondsATickAndAppliesNothing) {
  // After the two-tick pause the clock is 40, so the events at 10 and 39 are both due and only the
  // later one is seen. That query moves the clock to 41, just in time for the third.
  MouseContract mouse = Replaying({{10, {1, 2, 1}}, {39, {3, 4, 0}}, {41, {5, 6, 0}}});
  mouse.Pause(0);
  EXPECT_EQ(mouse.Clock().Now(), 0u);
  mouse.Pause(2);
  EXPECT_EQ(mouse.Clock().Now(), 40u);
  // A click made entirely within the pause is never seen.
  EXPECT_EQ(mouse.Query({}), (MouseState{3, 4, 0}));
  EXPECT_EQ(mouse.Query({}), (MouseState{5, 6, 0}));
  mouse.Pause(65535);
  // The largest pause a sixteen-bit tick count can ask for; the two queries before it account for
  // the 42.
  EXPECT_EQ(mouse.Clock().Now(), 42u + 65535u * 20u);
}

TEST(MouseContract, WithoutReplayAnswersTheRealDevice) {
  MouseContract mouse(std::nullopt, nullptr);
  EXPECT_FALSE(mouse.Replaying());
  EXPECT_EQ(mouse.Query({319, 199, 3}), (MouseState{319, 199, 3}));
  // 50000 ticks are 1000000 ms, far past the 60000 at which even an empty replay would have run
  // out.
  mouse.Pause(1000000 / 20);  // never runs out without a replay
  EXPECT_FALSE(mouse.ReplayRanOut());
}

TEST(MouseContract, ReplayRunsOutOnlyPastSixtySecondsAfterTheLastEvent) {
  struct Case {
    const char* name;
    ReplayEvents events;
    std::uint64_t limit;
  };
  const Case cases[] = {
      {"no events", {}, 60000},
      {"last event at 1000", {{0, {0, 0, 0}}, {1000, {1, 1, 1}}}, 61000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MouseContract mouse = Replaying(c.events);
    // Both limits are multiples of 20, so a pause can land on them exactly: 61000 / 20 = 3050
    // ticks.
    mouse.Pause(static_cast<std::uint16_t>(c.limit / 20));
    ASSERT_EQ(mouse.Clock().Now(), c.limit);
    EXPECT_FALSE(mouse.ReplayRanOut());
    // Standing on the limit is still allowed; the one millisecond this query adds goes past it.
    mouse.Query({});
    EXPECT_TRUE(mouse.ReplayRanOut());
  }
}

TEST(ReportReplayRanOut, WritesOneLineAndEndsWith124) {
  GameClock clock;
  clock.Advance(61001);
  testing::internal::CaptureStderr();
  EXPECT_EQ(ExitCodeOf([&] { ReportReplayRanOut(clock); }), 124);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "gloambeast: replay ran out at 61001 ms\n");
}

TEST(Recorder, WritesOnlyChangesStampedBeforeTheIncrement) {
  TempDir dir;
  const auto file = dir.Path() / "game.replay";
  {
    MouseContract mouse(std::nullopt, std::make_unique<Recorder>(file));
    mouse.Query({0, 0, 0});      // clock 0: first line, even of the zero state
    mouse.Query({0, 0, 0});      // 1: unchanged
    mouse.Query({271, 100, 0});  // 2
    mouse.Pause(3);              // 3 -> 63
    mouse.Query({271, 100, 1});  // 63
    mouse.Query({271, 100, 1});  // 64: unchanged
    mouse.Query({271, 100, 0});  // 65
    // Each line is on disk at once, before the recorder is gone.
    EXPECT_EQ(ReadText(file), "0 0 0 0\n2 271 100 0\n63 271 100 1\n65 271 100 0\n");
  }
}

TEST(Recorder, UncreatableFileEndsWith73) {
  TempDir dir;
  testing::internal::CaptureStderr();
  // The recorder does not make missing folders, so a path inside one cannot be created.
  EXPECT_EQ(ExitCodeOf([&] { Recorder recorder(dir.Path() / "no-such-dir" / "x.replay"); }), 73);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
}

// A stand-in for the game: how it queries and pauses depends on what it is
// answered, as the command loop's waits do.
std::vector<MouseState> PlayScript(MouseContract& mouse, const std::vector<MouseState>& device) {
  std::vector<MouseState> answers;
  std::size_t step = 0;
  for (int i = 0; i < 200; ++i) {
    const MouseState real = device[step % device.size()];
    const MouseState answer = mouse.Query(real);
    answers.push_back(answer);
    // The pause follows from the answer: x = 10 gives 2 ticks, x = 300 gives 1. One wrong answer
    // therefore shifts the clock for what comes after, and the lists drift apart visibly.
    if (answer.buttons != 0) mouse.Pause(static_cast<std::uint16_t>(1 + answer.x % 3));
    // The first device state is seen by one query and later ones by seven each, so the recording
    // has unchanged queries to leave out.
    if (i % 7 == 0) ++step;
  }
  return answers;
}

TEST(Recorder, RecordThenReplayGivesTheSameAnswers) {
  TempDir dir;
  const auto file = dir.Path() / "round-trip.replay";
  const std::vector<MouseState> device = {{0, 0, 0},   {10, 20, 0}, {10, 20, 1}, {10, 20, 0},
                                          {300, 5, 2}, {300, 5, 3}, {1, 199, 4}, {319, 0, 0}};
  std::vector<MouseState> recorded;
  {
    MouseContract live(std::nullopt, std::make_unique<Recorder>(file));
    recorded = PlayScript(live, device);
  }
  MouseContract replay(ReplayInput(LoadReplayFile(file)), nullptr);
  // The device now holds a state that was never recorded, so equal answers can only have come from
  // the file.
  EXPECT_EQ(PlayScript(replay, {{123, 45, 6}}), recorded);
}

// The lines of a recording, in memory.
class TextRecording final : public MouseRecording {
 public:
  // Keeps a reference, so the string must outlive the recording; the tests read it after the
  // contract is gone.
  explicit TextRecording(std::string& text) : text_(text) {}

 private:
  void Write(std::string_view line) override { text_ += line; }
  std::string& text_;
};

TEST(MouseContract, AKeptGameGoesOnExactlyAsIfNeverInterrupted) {
  const std::vector<MouseState> device = {{0, 0, 0},   {10, 20, 0}, {10, 20, 1},
                                          {10, 20, 0}, {300, 5, 2}, {300, 5, 0}};
  std::string whole;
  std::vector<MouseState> uninterrupted;
  {
    MouseContract live(std::nullopt, std::make_unique<TextRecording>(whole));
    uninterrupted = PlayScript(live, device);
  }
  // Interrupted after its fourth line: the rest was never kept.
  std::size_t cut = 0;
  // Each round moves to just after the next newline, so the cut falls between lines and the kept
  // part is itself a well-formed recording.
  for (int line = 0; line < 4; ++line) cut = whole.find('\n', cut) + 1;
  const std::string kept = whole.substr(0, cut);

  std::string again;
  MouseContract resumed(std::nullopt, std::make_unique<TextRecording>(again),
                        ParseReplay(kept).events);
  EXPECT_TRUE(resumed.Resuming());
  // The script starts again from its first query. The kept events answer the early ones and the
  // device the rest, at the same clock values as before.
  EXPECT_EQ(PlayScript(resumed, device), uninterrupted);
  EXPECT_FALSE(resumed.Resuming());
  // The new recording began empty, so the kept lines must have been written again as well as the
  // new ones.
  EXPECT_EQ(again, whole) << "the resumed game's record is not the whole game's";
}

TEST(MouseContract, AReplayNeverResumesAKeptGame) {
  // Given both, the replay's event at 0 wins and the kept one is ignored.
  MouseContract mouse(ReplayInput(ReplayEvents{{0, {5, 5, 0}}}), nullptr, {{0, {9, 9, 1}}});
  EXPECT_FALSE(mouse.Resuming());
  EXPECT_EQ(mouse.Query({}), (MouseState{5, 5, 0}));
  // An empty kept game leaves nothing to resume, so the device answers from the start.
  MouseContract fresh(std::nullopt, nullptr, {});
  EXPECT_FALSE(fresh.Resuming());
}

}  // namespace
}  // namespace platform
