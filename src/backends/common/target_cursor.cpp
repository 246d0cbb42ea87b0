/*
 * Keeps a copy of the offered targets and the index of the highlighted one; Offer replaces the
 * copy and resets the index, so pointers handed out before it must not be used afterwards.
 */
#include "backends/common/target_cursor.h"

#include <cstdlib>

namespace platform {

void TargetCursor::Offer(std::span<const Target> targets) {
  targets_.assign(targets.begin(), targets.end());
  current_ = 0;
}

const Target* TargetCursor::Current() const {
  return targets_.empty() ? nullptr : &targets_[current_];
}

bool TargetCursor::Next() {
  if (targets_.size() < 2) return false;
  current_ = (current_ + 1) % targets_.size();
  return true;
}

bool TargetCursor::Previous() {
  if (targets_.size() < 2) return false;
  // The size is added first because the index is unsigned: from 0 of 3 targets this gives (0 + 3 -
  // 1) % 3 = 2.
  current_ = (current_ + targets_.size() - 1) % targets_.size();
  return true;
}

bool TargetCursor::Move(Direction direction) {
  const Target* from = Current();
  if (from == nullptr) return false;
  const int x = from->CentreX();
  const int y = from->CentreY();
  std::optional<std::size_t> best;
  int bestCost = 0;
  for (std::size_t i = 0; i < targets_.size(); ++i) {
    const int dx = targets_[i].CentreX() - x;
    const int dy = targets_[i].CentreY() - y;
    const bool vertical = direction == Direction::Up || direction == Direction::Down;
    const bool backwards = direction == Direction::Up || direction == Direction::Left;
    const int along = (vertical ? dy : dx) * (backwards ? -1 : 1);
    const int across = vertical ? dx : dy;
    // Also leaves out the current target itself, whose distance is 0.
    if (along <= 0) continue;
    // A target 10 along and 20 across costs 50 and loses to one 40 straight ahead; on a tie the
    // earlier in the list wins.
    const int cost = along + 2 * std::abs(across);
    if (!best || cost < bestCost) {
      best = i;
      bestCost = cost;
    }
  }
  if (!best) return false;
  current_ = *best;
  return true;
}

const Target* TargetCursor::WithButtons(std::uint16_t buttons) const {
  for (const Target& target : targets_) {
    if (target.buttons == buttons) return &target;
  }
  return nullptr;
}

}  // namespace platform
