#pragma once
// The settings of a run in a window, kept in step with what the player
// changes: each change is saved once it has held for a moment (a window
// dragged to a new size changes size many times a second), and whatever is
// still unsaved goes when the run ends.
#include <chrono>
#include <filesystem>
#include <optional>
#include <utility>

#include "backends/desktop/settings.h"

namespace platform {

class KeptSettings {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr std::chrono::milliseconds kSettle{500};

  KeptSettings(std::filesystem::path file, Settings loaded)
      : file_(std::move(file)), settings_(loaded) {}
  ~KeptSettings() { Save(); }
  KeptSettings(const KeptSettings&) = delete;
  KeptSettings& operator=(const KeptSettings&) = delete;

  void SetFullscreen(bool on, Clock::time_point now);
  void SetWindowSize(WindowSize size, Clock::time_point now);
  void SetReadAloud(bool on, Clock::time_point now);

  // When the next save falls due, if one waits.
  std::optional<Clock::time_point> Due() const;
  void SaveIfDue(Clock::time_point now);

  const Settings& Current() const { return settings_; }

 private:
  void Changed(const Settings& next, Clock::time_point now);
  void Save();

  std::filesystem::path file_;
  Settings settings_;
  std::optional<Clock::time_point> changedAt_;  // unsaved since then
  bool failed_ = false;                         // said once; no more tries
};

}  // namespace platform
