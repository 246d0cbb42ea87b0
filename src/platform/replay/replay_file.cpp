/*
 * Reads replay text into a list of timed mouse states and plays that list back by the clock.
 * LoadReplayFile hands the text to ParseReplay, which has ParseLine check each line that is
 * neither blank nor a comment, and stops at the first bad one. ReplayInput then walks the events
 * with next_, which only moves forward, so StateAt needs clock values that do not go back.
 */
#include "platform/replay/replay_file.h"

#include <charconv>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <utility>

#include "platform/exit_codes.h"
#include "platform/program_exit.h"
#include "platform/surface.h"

namespace platform {
namespace {

// Left 1, right 2 and middle 4 held together.
constexpr std::uint64_t kMaxButtons = 7;

// '\r' counts as a space so that files with CRLF line ends parse too.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string_view SkipSpaces(std::string_view s) {
  while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
  return s;
}

// One unsigned integer, which must end at a space, a comment or the line end.
std::optional<std::uint64_t> TakeNumber(std::string_view& s) {
  s = SkipSpaces(s);
  std::uint64_t value = 0;
  // For an unsigned value from_chars accepts no sign, so "-5" fails here, as does a number too
  // large for 64 bits.
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (ec != std::errc{} || end == s.data()) return std::nullopt;
  s.remove_prefix(static_cast<std::size_t>(end - s.data()));
  // The digits of "12x" or "1.5" were read, but what follows them makes the field no whole number.
  if (!s.empty() && !IsSpace(s.front()) && s.front() != '#') return std::nullopt;
  return value;
}

// The event of one line, or the reason it is not one.
struct LineResult {
  std::optional<ReplayEvent> event;
  std::string error;
};

LineResult ParseLine(std::string_view line) {
  static constexpr const char* kFieldNames[] = {"time", "x", "y", "buttons"};
  std::uint64_t fields[4] = {};
  for (int i = 0; i < 4; ++i) {
    const auto value = TakeNumber(line);
    if (!value) {
      return {std::nullopt, std::string("expected <ms> <x> <y> <buttons>: the ") + kFieldNames[i] +
                                " is not a whole number"};
    }
    fields[i] = *value;
  }
  line = SkipSpaces(line);
  if (!line.empty() && line.front() != '#') {
    return {std::nullopt, "more than four numbers"};
  }
  // The ranges are checked while the fields are still 64 bits wide: an x of 65536 is refused here,
  // where the cast below would have made it 0.
  if (fields[1] >= static_cast<std::uint64_t>(kScreenWidth))
    return {std::nullopt, "x is not 0-319"};
  if (fields[2] >= static_cast<std::uint64_t>(kScreenHeight))
    return {std::nullopt, "y is not 0-199"};
  if (fields[3] > kMaxButtons) return {std::nullopt, "buttons is not 0-7"};
  ReplayEvent event;
  event.ms = fields[0];
  event.state = {static_cast<std::uint16_t>(fields[1]), static_cast<std::uint16_t>(fields[2]),
                 static_cast<std::uint16_t>(fields[3])};
  return {event, {}};
}

}  // namespace

ReplayParse ParseReplay(std::string_view text) {
  ReplayParse result;
  std::uint64_t lineNumber = 0;  // past 2^32 lines an int would wrap round
  while (!text.empty()) {
    ++lineNumber;
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // A last line without a newline gives npos, and the whole rest is consumed, so the loop ends.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);

    line = SkipSpaces(line);
    if (line.empty() || line.front() == '#') continue;
    LineResult parsed = ParseLine(line);
    // Equal times are allowed. StateAt applies both events in one call, and the later line wins.
    if (parsed.event && !result.events.empty() && parsed.event->ms < result.events.back().ms) {
      parsed = {std::nullopt, "time goes back"};
    }
    if (!parsed.event) {
      // A failed parse hands back no events, not even the good ones before the bad line.
      result.events.clear();
      result.errorLine = lineNumber;
      result.error = std::move(parsed.error);
      return result;
    }
    result.events.push_back(*parsed.event);
  }
  return result;
}

std::vector<ReplayEvent> LoadReplayFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  if (in) text << in.rdbuf();
  // An empty file passes: copying nothing sets the fail bit on text, not on in, and the result is
  // a replay without events. Directories get their own test because some systems let them be
  // opened as files.
  if (!in || in.bad() || std::filesystem::is_directory(file)) {
    EndProgram(kExitUnreadableReplay, "cannot read replay file " + file.string());
  }
  ReplayParse parsed = ParseReplay(text.str());
  if (parsed.errorLine != 0) {
    EndProgram(kExitMalformedReplay,
               file.string() + ":" + std::to_string(parsed.errorLine) + ": " + parsed.error);
  }
  return std::move(parsed.events);
}

ReplayInput::ReplayInput(std::vector<ReplayEvent> events) : events_(std::move(events)) {}

MouseState ReplayInput::StateAt(std::uint64_t clockMs) {
  // With events at 100, 100 and 250 and the clock at 200, the first two are applied and next_
  // stays at 2, ready for the third.
  while (next_ < events_.size() && events_[next_].ms <= clockMs) {
    state_ = events_[next_].state;
    ++next_;
  }
  return state_;
}

bool ReplayInput::RanOut(std::uint64_t clockMs) const {
  const std::uint64_t last = events_.empty() ? 0 : events_.back().ms;
  // With the last event at 5000 the replay still runs at 65000 and has run out at 65001.
  return clockMs > last + kReplayGraceMs;
}

}  // namespace platform
