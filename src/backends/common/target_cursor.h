#pragma once
// Which of the offered targets the highlight is on, and where a move takes
// it: Tab order through the list as the game gives it, the arrows to the
// nearest target that way. Pure, so it is tested without a window.
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "platform/platform.h"

namespace platform {

enum class Direction { Up, Down, Left, Right };

class TargetCursor {
 public:
  // New targets: the highlight starts on the first.
  void Offer(std::span<const Target> targets);
  void Clear() { targets_.clear(); }
  bool Empty() const { return targets_.empty(); }
  bool Single() const { return targets_.size() == 1; }
  // The highlighted target; null when nothing is offered.
  const Target* Current() const;
  // The next or previous in the list, round from the end to the start. True
  // if the highlight moved.
  bool Next();
  bool Previous();
  // The nearest target whose centre lies that way, the distance across
  // counting double; none that way leaves the highlight where it is.
  bool Move(Direction direction);
  // The first target a press of these buttons chooses, if one is offered.
  const Target* WithButtons(std::uint16_t buttons) const;

 private:
  std::vector<Target> targets_;
  std::size_t current_ = 0;
};

}  // namespace platform
