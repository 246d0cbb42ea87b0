#pragma once
// --record: writes the mouse as the game saw it, in the replay file format,
// one line each time the state changes.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>

#include "backends/common/game_clock.h"
#include "backends/common/output_file.h"

namespace platform {

class Recorder {
 public:
  // The file as an OutputFile: refused when it is one of `kept` (64), or
  // when it cannot be opened (73); emptied when the run starts.
  explicit Recorder(const std::filesystem::path& file, std::span<const KeptFile> kept = {});

  // The run has started: the file is emptied.
  void Start() { out_.Start(); }

  // Writes "<ms> <x> <y> <buttons>" when the state differs from the last line
  // written (or nothing is written yet), at once, so that a closed window
  // loses nothing. A failed write (a full disk, a closed pipe) cuts the file
  // back to its last whole line, so it still replays, and ends the run with
  // one stderr line and ProgramExit{74}.
  void Observe(std::uint64_t clockMs, const MouseState& real);

 private:
  OutputFile out_;
  std::optional<MouseState> lastWritten_;
};

}  // namespace platform
