#pragma once
// The mouse as the game saw it, in the replay file format, one line each
// time the state changes: --record's file, the kept game.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>

#include "backends/common/game_clock.h"
#include "backends/common/output_file.h"

namespace platform {

// Where the lines go is the subclass's; which lines, the same for all.
class MouseRecording {
 public:
  virtual ~MouseRecording() = default;
  // The run has started (after the start's checks).
  virtual void Start() {}
  // Writes "<ms> <x> <y> <buttons>\n" when the state differs from the last
  // line written (or nothing is written yet).
  void Observe(std::uint64_t clockMs, const MouseState& state);
  // The game reached an ending: a kept game is then forgotten.
  virtual void GameFinished() {}

 protected:
  virtual void Write(std::string_view line) = 0;

 private:
  std::optional<MouseState> lastWritten_;
};

// --record.
class Recorder final : public MouseRecording {
 public:
  // The file as an OutputFile: refused when it is one of `kept` (64), or
  // when it cannot be opened (73); emptied when the run starts.
  explicit Recorder(const std::filesystem::path& file, std::span<const KeptFile> kept = {});

  void Start() override { out_.Start(); }

 private:
  // At once, so that a closed window loses nothing. A failed write (a full
  // disk, a closed pipe) cuts the file back to its last whole line, so it
  // still replays, and ends the run with one stderr line and ProgramExit{74}.
  void Write(std::string_view line) override { out_.WriteLine(line); }

  OutputFile out_;
};

}  // namespace platform
