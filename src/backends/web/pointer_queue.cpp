#include "backends/web/pointer_queue.h"

namespace platform::web {

void PointerQueue::Push(const MouseState& state) {
  // A move keeps the buttons: it only updates where the latest state is.
  MouseState& latest = pending_.empty() ? answered_ : pending_.back();
  if (state.buttons == latest.buttons) {
    latest = state;
  } else {
    pending_.push_back(state);
  }
}

MouseState PointerQueue::Answer() {
  if (!pending_.empty() && heldFor_ >= kHoldQueries) {
    answered_ = pending_.front();
    pending_.pop_front();
    heldFor_ = 0;
  }
  if (heldFor_ < kHoldQueries) ++heldFor_;
  return answered_;
}

}  // namespace platform::web
