#pragma once
// The one rule for presses of every live backend, whatever the press came
// from (a mouse, a finger, a key): a backend reports each change of the
// buttons or of where they point, with its time and whether the game was
// waiting in a query as it happened, and asks the rule for the state of
// each query.
//   - A press the game could see is seen by its next queries, even if it
//     was released at once: each change is held for kHoldQueries queries.
//   - A press that began and ended while the game had asked nothing for
//     longer than kPressGrace is dropped, as a real mouse's click during an
//     animation is: the game was not looking.
//   - A press already seen is not seen again once the game has gone quiet:
//     after a spell without queries only a button still held, or a new
//     press, is pressed.
// Pure, so every case is tested without a device.
#include <chrono>
#include <cstdint>
#include <deque>
#include <optional>

#include "backends/common/game_clock.h"

namespace platform {

// How long after its last query the game still counts as asking: a press
// that begins within it was meant for the game's look.
inline constexpr std::chrono::milliseconds kPressGrace{100};

class PressRule {
 public:
  using Clock = std::chrono::steady_clock;
  // Enough for the game to test a press against every button and object.
  static constexpr int kHoldQueries = 16;

  // The pointer is at state.x, state.y with state.buttons held since `when`.
  void Report(const MouseState& state, Clock::time_point when, bool asking);
  // The state for a query the game began at `asked` and is answered `now`.
  MouseState Answer(Clock::time_point asked, Clock::time_point now);
  // Whether a change is still waiting to be answered.
  bool Pending() const { return !pending_.empty(); }

 private:
  struct Change {
    MouseState state;
    std::uint16_t pressed = 0;  // buttons this change pressed while the game was not looking
    bool looking = true;        // the game was asking, or had just asked
  };
  void DropUnseenClicks();

  MouseState latest_;           // as last reported
  MouseState answered_;         // as last answered
  int heldFor_ = kHoldQueries;  // queries the answered state has been given
  std::deque<Change> pending_;  // each differs in its buttons from the one before
  std::optional<Clock::time_point> lastAnswer_;
};

}  // namespace platform
