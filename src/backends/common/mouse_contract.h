#pragma once
// The query rule both backends follow, so that a game recorded with a window
// replays the same without one: every mouse query first applies the replay
// events due on the game clock, is recorded, answered, and then moves the
// clock on by 1 ms; every pause moves it by 20 ms a tick; nothing else does.
// A kept game goes on the same way: its events are answered as a replay's
// up to the last of them, and then the real mouse takes over.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "backends/common/game_clock.h"
#include "backends/common/recorder.h"
#include "backends/common/replay_file.h"

namespace platform {

class MouseContract {
 public:
  // recorder may be null. resume: the events of a kept game to go on with
  // (none: a new game); ignored with a replay.
  MouseContract(std::optional<ReplayInput> replay, std::unique_ptr<MouseRecording> recorder,
                ReplayEvents resume = {});

  // One MouseX, MouseY or MouseButtons query. `real` is the device's state,
  // ignored while replaying or resuming. The recording gets the state
  // answered, the resumed part of the game included.
  MouseState Query(const MouseState& real);
  // One more recording of every answer, beside the first.
  void AddRecording(std::unique_ptr<MouseRecording> recording);
  // The game reached an ending: the recordings are told.
  void GameFinished();
  void Pause(std::uint16_t ticks);

  // The run has started, with the first query, pause or utterance after the
  // start's checks: the recording is emptied and then `onBegin` runs, once.
  void Begin();
  void OnBegin(std::function<void()> onBegin) { onBegin_ = std::move(onBegin); }

  bool Replaying() const { return replay_.has_value(); }
  // The next query still answers from the kept game: the backend plays it
  // through as fast as a headless replay, without a sound.
  bool Resuming() const { return resume_ && !resume_->AllApplied(); }
  // The replay has run out at the present clock: the backend then takes its
  // final screenshot and ends the run (see ReportReplayRanOut). Backends ask
  // before each query and after each pause.
  bool ReplayRanOut() const;
  const GameClock& Clock() const { return clock_; }

 private:
  std::optional<ReplayInput> replay_;
  std::optional<ReplayInput> resume_;
  std::vector<std::unique_ptr<MouseRecording>> recordings_;
  std::function<void()> onBegin_;
  bool begun_ = false;
  GameClock clock_;
};

// Writes "gloambeast: replay ran out at <ms> ms" to stderr and throws
// ProgramExit{kExitReplayRanOut}.
[[noreturn]] void ReportReplayRanOut(const GameClock& clock);

}  // namespace platform
