/*
 * Runs the game on a replayed mouse and checks for the end of the replay at each query and after
 * each pause. Both go through contract_, whose clock decides when the replay has run out.
 */
#include "platform/replay/replay_backend.h"

#include <utility>

namespace platform {

ReplayBackend::ReplayBackend(MouseContract contract, std::unique_ptr<ScreenshotWriter> screenshots)
    : contract_(std::move(contract)), screenshots_(std::move(screenshots)) {}

// Without a directory screenshots_ is null, and TakeScreenshot then does nothing.
ReplayBackend::ReplayBackend(std::vector<ReplayEvent> events,
                             std::optional<std::filesystem::path> screenshotDir)
    : contract_(ReplayInput(std::move(events)), nullptr),
      screenshots_(screenshotDir ? std::make_unique<ScreenshotWriter>(*screenshotDir) : nullptr) {}

MouseState ReplayBackend::Query() {
  EndIfRanOut();
  // No real mouse exists here, so a blank state is passed in its place.
  return contract_.Query(MouseState{});
}

void ReplayBackend::Pause(std::uint16_t ticks) {
  contract_.Pause(ticks);
  EndIfRanOut();
}

void ReplayBackend::EndIfRanOut() {
  if (!contract_.ReplayRanOut()) return;
  TakeScreenshot();
  ReportReplayRanOut(contract_.Clock());
}

void ReplayBackend::TakeScreenshot() {
  if (screenshots_) screenshots_->Take(screen_, palette_);
}

}  // namespace platform
