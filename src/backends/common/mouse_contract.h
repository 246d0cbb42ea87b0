#pragma once
// The query rule both backends follow, so that a game recorded with a window
// replays the same without one: every mouse query first applies the replay
// events due on the game clock, is recorded, answered, and then moves the
// clock on by 1 ms; every pause moves it by 20 ms a tick; nothing else does.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "backends/common/game_clock.h"
#include "backends/common/recorder.h"
#include "backends/common/replay_file.h"

namespace platform {

class MouseContract {
 public:
  MouseContract(std::optional<ReplayInput> replay, std::unique_ptr<Recorder> recorder);

  // One MouseX, MouseY or MouseButtons query. `real` is the device's state,
  // ignored while replaying. The recording gets the state answered.
  MouseState Query(const MouseState& real);
  void Pause(std::uint16_t ticks);

  // The run has started, with the first query, pause or utterance after the
  // start's checks: the recording is emptied and then `onBegin` runs, once.
  void Begin();
  void OnBegin(std::function<void()> onBegin) { onBegin_ = std::move(onBegin); }

  bool Replaying() const { return replay_.has_value(); }
  // The replay has run out at the present clock: the backend then takes its
  // final screenshot and ends the run (see ReportReplayRanOut). Backends ask
  // before each query and after each pause.
  bool ReplayRanOut() const;
  const GameClock& Clock() const { return clock_; }

 private:
  std::optional<ReplayInput> replay_;
  std::unique_ptr<Recorder> recorder_;
  std::function<void()> onBegin_;
  bool begun_ = false;
  GameClock clock_;
};

// Writes "gloambeast: replay ran out at <ms> ms" to stderr and throws
// ProgramExit{kExitReplayRanOut}.
[[noreturn]] void ReportReplayRanOut(const GameClock& clock);

}  // namespace platform
