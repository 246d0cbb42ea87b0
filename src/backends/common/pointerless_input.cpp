/*
 * Turns commands and the passing of time into highlight moves and mouse presses over the targets
 * last offered. Offer fills the cursor; Handle and Tick act on it and build their outcome through
 * Moved and Press. A press empties the cursor, so the scan rests until the next offer. The time
 * comes from the caller.
 */
#include "backends/common/pointerless_input.h"

namespace platform {

PointerlessInput::PointerlessInput(std::optional<SteadyClock::duration> scanStep)
    : scanStep_(scanStep) {}

void PointerlessInput::Offer(std::span<const Target> targets, SteadyClock::time_point now) {
  cursor_.Offer(targets);
  if (scanStep_) nextStep_ = now + *scanStep_;
}

void PointerlessInput::SetScanStep(std::optional<SteadyClock::duration> scanStep,
                                   SteadyClock::time_point now) {
  scanStep_ = scanStep;
  if (scanStep_) nextStep_ = now + *scanStep_;
}

PointerlessOutcome PointerlessInput::Handle(Command command, SteadyClock::time_point now) {
  // Read before used_ is set, since Shown() depends on it: without a scan, the first arrow key
  // only reveals the highlight and does not move it.
  const bool wasShown = Shown() != nullptr;
  used_ = true;
  const Target* current = cursor_.Current();
  switch (command) {
    case Command::Choose:
      // Where there is more than one target to choose from, the first key
      // only shows where the highlight is.
      if (current == nullptr || (!wasShown && !cursor_.Single())) return {};
      return Press(current, current->buttons);
    // Unlike Choose, this needs no highlight on show first.
    case Command::End: return Press(cursor_.WithButtons(2), 2);
    default: break;
  }
  if (!wasShown) return {};
  switch (command) {
    case Command::Up: return Moved(cursor_.Move(Direction::Up), now);
    case Command::Down: return Moved(cursor_.Move(Direction::Down), now);
    case Command::Left: return Moved(cursor_.Move(Direction::Left), now);
    case Command::Right: return Moved(cursor_.Move(Direction::Right), now);
    case Command::Next: return Moved(cursor_.Next(), now);
    case Command::Previous: return Moved(cursor_.Previous(), now);
    default: return {};
  }
}

PointerlessOutcome PointerlessInput::Tick(SteadyClock::time_point now) {
  if (!scanStep_ || cursor_.Empty() || now < nextStep_) return {};
  // The next step is timed from now, not from the missed moment, so a late call makes one step,
  // not several.
  return Moved(cursor_.Next(), now);
}

std::optional<SteadyClock::time_point> PointerlessInput::NextStep() const {
  if (!scanStep_ || cursor_.Empty()) return std::nullopt;
  return nextStep_;
}

const Target* PointerlessInput::Shown() const {
  return used_ || scanStep_ ? cursor_.Current() : nullptr;
}

std::optional<HighlightBox> PointerlessInput::Highlight() const {
  const Target* target = Shown();
  if (target == nullptr) return std::nullopt;
  return HighlightBox{target->x1, target->y1, target->x2, target->y2};
}

PointerlessOutcome PointerlessInput::Moved(bool moved, SteadyClock::time_point now) {
  // Even a move that failed restarts the wait, so the scan gives a full step after a key.
  if (scanStep_) nextStep_ = now + *scanStep_;
  if (!moved || cursor_.Current()->name.shown.empty()) return {};
  return PointerlessOutcome{cursor_.Current()->name, std::nullopt};
}

PointerlessOutcome PointerlessInput::Press(const Target* target, std::uint16_t buttons) {
  if (target == nullptr || buttons == 0) return {};
  // Taken before Clear(), as target comes from the cursor.
  const MouseState press{target->CentreX(), target->CentreY(), buttons};
  // The game goes on from the choice: until it offers again, nothing is
  // highlighted.
  cursor_.Clear();
  return PointerlessOutcome{std::nullopt, press};
}

}  // namespace platform
