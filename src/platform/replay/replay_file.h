#pragma once
// Replay files: one mouse state a line, "<ms> <x> <y> <buttons>", with the
// time on the game clock from which that state holds. Lines starting with '#'
// and blank lines are skipped; a "# comment" may follow the four numbers.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/exit_codes.h"
#include "platform/game_clock.h"
#include "platform/program_exit.h"

namespace platform {

struct ReplayEvent {
  std::uint64_t ms = 0;
  MouseState state;
  bool operator==(const ReplayEvent&) const = default;
};

struct ReplayParse {
  std::vector<ReplayEvent> events;
  std::uint64_t errorLine = 0;  // 0: the whole text is good
  std::string error;  // what is wrong with that line
};

// Times must not decrease; x 0-319, y 0-199, buttons 0-7.
ReplayParse ParseReplay(std::string_view text);

// Reads and parses a replay file. A malformed file: one stderr line naming
// the file and the line, ProgramExit{kExitMalformedReplay}. An unreadable file: one stderr
// line, ProgramExit{kExitUnreadableReplay}.
std::vector<ReplayEvent> LoadReplayFile(const std::filesystem::path& file);

// How long after its last event a replay is allowed to run on.
inline constexpr std::uint64_t kReplayGraceMs = 60000;

// The replayed mouse: the state after every event up to a clock value.
class ReplayInput {
 public:
  explicit ReplayInput(std::vector<ReplayEvent> events);

  // Applies, in file order, every event not yet applied whose time is <= the
  // clock, and answers the resulting state (0/0/0 before the first event).
  MouseState StateAt(std::uint64_t clockMs);

  // The clock has passed the last event's time by more than the grace
  // (with no events at all, passed the grace itself).
  bool RanOut(std::uint64_t clockMs) const;

 private:
  std::vector<ReplayEvent> events_;
  std::size_t next_ = 0;
  MouseState state_;
};

}  // namespace platform
