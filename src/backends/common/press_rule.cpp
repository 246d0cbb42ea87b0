#include "backends/common/press_rule.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace platform {

void PressRule::Report(const MouseState& state, Clock::time_point when, bool asking) {
  const auto pressed = static_cast<std::uint16_t>(state.buttons & ~latest_.buttons);
  latest_ = state;
  // A move keeps the buttons: it only updates where the latest state is.
  MouseState& last = pending_.empty() ? answered_ : pending_.back().state;
  if (state.buttons == last.buttons) {
    last = state;
    return;
  }
  const bool looking = asking || (lastAnswer_ && when - *lastAnswer_ <= kPressGrace);
  pending_.push_back(Change{state, looking ? std::uint16_t{0} : pressed, looking});
}

void PressRule::DropUnseenClicks() {
  const auto unseen = [](const Change& change) { return change.pressed != 0; };
  if (std::none_of(pending_.begin(), pending_.end(), unseen)) return;  // the usual case
  std::deque<Change> kept;
  MouseState before = answered_;
  for (auto it = pending_.begin(); it != pending_.end(); ++it) {
    const std::uint16_t pressed = it->pressed;
    // Released, too, while the game was not looking: it never saw the press.
    const auto release = std::find_if(std::next(it), pending_.end(), [&](const Change& later) {
      return (later.state.buttons & pressed) != pressed;
    });
    if (pressed != 0 && release != pending_.end() && !release->looking) continue;
    // Without the click, the changes next to it may hold the same buttons:
    // they become one move.
    if (it->state.buttons == before.buttons) {
      (kept.empty() ? answered_ : kept.back().state) = it->state;
    } else {
      kept.push_back(*it);
    }
    before = it->state;
  }
  pending_ = std::move(kept);
}

MouseState PressRule::Answer(Clock::time_point asked, Clock::time_point now) {
  // After a quiet spell the press the game saw before it is over.
  if (lastAnswer_ && asked - *lastAnswer_ > kPressGrace) heldFor_ = kHoldQueries;
  DropUnseenClicks();
  if (!pending_.empty() && heldFor_ >= kHoldQueries) {
    answered_ = pending_.front().state;
    pending_.pop_front();
    heldFor_ = 0;
  }
  if (heldFor_ < kHoldQueries) ++heldFor_;
  lastAnswer_ = now;
  return answered_;
}

}  // namespace platform
