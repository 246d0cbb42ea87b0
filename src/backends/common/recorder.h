#pragma once
// --record: writes the mouse as the game saw it, in the replay file format,
// one line each time the state changes.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "backends/common/game_clock.h"
#include "platform/exit_codes.h"
#include "platform/program_exit.h"

namespace platform {

// A file the recording must never overwrite, and what it is to the player.
struct KeptFile {
  std::filesystem::path path;
  std::string what;  // "the replay", "the picture file playscr.pi1"
};

class Recorder {
 public:
  // The file is one of `kept` (the same file, by device and inode, whatever
  // its name): one stderr line, ProgramExit{64}, with nothing written. Cannot
  // create it: one stderr line, ProgramExit{73}. Otherwise it is emptied.
  explicit Recorder(const std::filesystem::path& file, std::span<const KeptFile> kept = {});
  ~Recorder();
  Recorder(const Recorder&) = delete;
  Recorder& operator=(const Recorder&) = delete;

  // Writes "<ms> <x> <y> <buttons>" when the state differs from the last line
  // written (or nothing is written yet), at once, so that a closed window
  // loses nothing. A failed write (a full disk, a closed pipe) cuts the file
  // back to its last whole line, so it still replays, and ends the run with
  // one stderr line and ProgramExit{74}.
  void Observe(std::uint64_t clockMs, const MouseState& real);

 private:
  void Write(std::string_view line);

  std::filesystem::path file_;
  int fd_ = -1;
  bool regular_ = false;     // a file that can be cut back, not a pipe or a device
  std::uint64_t whole_ = 0;  // bytes of the lines written whole
  std::optional<MouseState> lastWritten_;
};

}  // namespace platform
