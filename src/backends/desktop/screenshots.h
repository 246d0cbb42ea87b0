#pragma once
// --screenshots DIR: the screen as PNG files DIR/00001.png, 00002.png, ...
// in the order taken.
#include <filesystem>

#include "backends/common/screenshot_sink.h"
#include "platform/exit_codes.h"
#include "platform/program_exit.h"
#include "platform/screen.h"

namespace platform {

class ScreenshotWriter final : public ScreenshotSink {
 public:
  // Creates the directory if missing; failing that, or when no file can be
  // written there, one stderr line and ProgramExit{kExitCannotCreate}.
  // Removes what a killed run left half-written there.
  explicit ScreenshotWriter(const std::filesystem::path& dir);

  // A file that cannot be written: one stderr line, ProgramExit{kExitCannotWrite}.
  void Take(const Surface& screen, const DacPalette& palette) override;

  int Taken() const override { return taken_; }
  // The file the next Take writes.
  std::filesystem::path NextFile() const;

 private:
  std::filesystem::path dir_;
  int taken_ = 0;
};

}  // namespace platform
