#pragma once
// The game clock of the replay contract: it starts at 0 when the program
// starts and moves only by the mouse queries (1 ms each) and the pauses
// (20 ms a tick), so a replayed game sees exactly the times it was recorded at.
#include <cstdint>

namespace platform {

class GameClock {
 public:
  // Milliseconds since the program started.
  std::uint64_t Now() const { return now_; }
  void Advance(std::uint64_t ms) { now_ += ms; }

 private:
  std::uint64_t now_ = 0;
};

// One answer of the mouse driver: column, row and the buttons held.
struct MouseState {
  std::uint16_t x = 0, y = 0, buttons = 0;
  bool operator==(const MouseState&) const = default;
};

inline constexpr std::uint64_t kMsPerTick = 20;

}  // namespace platform
