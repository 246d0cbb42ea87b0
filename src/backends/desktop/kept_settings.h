#pragma once
// The settings of a run in a window, kept in step with what the player
// changes: each change is saved once it has held for a moment (a window
// dragged to a new size changes size many times a second), and whatever is
// still unsaved goes when the run ends. Only the keys this run changed are
// saved, merged into the file as it is by then, so two games at once lose
// nothing either changed. The saving is done on a thread of its own: the
// window never waits for the disk.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <thread>

#include "backends/desktop/settings.h"

namespace platform {

class KeptSettings {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr std::chrono::milliseconds kSettle{500};

  // loaded: nothing when the file could not be used (said at loading);
  // then it is never written.
  KeptSettings(std::filesystem::path file, std::optional<Settings> loaded);
  // Saves what is unsaved and waits until it is written.
  ~KeptSettings();
  KeptSettings(const KeptSettings&) = delete;
  KeptSettings& operator=(const KeptSettings&) = delete;

  void SetFullscreen(bool on, Clock::time_point now);
  void SetWindowSize(WindowSize size, Clock::time_point now);
  void SetReadAloud(bool on, Clock::time_point now);

  // When the next save falls due, if one waits.
  std::optional<Clock::time_point> Due() const;
  // Hands a save that is due to the saving thread and returns at once.
  void SaveIfDue(Clock::time_point now);
  // Hands over what is unsaved and waits until the saving thread is done.
  void Flush();

 private:
  void Changed(const Settings& next, Clock::time_point now);
  void HandOver();
  void SaveLoop();

  const std::filesystem::path file_;
  Settings settings_;
  Settings unsaved_;                            // the keys changed since the last hand-over
  std::optional<Clock::time_point> changedAt_;  // unsaved since then
  std::atomic<bool> failed_;                    // said once; no more tries

  // Shared with the saving thread.
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::optional<Settings> pending_;  // handed over, not yet taken
  bool saving_ = false;
  bool stopping_ = false;
  std::thread saver_;  // last: started once everything it uses is there
};

}  // namespace platform
