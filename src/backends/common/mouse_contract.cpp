/*
 * Chooses the answer to each mouse query and moves the game clock. A replay comes first, then a
 * kept game until its events are used up, then the real device. Query and Pause both begin the run
 * before they touch the clock, so the recordings are started before they observe anything.
 */
#include "backends/common/mouse_contract.h"

#include <string>
#include <utility>

#include "platform/exit_codes.h"
#include "platform/program_exit.h"
#include "platform/stop_signals.h"

namespace platform {

MouseContract::MouseContract(std::optional<ReplayInput> replay,
                             std::unique_ptr<MouseRecording> recorder, ReplayEvents resume)
    : replay_(std::move(replay)) {
  if (recorder) recordings_.push_back(std::move(recorder));
  // An empty list leaves resume_ unset, so a new game is never in the resuming state.
  if (!replay_ && !resume.empty()) resume_.emplace(std::move(resume));
}

void MouseContract::Begin() {
  if (begun_) return;
  // Set before the calls below, so that a callback that leads back here returns at once.
  begun_ = true;
  for (const auto& recording : recordings_) recording->Start();
  if (onBegin_) onBegin_();
}

void MouseContract::AddRecording(std::unique_ptr<MouseRecording> recording) {
  recordings_.push_back(std::move(recording));
}

void MouseContract::GameFinished() {
  for (const auto& recording : recordings_) recording->GameFinished();
}

MouseState MouseContract::Query(const MouseState& real) {
  EndIfStopped();
  Begin();
  MouseState answer = real;
  if (replay_) {
    answer = replay_->StateAt(clock_.Now());
  } else if (Resuming()) {
    answer = resume_->StateAt(clock_.Now());
  }
  // Recorded before the clock moves, at the same time the answer was looked up for.
  for (const auto& recording : recordings_) recording->Observe(clock_.Now(), answer);
  clock_.Advance(1);
  return answer;
}

void MouseContract::Pause(std::uint16_t ticks) {
  EndIfStopped();
  Begin();
  clock_.Advance(kMsPerTick * ticks);
}

bool MouseContract::ReplayRanOut() const { return replay_ && replay_->RanOut(clock_.Now()); }

void ReportReplayRanOut(const GameClock& clock) {
  EndProgram(kExitReplayRanOut, "replay ran out at " + std::to_string(clock.Now()) + " ms");
}

}  // namespace platform
