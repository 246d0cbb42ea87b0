/*
 * Reports a replay that has run out, first handing the current screen and palette to the
 * screenshot sink, if there is one.
 */
#include "platform/backend_base.h"

#include <utility>

namespace platform {

BackendBase::BackendBase(MouseContract mouse, std::unique_ptr<ScreenshotSink> screenshots)
    : mouse_(std::move(mouse)), screenshots_(std::move(screenshots)) {}

void BackendBase::EndIfReplayRanOut() {
  if (!mouse_.ReplayRanOut()) return;
  TakeScreenshot();
  ReportReplayRanOut(mouse_.Clock());
}

void BackendBase::TakeScreenshot() {
  if (screenshots_) screenshots_->Take(*screen_, palette_);
}

}  // namespace platform
