#pragma once
// --record: writes the mouse as the game saw it, in the replay file format,
// one line each time the state changes.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>

#include "platform/exit_codes.h"
#include "platform/game_clock.h"
#include "platform/program_exit.h"

namespace platform {

class Recorder {
 public:
  // Cannot create the file: one stderr line, ProgramExit{kExitCannotCreate}.
  explicit Recorder(const std::filesystem::path& file);

  // Writes "<ms> <x> <y> <buttons>" when the state differs from the last line
  // written (or nothing is written yet), flushed at once so that a closed
  // window loses nothing.
  void Observe(std::uint64_t clockMs, const MouseState& real);

 private:
  std::filesystem::path file_;
  std::ofstream out_;
  std::optional<MouseState> lastWritten_;
};

}  // namespace platform
