/*
 * Turns finger events into button reports through three modes: Up, Undecided while the first
 * finger's meaning is open, and Button once Press has reported it. A slide, a second finger, a
 * lift or the long-press time ends the undecided stage. Only the first finger steers the position,
 * while down_ tracks all of them to find the end of the gesture.
 */
#include "backends/common/touch_buttons.h"

#include <algorithm>
#include <cstdlib>

namespace platform {
namespace {

MouseState At(GamePoint at, std::uint16_t buttons) { return MouseState{at.x, at.y, buttons}; }

}  // namespace

void TouchButtons::Down(int finger, GamePoint at, Clock::time_point when, bool asking,
                        PressRule& rule) {
  if (std::find(down_.begin(), down_.end(), finger) != down_.end()) return;
  down_.push_back(finger);
  if (mode_ == Mode::Up) {
    mode_ = Mode::Undecided;
    first_ = finger;
    start_ = at_ = at;
    startTime_ = when;
    askedAtStart_ = asking;
    return;
  }
  if (mode_ == Mode::Undecided) Press(2, when, asking, rule);
}

void TouchButtons::Move(int finger, GamePoint at, Clock::time_point when, bool asking,
                        PressRule& rule) {
  if (mode_ == Mode::Up || finger != first_) return;
  at_ = at;
  if (mode_ == Mode::Undecided) {
    if (std::abs(at.x - start_.x) <= kStillSlop && std::abs(at.y - start_.y) <= kStillSlop) return;
    // Reported at the starting place and time, so that the report below it, at the finger's
    // present place, makes a drag from there.
    Press(1, startTime_, asking, rule);
  }
  rule.Report(At(at_, button_), when, asking);
}

void TouchButtons::Up(int finger, Clock::time_point when, bool asking, PressRule& rule) {
  const auto it = std::find(down_.begin(), down_.end(), finger);
  if (it == down_.end()) return;
  down_.erase(it);
  if (mode_ == Mode::Undecided) {
    // A tap, or a long press lifted before anyone looked at it.
    const auto due = startTime_ + kLongPress;
    if (when >= due) {
      // Dated when the hold became long enough, not when the finger was lifted, as Due would have
      // done.
      Press(2, due, asking, rule);
    } else {
      Press(1, startTime_, asking, rule);
    }
  }
  // The button stays down until the last finger lifts, even if the first left earlier; until then
  // no new gesture can begin.
  if (!down_.empty()) return;
  if (mode_ == Mode::Button) rule.Report(At(at_, 0), when, asking);
  mode_ = Mode::Up;
}

void TouchButtons::Due(Clock::time_point now, bool asking, PressRule& rule) {
  const auto due = LongPressAt();
  if (due && now >= *due) Press(2, *due, asking, rule);
}

std::optional<TouchButtons::Clock::time_point> TouchButtons::LongPressAt() const {
  if (mode_ != Mode::Undecided) return std::nullopt;
  return startTime_ + kLongPress;
}

void TouchButtons::Press(std::uint16_t button, Clock::time_point when, bool asking,
                         PressRule& rule) {
  mode_ = Mode::Button;
  button_ = button;
  // Where the finger went down: what it touched first is what it pressed.
  rule.Report(At(start_, button), when, asking || askedAtStart_);
}

}  // namespace platform
