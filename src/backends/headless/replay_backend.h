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

#include "backends/common/backend_base.h"
#include "backends/common/mouse_contract.h"
#include "backends/common/replay_file.h"
#include "backends/desktop/screenshots.h"

namespace platform {

class ReplayBackend : public BackendBase {
 public:
  // screenshots may be null: no screenshots are taken; readAloud may be
  // null: nothing is read aloud. Headless there is no sound: reading aloud
  // writes only its log.
  ReplayBackend(MouseContract contract, std::unique_ptr<ScreenshotWriter> screenshots,
                std::unique_ptr<ReadAloud> readAloud = nullptr);
  explicit ReplayBackend(std::vector<ReplayEvent> events,
                         std::optional<std::filesystem::path> screenshotDir = std::nullopt);

  void Pause(std::uint16_t ticks) override;
  void Click() override {}

 private:
  MouseState Query() override;
};

}  // namespace platform
