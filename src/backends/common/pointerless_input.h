#pragma once
// Play without a pointer, the same for the window and the page: keys, a game
// controller or one switch move a highlight over the targets the game
// offers, and a choice becomes a press and a release of the mouse at the
// target's centre, which the backend puts on its pointer's path. With
// scanning the highlight steps on by itself and the one switch chooses.
// Pure: the backend hands in the commands and the time.
#include <chrono>
#include <optional>
#include <span>

#include "backends/common/frame.h"
#include "backends/common/game_clock.h"
#include "backends/common/target_cursor.h"
#include "platform/platform.h"

namespace platform {

using SteadyClock = std::chrono::steady_clock;

inline constexpr std::chrono::milliseconds kDefaultScanStep{2000};

enum class Command {
  Up,
  Down,
  Left,
  Right,
  Next,
  Previous,
  Choose,  // the left button on the highlighted target
  End,     // the right button, where a target takes it (the quit question's "end")
};

// What the backend is to do after a command or a scan step.
struct PointerlessOutcome {
  std::optional<Utterance> say;     // the name of the target the highlight moved onto
  std::optional<MouseState> press;  // a press at this point; its release follows
};

class PointerlessInput {
 public:
  // scanStep: the highlight steps on by itself this often; none: only when told.
  explicit PointerlessInput(std::optional<SteadyClock::duration> scanStep = std::nullopt);

  // What the game now waits for; an empty offer while it is busy hides the
  // highlight and holds the scan. Each offer starts at its first target.
  void Offer(std::span<const Target> targets, SteadyClock::time_point now);
  PointerlessOutcome Handle(Command command, SteadyClock::time_point now);
  // A scan step falling due.
  PointerlessOutcome Tick(SteadyClock::time_point now);
  // When the scan steps next, if it is running.
  std::optional<SteadyClock::time_point> NextStep() const;
  // The pointer moved: the highlight gives way until the next command (a
  // scan keeps it).
  void PointerMoved() { used_ = false; }

  // The target to draw the highlight round, if it is shown.
  const Target* Shown() const;
  std::optional<HighlightBox> Highlight() const;
  bool Scanning() const { return scanStep_.has_value(); }
  // Scanning turned on at this step, or off, while the game runs: a scan
  // begins on the target highlighted now and steps one step from now.
  void SetScanStep(std::optional<SteadyClock::duration> scanStep, SteadyClock::time_point now);

 private:
  PointerlessOutcome Moved(bool moved, SteadyClock::time_point now);
  PointerlessOutcome Press(const Target* target, std::uint16_t buttons);

  std::optional<SteadyClock::duration> scanStep_;
  TargetCursor cursor_;
  SteadyClock::time_point nextStep_{};
  bool used_ = false;  // a key, a controller or the switch has been used
};

}  // namespace platform
