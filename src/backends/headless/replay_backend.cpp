/*
 * Runs the game on replayed input alone, with BackendBase and the MouseContract doing the work.
 */
#include "backends/headless/replay_backend.h"

#include <utility>

namespace platform {

ReplayBackend::ReplayBackend(MouseContract contract, std::unique_ptr<ScreenshotWriter> screenshots,
                             std::unique_ptr<ReadAloud> readAloud)
    : BackendBase(std::move(contract), std::move(screenshots), std::move(readAloud)) {}

ReplayBackend::ReplayBackend(std::vector<ReplayEvent> events,
                             std::optional<std::filesystem::path> screenshotDir)
    : BackendBase(MouseContract(ReplayInput(ReplayEvents(events.begin(), events.end())), nullptr),
                  screenshotDir ? std::make_unique<ScreenshotWriter>(*screenshotDir) : nullptr) {}

MouseState ReplayBackend::Query() {
  // The end check comes before the query here, but after the pause in Pause, so there it sees the
  // state the pause left.
  EndIfReplayRanOut();
  // No real mouse exists, so a default state stands for it.
  return Mouse().Query(MouseState{});
}

void ReplayBackend::Pause(std::uint16_t ticks) {
  Mouse().Pause(ticks);
  EndIfReplayRanOut();
}

}  // namespace platform
