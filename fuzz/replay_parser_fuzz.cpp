// Any text as a replay file. A good file gives one event per line that is
// neither blank nor a comment, in range, in time order and within the
// limits, and reads back the same when written out again; a bad one names
// its first bad line, and as a file ends the run with one stderr line and
// exit code 65. Read in pieces of any size, the text gives the same result.
// The limits are tried just below what the text needs, so their edges are
// reached with short inputs, and the run-out sum is checked against 128-bit
// arithmetic, with the last time moved up near the top of the range.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "backends/common/replay_file.h"
#include "fuzz_support.h"
#include "platform/exit_codes.h"

namespace {

using platform::ReplayLimits;
using platform::ReplayParse;

std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    lines.push_back(text.substr(0, end));
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  }
  return lines;
}

bool CarriesEvent(std::string_view line, bool first) {
  if (first && line.starts_with("\xEF\xBB\xBF")) line.remove_prefix(3);
  const std::size_t start = line.find_first_not_of(" \t\r");
  return start != std::string_view::npos && line[start] != '#';
}

// The line a 1-based number names, as a view into the text.
std::string_view LineAt(const std::vector<std::string_view>& lines, std::uint64_t number) {
  return lines[static_cast<std::size_t>(number - 1)];
}

bool SameResult(const ReplayParse& a, const ReplayParse& b) {
  return a.errorLine == b.errorLine && a.error == b.error && a.events == b.events;
}

void CheckGood(const ReplayParse& parsed, const std::vector<std::string_view>& lines) {
  std::size_t carrying = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    carrying += CarriesEvent(lines[i], i == 0);
    fuzzing::Require(lines[i].size() <= platform::kMaxReplayLineBytes,
                     "a line past the longest was accepted");
  }
  fuzzing::Require(parsed.events.size() == carrying, "not one event for each event line");
  std::string written;
  for (std::size_t i = 0; i < parsed.events.size(); ++i) {
    const platform::ReplayEvent& e = parsed.events[i];
    fuzzing::Require(e.state.x < 320 && e.state.y < 200 && e.state.buttons < 8,
                     "an event out of range was accepted");
    fuzzing::Require(e.ms <= platform::kMaxReplayMs, "a time past the limit was accepted");
    fuzzing::Require(i == 0 || parsed.events[i - 1].ms <= e.ms, "time went back and was accepted");
    written += std::to_string(e.ms) + ' ' + std::to_string(e.state.x) + ' ' +
               std::to_string(e.state.y) + ' ' + std::to_string(e.state.buttons) + '\n';
  }
  const ReplayParse again = platform::ParseReplay(written);
  fuzzing::Require(again.errorLine == 0 && again.events == parsed.events,
                   "the events written out do not read back the same");
}

void CheckBad(const ReplayParse& parsed, std::string_view text,
              const std::vector<std::string_view>& lines) {
  fuzzing::Require(parsed.events.empty() && !parsed.error.empty(),
                   "a bad file kept events or no reason");
  fuzzing::Require(parsed.errorLine >= 1 && parsed.errorLine <= lines.size(),
                   "the bad line is not a line of the file");
  const std::string_view bad = LineAt(lines, parsed.errorLine);
  // Only a line's length or a lone carriage return can make a comment bad.
  const bool anyLine = parsed.error.find("longer than") != std::string::npos ||
                       parsed.error.find("carriage return") != std::string::npos;
  fuzzing::Require(anyLine || CarriesEvent(bad, parsed.errorLine == 1),
                   "a blank or comment line was called bad");
  // Everything before the bad line is good on its own.
  const std::size_t prefix = static_cast<std::size_t>(bad.data() - text.data());
  fuzzing::Require(platform::ParseReplay(text.substr(0, prefix)).errorLine == 0,
                   "the lines before the bad one are not good on their own");
}

// Fed in pieces of every size from 1 to a few bytes, the parse is the same.
void CheckPieces(const ReplayParse& whole, std::string_view text) {
  const std::size_t piece = 1 + text.size() % 7;
  platform::ReplayParser parser;
  for (std::size_t at = 0; at < text.size(); at += piece) parser.Feed(text.substr(at, piece));
  fuzzing::Require(SameResult(parser.Finish(), whole), "read in pieces, the text parses otherwise");
}

// The number of the line holding byte `offset` of the text.
std::uint64_t LineOfByte(std::string_view text, std::size_t offset) {
  return 1 + static_cast<std::uint64_t>(std::count(text.begin(), text.begin() + offset, '\n'));
}

// A good text tried with each limit one below what it needs: refused at the
// right line, for the right reason.
void CheckLimits(const ReplayParse& good, std::string_view text,
                 const std::vector<std::string_view>& lines) {
  const auto refused = [&](const ReplayLimits& limits, std::uint64_t line, std::string_view says) {
    const ReplayParse parsed = platform::ParseReplay(text, limits);
    fuzzing::Require(parsed.errorLine == line && parsed.events.empty() &&
                         parsed.error.find(says) != std::string::npos,
                     "a limit did not refuse the text where it is first passed");
  };
  if (!text.empty()) {
    refused({.bytes = text.size() - 1}, LineOfByte(text, text.size() - 1), "bytes, the most");
  }
  if (!good.events.empty()) {
    // The line of the last event: the first event line counted from the end.
    std::size_t last = lines.size();
    while (!CarriesEvent(lines[last - 1], last == 1)) --last;
    refused({.events = good.events.size() - 1}, last, "events, the most");
    const std::uint64_t latest = good.events.back().ms;
    if (latest > 0) {
      std::size_t first = 0;
      while (good.events[first].ms != latest) ++first;
      // The event line with that index.
      std::size_t line = 0;
      for (std::size_t seen = 0;; ++line) {
        if (CarriesEvent(lines[line], line == 0) && seen++ == first) break;
      }
      refused({.ms = latest - 1}, line + 1, "the longest a replay may run");
    }
  }
  std::size_t longest = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].size() > lines[longest].size()) longest = i;
  }
  if (!lines.empty() && !lines[longest].empty()) {
    refused({.lineBytes = lines[longest].size() - 1}, longest + 1, "a line longer than");
  }
}

// Running out: past the last time plus the grace, worked out in 128 bits,
// for the file's last time and for it moved near the top of 64 bits.
void CheckRunOut(const ReplayParse& good, std::string_view text) {
  constexpr std::uint64_t kTop = std::numeric_limits<std::uint64_t>::max();
  const std::uint64_t fileLast = good.events.empty() ? 0 : good.events.back().ms;
  const std::uint64_t nearTop = kTop - (fileLast + text.size()) % (3 * platform::kReplayGraceMs);
  for (const std::uint64_t last : {fileLast, nearTop}) {
    const platform::ReplayInput input(platform::ReplayEvents{{last, {}}});
    const unsigned __int128 end = static_cast<unsigned __int128>(last) + platform::kReplayGraceMs;
    for (const std::uint64_t clock : {last, last + platform::kReplayGraceMs,
                                      last + platform::kReplayGraceMs + 1, kTop, nearTop}) {
      fuzzing::Require(input.RanOut(clock) == (clock > end), "the run-out sum is wrong");
    }
  }
}

// Loads the text as a replay file with stderr caught; returns the exit code.
int LoadAsFile(std::string_view text, std::string& stderrText, platform::ReplayEvents& events) {
  const std::filesystem::path file = fuzzing::DataDirectory() / "fuzz.replay";
  fuzzing::WriteDataFile(
      "fuzz.replay", std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
  const std::filesystem::path capture = fuzzing::DataDirectory() / "stderr.txt";
  const int sink = ::open(capture.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  const int saved = ::dup(STDERR_FILENO);
  fuzzing::Require(sink >= 0 && saved >= 0 && ::dup2(sink, STDERR_FILENO) >= 0,
                   "cannot catch stderr");
  ::close(sink);
  const int code =
      fuzzing::ExitCodeOf([&] { events = platform::LoadReplayFile(file); }).value_or(0);
  ::dup2(saved, STDERR_FILENO);
  ::close(saved);
  const int reader = ::open(capture.c_str(), O_RDONLY);
  char chunk[512];
  for (ssize_t got; (got = ::read(reader, chunk, sizeof chunk)) > 0;)
    stderrText.append(chunk, static_cast<std::size_t>(got));
  ::close(reader);
  return code;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::vector<std::string_view> lines = Lines(text);
  const ReplayParse parsed = platform::ParseReplay(text);
  CheckPieces(parsed, text);
  if (parsed.errorLine == 0) {
    CheckGood(parsed, lines);
    CheckLimits(parsed, text, lines);
    CheckRunOut(parsed, text);
  } else {
    CheckBad(parsed, text, lines);
  }

  std::string report;
  platform::ReplayEvents loaded;
  const int code = LoadAsFile(text, report, loaded);
  if (parsed.errorLine == 0) {
    fuzzing::Require(code == 0 && report.empty() && loaded == parsed.events,
                     "the file did not load as the text parses");
    return 0;
  }
  fuzzing::Require(code == platform::kExitMalformedReplay, "a malformed file did not end with 65");
  const std::string where = "fuzz.replay:" + std::to_string(parsed.errorLine) + ": ";
  fuzzing::Require(report.starts_with("gloambeast: ") && report.find(where) != std::string::npos,
                   "the report does not name the file and the line");
  fuzzing::Require(report.find('\n') == report.size() - 1, "the report is not exactly one line");
  return 0;
}
