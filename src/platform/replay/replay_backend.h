#pragma once
// --headless: the game run from a replay with no window, no sound and no real
// waiting. The screen is a plain surface the backend draws no pointer into,
// so every screenshot shows only what the game drew. Tests run whole games
// in-process through it.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "platform/mouse_contract.h"
#include "platform/platform.h"
#include "platform/replay/replay_file.h"
#include "platform/screenshots.h"

namespace platform {

class ReplayBackend : public Platform {
 public:
  // screenshots may be null: no screenshots are taken.
  ReplayBackend(MouseContract contract, std::unique_ptr<ScreenshotWriter> screenshots);
  explicit ReplayBackend(std::vector<ReplayEvent> events,
                         std::optional<std::filesystem::path> screenshotDir = std::nullopt);

  void MouseShowCursor() override { cursorShown_ = true; }
  void MouseHideCursor() override { cursorShown_ = false; }
  std::uint16_t MouseX() override { return Query().x; }
  std::uint16_t MouseY() override { return Query().y; }
  std::uint16_t MouseButtons() override { return Query().buttons; }
  void Pause(std::uint16_t ticks) override;
  void Click() override {}

  void EnterGraphicsMode() override { graphicsMode_ = true; }
  void LeaveGraphicsMode() override { graphicsMode_ = false; }
  Surface& Screen() override { return screen_; }
  void UploadDacPalette(const DacPalette& palette) override { palette_ = palette; }

  void MessagesShown() override { TakeScreenshot(); }
  void QuitBegins() override { TakeScreenshot(); }

  // For tests.
  const Surface& Screen() const { return screen_; }
  const DacPalette& Palette() const { return palette_; }
  const GameClock& Clock() const { return contract_.Clock(); }
  bool CursorShown() const { return cursorShown_; }
  bool GraphicsMode() const { return graphicsMode_; }
  int ScreenshotsTaken() const { return screenshots_ ? screenshots_->Taken() : 0; }

 private:
  MouseState Query();
  void EndIfRanOut();
  void TakeScreenshot();

  MouseContract contract_;
  std::unique_ptr<ScreenshotWriter> screenshots_;
  Surface screen_{};
  DacPalette palette_{};
  bool cursorShown_ = false;
  bool graphicsMode_ = false;
};

}  // namespace platform
