#pragma once
// What every backend keeps the same way: the mouse contract every query and
// pause goes through, the screen the game draws into and the palette last
// uploaded, the pointer's show and hide, graphics mode, the screenshots
// taken at the game's two points, reading aloud, and the targets the game
// offers for play without a pointer. A backend adds how it answers a query,
// pauses, clicks and shows the picture.
#include <cstdint>
#include <memory>

#include "backends/common/game_clock.h"
#include "backends/common/mouse_contract.h"
#include "backends/common/pointerless_input.h"
#include "backends/common/read_aloud.h"
#include "backends/common/screenshot_sink.h"
#include "backends/common/shown_picture.h"
#include "platform/platform.h"
#include "platform/screen.h"

namespace platform {

class BackendBase : public Platform {
 public:
  BackendBase(const BackendBase&) = delete;
  BackendBase& operator=(const BackendBase&) = delete;

  void MouseShowCursor() override { cursorShown_ = true; }
  void MouseHideCursor() override { cursorShown_ = false; }
  std::uint16_t MouseX() override { return Query().x; }
  std::uint16_t MouseY() override { return Query().y; }
  std::uint16_t MouseButtons() override { return Query().buttons; }

  void EnterGraphicsMode() override { graphicsMode_ = true; }
  void LeaveGraphicsMode() override { graphicsMode_ = false; }
  Surface& Screen() override { return *screen_; }
  void UploadDacPalette(const DacPalette& palette) override { palette_ = palette; }

  void MessagesShown() override { TakeScreenshot(); }
  void QuitBegins() override {
    TakeScreenshot();
    mouse_.GameFinished();
  }
  void Say(const Utterance& utterance) override;
  void SetToggleWords(const ToggleWords& words) override {
    if (readAloud_) readAloud_->SetToggleWords(words);
  }
  void Offer(std::span<const Target> targets) override {
    pointerless_.Offer(targets, SteadyClock::now());
  }

  // What the game has set, as the backend shows it and tests read it.
  const Surface& Screen() const { return *screen_; }
  const DacPalette& Palette() const { return palette_; }
  const GameClock& Clock() const { return mouse_.Clock(); }
  bool CursorShown() const { return cursorShown_; }
  // The game's arrow, if it is shown: a finger has no hover, so the arrow
  // stays away while the player plays by touch.
  bool ArrowShown() const { return cursorShown_ && !touch_; }
  bool GraphicsMode() const { return graphicsMode_; }
  int ScreenshotsTaken() const { return screenshots_ ? screenshots_->Taken() : 0; }

 protected:
  // screenshots may be null: no screenshots are taken; readAloud may be
  // null: nothing is read aloud; scanStep: one-switch scanning at this step.
  BackendBase(MouseContract mouse, std::unique_ptr<ScreenshotSink> screenshots,
              std::unique_ptr<ReadAloud> readAloud = nullptr,
              std::optional<SteadyClock::duration> scanStep = std::nullopt);

  // One MouseX, MouseY or MouseButtons query, answered through Mouse().
  virtual MouseState Query() = 0;

  MouseContract& Mouse() { return mouse_; }
  const MouseContract& Mouse() const { return mouse_; }
  // Before each query and after each pause: a replay that has run out takes
  // its last screenshot and ends the run.
  void EndIfReplayRanOut();
  void TakeScreenshot();
  // The picture to show: what the game has drawn, with our arrow at pointer
  // while the game shows the pointer, and the highlight while it is shown.
  PictureState PictureNow(GamePoint pointer) const;
  // Whether it differs from what was shown last; never outside graphics mode.
  bool PictureChanged(const ShownPicture& shown, GamePoint pointer) const {
    return GraphicsMode() && shown.Differs(PictureNow(pointer));
  }
  // Whether the last input was a finger, rather than a mouse or a pen.
  void TouchInput(bool touch);
  // The keys, the controller and the switch: the backend hands them in and
  // puts the choices on its pointer's path.
  PointerlessInput& Pointerless() { return pointerless_; }
  const PointerlessInput& Pointerless() const { return pointerless_; }
  // The R key.
  void ToggleReadAloud();
  bool ReadingAloud() const { return readAloud_ && readAloud_->On(); }
  // A backend whose voice needs what the backend holds (its sound) stops it
  // first, in its destructor.
  void StopReadingAloud() { readAloud_.reset(); }
  // The game has ended: the voice says nothing more but the words sounding,
  // which a backend may wait for.
  void FinishReadingAloud();
  bool StillSpeaking() { return readAloud_ && readAloud_->Sounding(); }

 private:
  MouseContract mouse_;
  std::unique_ptr<ScreenshotSink> screenshots_;
  std::unique_ptr<ReadAloud> readAloud_;
  PointerlessInput pointerless_;
  std::unique_ptr<Surface> screen_ = std::make_unique<Surface>();
  DacPalette palette_{};
  bool cursorShown_ = false;
  bool graphicsMode_ = false;
  bool touch_ = false;
};

}  // namespace platform
