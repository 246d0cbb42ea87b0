#pragma once
// When a pause of the game ends in real time. An animation pauses between
// its steps; timing each pause from the end of the one just before keeps the
// drawing and showing between them from adding up, so a slide of 91 ticks
// takes 1820 ms and not more. Pure, so both backends that wait for real
// share it.
#include <chrono>
#include <cstdint>

namespace platform {

class PauseSchedule {
 public:
  using Clock = std::chrono::steady_clock;

  // The deadline of a pause of `ticks` that begins at `now`: counted from the
  // last pause's deadline when that is less than a tick ago, else from now.
  // Remembers it for the next pause.
  Clock::time_point Deadline(Clock::time_point now, std::uint16_t ticks);

 private:
  Clock::time_point lastPauseEnd_{};
};

}  // namespace platform
