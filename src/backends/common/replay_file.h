#pragma once
// Replay files: one mouse state a line, "<ms> <x> <y> <buttons>", with the
// time on the game clock from which that state holds. Lines starting with '#'
// and blank lines are skipped; a "# comment" may follow the four numbers.
// A UTF-8 byte-order mark before the first line is skipped too.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <string>
#include <string_view>

#include "backends/common/game_clock.h"
#include "platform/exit_codes.h"
#include "platform/program_exit.h"

namespace platform {

struct ReplayEvent {
  std::uint64_t ms = 0;
  MouseState state;
  bool operator==(const ReplayEvent&) const = default;
};

// Stored in blocks, so that reading a long replay never copies what it has
// read so far: 16 bytes an event and little more.
using ReplayEvents = std::deque<ReplayEvent>;

// The most a replay may hold. Past any of them the file is malformed, so a
// hostile file is refused after a bounded read, in bounded memory and with a
// bounded game to play.
inline constexpr std::uint64_t kMaxReplayBytes = std::uint64_t{1} << 30;   // 1 GiB
inline constexpr std::uint64_t kMaxReplayEvents = std::uint64_t{1} << 24;  // 16,777,216
inline constexpr std::size_t kMaxReplayLineBytes = 4096;
inline constexpr std::uint64_t kMaxReplayMs = 100'000'000;  // 27 hours 46 minutes 40 seconds

struct ReplayLimits {
  std::uint64_t bytes = kMaxReplayBytes;
  std::uint64_t events = kMaxReplayEvents;
  std::size_t lineBytes = kMaxReplayLineBytes;  // not counting the newline
  std::uint64_t ms = kMaxReplayMs;
};

struct ReplayParse {
  ReplayEvents events;
  std::uint64_t errorLine = 0;  // 0: the whole text is good
  std::string error;            // what is wrong with that line
};

// Parses a replay as it arrives, a piece at a time: the text is never held
// whole, only the line being read. Times must not decrease; x 0-319, y 0-199,
// buttons 0-7, and the limits hold.
class ReplayParser {
 public:
  explicit ReplayParser(ReplayLimits limits = {});

  // The next bytes of the text. False once a line is bad: nothing after it
  // is looked at.
  bool Feed(std::string_view bytes);
  // The end of the text (the last line may lack its newline): the events,
  // or none and the first bad line.
  ReplayParse Finish();

 private:
  bool TakeLines(std::string_view bytes);
  bool TakeLine(std::string_view line);
  bool Fail(std::uint64_t line, std::string error);

  ReplayLimits limits_;
  ReplayParse result_;
  std::string partial_;  // a line begun and not yet ended
  std::uint64_t lines_ = 0;
  std::uint64_t bytes_ = 0;
};

// The whole text at once.
ReplayParse ParseReplay(std::string_view text, const ReplayLimits& limits = {});

// Reads and parses a replay file as it reads it. A malformed file: one stderr
// line naming the file and the line, ProgramExit{65}. An unreadable file: one
// stderr line, ProgramExit{66}.
ReplayEvents LoadReplayFile(const std::filesystem::path& file);
// The same for a replay given whole, by name, where there are no files (the
// page): malformed, the same line and ProgramExit{65}.
ReplayEvents ReplayFromText(std::string_view name, std::string_view text);
// The replay NAME cannot be read, for the reason (an errno): one stderr
// line, ProgramExit{66}.
[[noreturn]] void EndUnreadableReplay(std::string_view name, int reason);

// How long after its last event a replay is allowed to run on.
inline constexpr std::uint64_t kReplayGraceMs = 60000;

// The replayed mouse: the state after every event up to a clock value.
class ReplayInput {
 public:
  explicit ReplayInput(ReplayEvents events);

  // Applies, in file order, every event not yet applied whose time is <= the
  // clock, and answers the resulting state (0/0/0 before the first event).
  MouseState StateAt(std::uint64_t clockMs);
  // Every event has been applied (or there is none).
  bool AllApplied() const { return next_ == events_.size(); }

  // The clock has passed the last event's time by more than the grace
  // (with no events at all, passed the grace itself).
  bool RanOut(std::uint64_t clockMs) const;

 private:
  ReplayEvents events_;
  std::size_t next_ = 0;
  MouseState state_;
};

}  // namespace platform
