#pragma once
// Fingers as mouse buttons, the same in every backend that has touch: a
// tap is the left button; a finger held still for kLongPress, or a second
// finger put down before the first has become a button, is the right one;
// a finger that slides first is the left button, dragged. Until a finger
// has become a button the game sees nothing of it. The buttons go to the
// press rule, so a tap keeps its place and time there.
#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

#include "backends/common/press_rule.h"
#include "backends/common/view_geometry.h"

namespace platform {

inline constexpr std::chrono::milliseconds kLongPress{600};
// A finger that moves no further than this many game pixels stays still.
inline constexpr int kStillSlop = 6;

class TouchButtons {
 public:
  using Clock = PressRule::Clock;

  void Down(int finger, GamePoint at, Clock::time_point when, bool asking, PressRule& rule);
  void Move(int finger, GamePoint at, Clock::time_point when, bool asking, PressRule& rule);
  // A finger lifted, or taken away by the system.
  void Up(int finger, Clock::time_point when, bool asking, PressRule& rule);
  // A finger held still until now becomes the right button.
  void Due(Clock::time_point now, bool asking, PressRule& rule);
  // When the finger still down becomes the right button if it stays still;
  // the backend wakes by then.
  std::optional<Clock::time_point> LongPressAt() const;

 private:
  enum class Mode { Up, Undecided, Button };
  void Press(std::uint16_t button, Clock::time_point when, bool asking, PressRule& rule);

  Mode mode_ = Mode::Up;
  std::vector<int> down_;  // the fingers on the screen
  int first_ = 0;          // the finger that began the gesture
  GamePoint start_, at_;
  Clock::time_point startTime_{};
  bool askedAtStart_ = false;
  std::uint16_t button_ = 0;
};

}  // namespace platform
