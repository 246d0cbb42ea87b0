#pragma once
// What the window or the page shows now: the screen, the palette and the arrow as they
// were at the last presenting, so a wait can tell whether anything the
// player should see has changed since.
#include <memory>
#include <optional>

#include "backends/common/frame.h"
#include "backends/common/view_geometry.h"
#include "platform/screen.h"

namespace platform {

struct PictureState {
  const Surface& screen;
  const DacPalette& palette;
  std::optional<GamePoint> arrow;                        // where our arrow is, if the game shows it
  std::optional<HighlightBox> highlight = std::nullopt;  // play without a pointer
};

class ShownPicture {
 public:
  // Nothing shown yet: any state differs.
  bool Differs(const PictureState& now) const;
  // Remembers the state and composes the frame the window is to show.
  const Frame& Take(const PictureState& now);
  // The window lost what it showed (exposed, resized): show it again.
  void Forget() { valid_ = false; }

 private:
  bool valid_ = false;
  std::unique_ptr<Surface> screen_ = std::make_unique<Surface>();
  DacPalette palette_{};
  std::optional<GamePoint> arrow_;
  std::optional<HighlightBox> highlight_;
  std::unique_ptr<Frame> frame_ = std::make_unique<Frame>();
};

}  // namespace platform
