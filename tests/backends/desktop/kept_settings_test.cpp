#include "backends/desktop/kept_settings.h"

#include <gtest/gtest.h>

#include "text_files.h"

namespace platform {
namespace {

using gloamtest::ReadText;
using gloamtest::TempDir;
using gloamtest::WriteText;
using namespace std::chrono_literals;

TEST(KeptSettings, SavesAChangeOnceItHasHeld) {
  TempDir dir;
  const auto file = dir.Path() / "gloambeast" / "settings";
  const KeptSettings::Clock::time_point t0{};
  KeptSettings kept(file, Settings{false, WindowSize{960, 720}, std::nullopt});

  kept.SetFullscreen(false, t0);  // no change: nothing to save
  EXPECT_EQ(kept.Due(), std::nullopt);

  // A window dragged: each new size puts the save off.
  kept.SetWindowSize({1000, 700}, t0);
  kept.SetWindowSize({1100, 800}, t0 + 100ms);
  EXPECT_EQ(kept.Due(), t0 + 100ms + KeptSettings::kSettle);
  kept.SaveIfDue(t0 + 550ms);  // nothing handed over to be saved yet
  EXPECT_FALSE(std::filesystem::exists(file));
  kept.SaveIfDue(t0 + 600ms);
  EXPECT_EQ(kept.Due(), std::nullopt);
  kept.Flush();
  // Only what changed: the fullscreen the game started with is not written.
  EXPECT_EQ(LoadSettings(file), (Settings{std::nullopt, WindowSize{1100, 800}, std::nullopt}));

  // What is still unsaved goes when the run ends.
  {
    KeptSettings other(dir.Path() / "other", Settings{});
    other.SetFullscreen(true, t0);
  }
  EXPECT_EQ(LoadSettings(dir.Path() / "other"), (Settings{true, std::nullopt, std::nullopt}));
}

// Two games at once: each saves the keys it changed into the file as the
// other left it, so neither change is lost.
TEST(KeptSettings, TwoGamesAtOnceLoseNothingEitherChanged) {
  TempDir dir;
  const auto file = dir.Path() / "settings";
  WriteText(file, "# mine\nwindow 640 480\n");
  const std::optional<Settings> loaded = LoadSettings(file);
  const KeptSettings::Clock::time_point t0{};
  {
    KeptSettings first(file, loaded);
    KeptSettings second(file, loaded);
    first.SetFullscreen(true, t0);
    second.SetWindowSize({800, 600}, t0);
    first.Flush();
    second.SetReadAloud(true, t0);
    second.Flush();
    first.SetReadAloud(false, t0 + 1s);
  }
  EXPECT_EQ(ReadText(file), "# mine\nwindow 800 600\nfullscreen yes\nread-aloud no\n");
}

TEST(KeptSettings, AFailedSaveIsSaidOnceAndNotTriedAgain) {
  TempDir dir;
  WriteText(dir.Path() / "plain", "");
  const KeptSettings::Clock::time_point t0{};
  KeptSettings kept(dir.Path() / "plain" / "settings", Settings{});
  testing::internal::CaptureStderr();
  kept.SetFullscreen(true, t0);
  kept.SaveIfDue(t0 + 1s);
  kept.Flush();
  kept.SetFullscreen(false, t0 + 2s);
  EXPECT_EQ(kept.Due(), std::nullopt);
  kept.SaveIfDue(t0 + 3s);
  kept.Flush();
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
}

// A file the game could not use at its start (said then) is never written.
TEST(KeptSettings, AFileThatCouldNotBeLoadedIsNeverWritten) {
  TempDir dir;
  const auto file = dir.Path() / "settings";
  WriteText(file, "window big\n");
  testing::internal::CaptureStderr();
  {
    KeptSettings kept(file, std::nullopt);
    kept.SetFullscreen(true, KeptSettings::Clock::time_point{});
    EXPECT_EQ(kept.Due(), std::nullopt);
  }
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(ReadText(file), "window big\n");
}

}  // namespace
}  // namespace platform
