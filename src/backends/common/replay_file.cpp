/*
 * Turns replay text into timed mouse states and plays them back against a clock. LoadReplayFile
 * reads chunks into a ReplayParser, whose Feed splits them into lines, with partial_ carrying an
 * unfinished line over to the next chunk; TakeLine checks each line and appends its event. The
 * first error stays in result_ and stops further parsing, so callers may ignore Feed's answer, but
 * must end with one call of Finish, which moves the result out. ReplayInput then walks the events
 * with an index that only goes forward.
 */
#include "backends/common/replay_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "platform/exit_codes.h"
#include "platform/program_exit.h"
#include "platform/screen.h"
#include "platform/stop_signals.h"

namespace platform {
namespace {

constexpr std::uint64_t kMaxButtons = 7;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::size_t kReadChunk = 64 * 1024;

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string_view SkipSpaces(std::string_view s) {
  while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
  return s;
}

bool EndsField(std::string_view s) { return s.empty() || s.front() == '#'; }

// The event of one line, or the reason it is not one.
struct LineResult {
  std::optional<ReplayEvent> event;
  std::string error;
};

LineResult Bad(std::string error) { return {std::nullopt, std::move(error)}; }

LineResult ParseLine(std::string_view line, std::uint64_t maxMs) {
  static constexpr const char* kFieldNames[] = {"time", "x", "y", "buttons"};
  static constexpr const char* kCounts[] = {"no numbers", "only one number", "only two numbers",
                                            "only three numbers"};
  std::uint64_t fields[4] = {};
  for (int i = 0; i < 4; ++i) {
    line = SkipSpaces(line);
    if (EndsField(line)) {
      return Bad(std::string(kCounts[i]) + ": expected <ms> <x> <y> <buttons>");
    }
    const auto [end, ec] = std::from_chars(line.data(), line.data() + line.size(), fields[i]);
    const std::string_view rest = line.substr(static_cast<std::size_t>(end - line.data()));
    // "12a" leaves "a" and is refused, while "12#note" ends the field at the #. A sign is refused
    // too, since from_chars takes none for unsigned values. On overflow, end still lies past all
    // the digits, so a huge number gets through here and fails a range check instead.
    if (end == line.data() || (!rest.empty() && !IsSpace(rest.front()) && rest.front() != '#')) {
      return Bad(std::string("the ") + kFieldNames[i] + " is not a whole number");
    }
    // Too large for 64 bits: past every limit below all the same.
    if (ec == std::errc::result_out_of_range) fields[i] = std::numeric_limits<std::uint64_t>::max();
    line = rest;
  }
  line = SkipSpaces(line);
  if (!EndsField(line)) {
    const bool digit = line.front() >= '0' && line.front() <= '9';
    return Bad(digit ? "more than four numbers"
                     : "text after the four numbers that is not a # comment");
  }
  if (fields[0] > maxMs) {
    return Bad("the time is past " + std::to_string(maxMs) + " ms, the longest a replay may run");
  }
  // The range checks must come before the casts to 16 bits below: 65536 would otherwise wrap to 0
  // and pass as a good coordinate.
  if (fields[1] >= static_cast<std::uint64_t>(kScreenWidth)) return Bad("x is not 0-319");
  if (fields[2] >= static_cast<std::uint64_t>(kScreenHeight)) return Bad("y is not 0-199");
  if (fields[3] > kMaxButtons) return Bad("buttons is not 0-7");
  ReplayEvent event;
  event.ms = fields[0];
  event.state = {static_cast<std::uint16_t>(fields[1]), static_cast<std::uint16_t>(fields[2]),
                 static_cast<std::uint16_t>(fields[3])};
  return {event, {}};
}

// A carriage return with more of the line after it: the file ends its lines
// with lone CRs, and what looks like one line is many.
bool HasLoneCarriageReturn(std::string_view line) {
  // "1 2 3 4\r", as left by a CR LF ending, is fine because only blanks follow the CR; "1 2 3 4\r5
  // 6 7 8" is not.
  const std::size_t cr = line.find('\r');
  return cr != std::string_view::npos &&
         line.find_first_not_of(" \t\r", cr) != std::string_view::npos;
}

// The file's descriptor, closed however the reading ends.
class ReadOnlyFile {
 public:
  explicit ReadOnlyFile(const std::filesystem::path& file) {
    // A pipe with no writer yet blocks here; a signal ends the wait.
    do {
      EndIfStopped();
      fd_ = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    } while (fd_ < 0 && errno == EINTR);
  }
  ~ReadOnlyFile() {
    if (fd_ >= 0) ::close(fd_);
  }
  ReadOnlyFile(const ReadOnlyFile&) = delete;
  ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;
  // Negative when the open failed; errno then holds the reason.
  int fd() const { return fd_; }

 private:
  int fd_ = -1;
};

}  // namespace

ReplayParser::ReplayParser(ReplayLimits limits) : limits_(limits) {}

bool ReplayParser::Feed(std::string_view bytes) {
  if (result_.errorLine != 0) return false;
  // bytes_ never exceeds the limit, so the subtraction cannot wrap. With a limit of 10 and 8 bytes
  // taken, a piece of 5 is too long and only its first 2 bytes are parsed.
  const bool tooLong = bytes.size() > limits_.bytes - bytes_;
  if (tooLong) bytes = bytes.substr(0, static_cast<std::size_t>(limits_.bytes - bytes_));
  bytes_ += bytes.size();
  // The bytes within the limit are parsed first, so a bad line among them is reported rather than
  // the size.
  if (!TakeLines(bytes)) return false;
  if (tooLong) {
    return Fail(lines_ + 1, "the file goes on past " + std::to_string(limits_.bytes) +
                                " bytes, the most a replay may hold");
  }
  return true;
}

bool ReplayParser::TakeLines(std::string_view bytes) {
  while (!bytes.empty()) {
    const std::size_t end = bytes.find('\n');
    const std::string_view piece = bytes.substr(0, end);
    // Checked before appending, so partial_ never grows past the line limit however long a line
    // without a newline runs on.
    if (partial_.size() + piece.size() > limits_.lineBytes) {
      return Fail(lines_ + 1, "a line longer than " + std::to_string(limits_.lineBytes) + " bytes");
    }
    if (end == std::string_view::npos) {
      partial_.append(piece);
      return true;
    }
    bytes.remove_prefix(end + 1);
    bool good = false;
    // A line that lies whole in this piece is parsed in place; only one split across pieces is
    // copied together in partial_.
    if (partial_.empty()) {
      good = TakeLine(piece);
    } else {
      partial_.append(piece);
      good = TakeLine(partial_);
      partial_.clear();
    }
    if (!good) return false;
  }
  return true;
}

bool ReplayParser::TakeLine(std::string_view line) {
  ++lines_;
  // Looked for here rather than in Feed, because a piece may end in the middle of the mark, while
  // a line arrives whole.
  if (lines_ == 1 && line.starts_with(kByteOrderMark)) line.remove_prefix(kByteOrderMark.size());
  // Done before comments are skipped: in "# note\r1 2 3 4" the event would otherwise vanish with
  // the comment.
  if (HasLoneCarriageReturn(line)) {
    return Fail(lines_, "a carriage return inside the line: lines must end with a line feed");
  }
  line = SkipSpaces(line);
  // Skipped lines have already been counted, so error messages give the line number in the file.
  if (line.empty() || line.front() == '#') return true;
  LineResult parsed = ParseLine(line, limits_.ms);
  ReplayEvents& events = result_.events;
  // Equal times are allowed; StateAt applies both events and the later line wins.
  if (parsed.event && !events.empty() && parsed.event->ms < events.back().ms) {
    parsed = Bad("time goes back");
  }
  if (!parsed.event) return Fail(lines_, std::move(parsed.error));
  if (events.size() >= limits_.events) {
    return Fail(lines_, "more than " + std::to_string(limits_.events) +
                            " events, the most a replay may hold");
  }
  events.push_back(*parsed.event);
  return true;
}

bool ReplayParser::Fail(std::uint64_t line, std::string error) {
  // Swapping with an empty deque gives the memory back, which clear() need not do.
  ReplayEvents().swap(result_.events);
  partial_.clear();
  result_.errorLine = line;
  result_.error = std::move(error);
  return false;
}

ReplayParse ReplayParser::Finish() {
  if (result_.errorLine == 0 && !partial_.empty()) {
    // Moved out first because TakeLine works on a view of its argument, and Fail clears partial_.
    // Text that ends in a newline leaves partial_ empty and adds no line here.
    const std::string last = std::move(partial_);
    partial_.clear();
    TakeLine(last);
  }
  return std::move(result_);
}

ReplayParse ParseReplay(std::string_view text, const ReplayLimits& limits) {
  ReplayParser parser(limits);
  parser.Feed(text);
  return parser.Finish();
}

namespace {

// The events, or one line for the first bad line and ProgramExit{65}.
ReplayEvents EventsOrEnd(std::string_view name, ReplayParse parsed) {
  if (parsed.errorLine != 0) {
    EndProgram(kExitMalformedReplay,
               std::string(name) + ":" + std::to_string(parsed.errorLine) + ": " + parsed.error);
  }
  return std::move(parsed.events);
}

}  // namespace

void EndUnreadableReplay(std::string_view name, int reason) {
  EndProgram(kExitUnreadableReplay,
             "cannot read replay file " + std::string(name) + ": " + std::strerror(reason));
}

ReplayEvents LoadReplayFile(const std::filesystem::path& file) {
  // The system's reason goes with the report.
  const auto unreadable = [&](int reason) { EndUnreadableReplay(file.string(), reason); };
  const ReadOnlyFile in(file);
  struct stat status {};
  // unreadable does not return, so the lines after each call may rely on a valid descriptor,
  // status and byte count.
  if (in.fd() < 0 || ::fstat(in.fd(), &status) != 0) unreadable(errno);
  // A directory can be opened for reading without an error, so it has to be asked about
  // separately.
  if (S_ISDIR(status.st_mode)) unreadable(EISDIR);
  ReplayParser parser;
  std::vector<char> chunk(kReadChunk);
  for (;;) {
    const ssize_t got = ::read(in.fd(), chunk.data(), chunk.size());
    if (got < 0 && errno == EINTR) {
      // A signal broke off the read: either the program is to stop, or the same read is tried
      // again.
      EndIfStopped();
      continue;
    }
    if (got < 0) unreadable(errno);
    if (got == 0) break;
    // After a bad line the rest of the file is not read; Finish hands over the error.
    if (!parser.Feed(std::string_view(chunk.data(), static_cast<std::size_t>(got)))) break;
  }
  return EventsOrEnd(file.string(), parser.Finish());
}

ReplayEvents ReplayFromText(std::string_view name, std::string_view text) {
  return EventsOrEnd(name, ParseReplay(text));
}

ReplayInput::ReplayInput(ReplayEvents events) : events_(std::move(events)) {}

MouseState ReplayInput::StateAt(std::uint64_t clockMs) {
  // With events at 10, 20, 20 and 30, a clock of 25 applies the first three and answers with the
  // second state for 20. A clock that goes back undoes nothing.
  while (next_ < events_.size() && events_[next_].ms <= clockMs) {
    state_ = events_[next_].state;
    ++next_;
  }
  return state_;
}

bool ReplayInput::RanOut(std::uint64_t clockMs) const {
  const std::uint64_t last = events_.empty() ? 0 : events_.back().ms;
  // Saturating: a last time near the top of the range must not wrap round.
  const std::uint64_t end = last > std::numeric_limits<std::uint64_t>::max() - kReplayGraceMs
                                ? std::numeric_limits<std::uint64_t>::max()
                                : last + kReplayGraceMs;
  // With a last event at 5000 the end is 65000: that clock value is still allowed, 65001 is not.
  return clockMs > end;
}

}  // namespace platform
