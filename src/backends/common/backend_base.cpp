#include "backends/common/backend_base.h"

#include <utility>

namespace platform {

PictureState BackendBase::PictureNow(GamePoint pointer) const {
  return PictureState{Screen(), Palette(),
                      ArrowShown() ? std::optional<GamePoint>{pointer} : std::nullopt,
                      GraphicsMode() ? pointerless_.Highlight() : std::nullopt};
}

BackendBase::BackendBase(MouseContract mouse, std::unique_ptr<ScreenshotSink> screenshots,
                         std::unique_ptr<ReadAloud> readAloud,
                         std::optional<SteadyClock::duration> scanStep)
    : mouse_(std::move(mouse)),
      screenshots_(std::move(screenshots)),
      readAloud_(std::move(readAloud)),
      pointerless_(scanStep) {
  // The backend is never moved: it lives on the heap from here to its end.
  mouse_.OnBegin([this] {
    if (readAloud_) readAloud_->Start();
  });
}

void BackendBase::Say(const Utterance& utterance) {
  mouse_.Begin();
  // The part of a kept game played through again was heard the first time.
  if (readAloud_ && !mouse_.Resuming()) readAloud_->Say(utterance, mouse_.Clock().Now());
}

void BackendBase::TouchInput(bool touch) {
  touch_ = touch;
  if (readAloud_) readAloud_->SpeakForTouch(touch);
}

void BackendBase::ToggleReadAloud() {
  mouse_.Begin();
  if (readAloud_) readAloud_->Toggle(mouse_.Clock().Now());
}

void BackendBase::FinishReadingAloud() {
  if (readAloud_) readAloud_->Finish(mouse_.Clock().Now());
}

void BackendBase::EndIfReplayRanOut() {
  if (!mouse_.ReplayRanOut()) return;
  TakeScreenshot();
  ReportReplayRanOut(mouse_.Clock());
}

void BackendBase::TakeScreenshot() {
  if (screenshots_) screenshots_->Take(*screen_, palette_);
}

}  // namespace platform
