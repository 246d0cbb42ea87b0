#include "backends/desktop/kept_settings.h"

#include <gtest/gtest.h>

#include "text_files.h"

namespace platform {
namespace {

using gloamtest::TempDir;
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
  kept.SaveIfDue(t0 + 550ms);
  EXPECT_FALSE(std::filesystem::exists(file));
  kept.SaveIfDue(t0 + 600ms);
  EXPECT_EQ(LoadSettings(file), (Settings{false, WindowSize{1100, 800}, std::nullopt}));
  EXPECT_EQ(kept.Due(), std::nullopt);

  // What is still unsaved goes when the run ends.
  kept.SetFullscreen(true, t0 + 1s);
  {
    KeptSettings other(dir.Path() / "other", Settings{});
    other.SetFullscreen(true, t0);
  }
  EXPECT_EQ(LoadSettings(dir.Path() / "other"), (Settings{true, std::nullopt, std::nullopt}));
}

TEST(KeptSettings, AFailedSaveIsSaidOnceAndNotTriedAgain) {
  TempDir dir;
  gloamtest::WriteText(dir.Path() / "plain", "");
  const KeptSettings::Clock::time_point t0{};
  KeptSettings kept(dir.Path() / "plain" / "settings", Settings{});
  testing::internal::CaptureStderr();
  kept.SetFullscreen(true, t0);
  kept.SaveIfDue(t0 + 1s);
  kept.SetFullscreen(false, t0 + 2s);
  EXPECT_EQ(kept.Due(), std::nullopt);
  kept.SaveIfDue(t0 + 3s);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
}

}  // namespace
}  // namespace platform
