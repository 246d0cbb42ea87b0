#include "backends/common/pause_schedule.h"

#include "backends/common/game_clock.h"

namespace platform {

PauseSchedule::Clock::time_point PauseSchedule::Deadline(Clock::time_point now,
                                                         std::uint16_t ticks) {
  // Work between two pauses shorter than a tick counts as a step of one animation.
  constexpr std::chrono::milliseconds kStepGap{kMsPerTick};
  const bool stepping = now - lastPauseEnd_ < kStepGap;
  lastPauseEnd_ = (stepping ? lastPauseEnd_ : now) + std::chrono::milliseconds{ticks * kMsPerTick};
  return lastPauseEnd_;
}

}  // namespace platform
