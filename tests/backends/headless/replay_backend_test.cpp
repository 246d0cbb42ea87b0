/*
 * Plays recorded mouse events on a game clock that moves with the calls instead of real time. A
 * mouse query answers at the current time and then adds 1 ms, and a pause adds 20 ms for each
 * unit, so the order of calls decides which event applies. Once the clock is more than 60000 ms
 * past the last event, the run ends with code 124. Pictures are taken only when a directory is
 * given.
 */
#include "backends/headless/replay_backend.h"

#include <gtest/gtest.h>

#include "png_reader.h"
#include "text_files.h"

namespace platform {
namespace {

using gloamtest::ExitCodeOf;
using gloamtest::TempDir;

TEST(ReplayBackend, AnswersTheReplayOnTheGameClock) {
  ReplayBackend backend({{0, {100, 50, 0}}, {2, {101, 51, 1}}, {60, {5, 6, 0}}});
  EXPECT_EQ(backend.MouseX(), 100);      // clock 0
  EXPECT_EQ(backend.MouseY(), 50);       // 1
  EXPECT_EQ(backend.MouseButtons(), 1);  // 2: the next event applies
  backend.Click();                       // takes no time
  backend.Pause(3);                      // 3 -> 63
  EXPECT_EQ(backend.Clock().Now(), 63u);
  // The event at 60 fell inside the pause and applies at the next query.
  EXPECT_EQ(backend.MouseX(), 5);
  EXPECT_EQ(backend.Clock().Now(), 64u);
}

TEST(ReplayBackend, TracksCursorModeAndPalette) {
  ReplayBackend backend({});
  EXPECT_FALSE(backend.CursorShown());
  backend.MouseShowCursor();
  EXPECT_TRUE(backend.CursorShown());
  backend.MouseHideCursor();
  EXPECT_FALSE(backend.CursorShown());
  backend.EnterGraphicsMode();
  EXPECT_TRUE(backend.GraphicsMode());
  backend.LeaveGraphicsMode();
  EXPECT_FALSE(backend.GraphicsMode());
  DacPalette palette{};
  // Byte 767 is the last of 256 * 3, so a copy cut short would show.
  palette[767] = 63;
  backend.UploadDacPalette(palette);
  EXPECT_EQ(backend.Palette(), palette);
  backend.MessagesShown();  // without a directory: nothing taken
  EXPECT_EQ(backend.ScreenshotsTaken(), 0);
}

TEST(ReplayBackend, ScreenshotsShowOnlyWhatWasDrawn) {
  TempDir dir;
  ReplayBackend backend({}, dir.Path());
  DacPalette palette{};
  palette[15 * 3] = palette[15 * 3 + 1] = palette[15 * 3 + 2] = 63;
  backend.UploadDacPalette(palette);
  backend.Screen()[0] = 15;
  backend.MouseShowCursor();  // no pointer is ever drawn into the pictures
  // This call and QuitBegins take one picture each, hence the count of 2.
  backend.MessagesShown();
  backend.QuitBegins();
  EXPECT_EQ(backend.ScreenshotsTaken(), 2);
  const auto shot = gloamtest::ReadPngRgb(dir.Path() / "00002.png");
  ASSERT_TRUE(shot.ok);
  std::vector<std::uint8_t> expected(320 * 200 * 3, 0);
  expected[0] = expected[1] = expected[2] = 255;
  EXPECT_EQ(shot.rgb, expected);
}

TEST(ReplayBackend, RunningOutTakesAFinalScreenshotAndEndsWith124) {
  TempDir dir;
  ReplayBackend backend({{1000, {1, 1, 0}}}, dir.Path());
  // 3050 * 20 = 61000, which is the event's 1000 plus 60000. The query after it is still answered
  // and moves the clock to 61001, so the next one ends the run.
  backend.Pause(3050);  // clock 61000: exactly the grace, not yet out
  EXPECT_EQ(backend.MouseX(), 1);
  testing::internal::CaptureStderr();
  EXPECT_EQ(ExitCodeOf([&] { backend.MouseY(); }), 124);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "gloambeast: replay ran out at 61001 ms\n");
  // The final picture is taken before the run ends.
  EXPECT_EQ(backend.ScreenshotsTaken(), 1);
  EXPECT_TRUE(std::filesystem::exists(dir.Path() / "00001.png"));
}

TEST(ReplayBackend, APausePastTheGraceEndsTheRun) {
  // With no events the grace counts from 0, and 3001 * 20 = 60020 passes it inside a single pause.
  ReplayBackend backend({});
  testing::internal::CaptureStderr();
  EXPECT_EQ(ExitCodeOf([&] { backend.Pause(3001); }), 124);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "gloambeast: replay ran out at 60020 ms\n");
}

}  // namespace
}  // namespace platform
