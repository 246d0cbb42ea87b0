// Any text as a replay file. A good file gives one event per line that is
// neither blank nor a comment, in range and in time order, and reads back
// the same when written out again; a bad one names its first bad line, and
// as a file ends the run with one stderr line and exit code 65.
#include <fcntl.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_support.h"
#include "platform/exit_codes.h"
#include "platform/replay/replay_file.h"

namespace {

std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    lines.push_back(text.substr(0, end));
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  }
  return lines;
}

bool CarriesEvent(std::string_view line) {
  const std::size_t first = line.find_first_not_of(" \t\r");
  return first != std::string_view::npos && line[first] != '#';
}

void CheckGood(const platform::ReplayParse& parsed, const std::vector<std::string_view>& lines) {
  std::size_t carrying = 0;
  for (std::string_view line : lines) carrying += CarriesEvent(line);
  fuzzing::Require(parsed.events.size() == carrying, "not one event for each event line");
  std::string written;
  for (std::size_t i = 0; i < parsed.events.size(); ++i) {
    const platform::ReplayEvent& e = parsed.events[i];
    fuzzing::Require(e.state.x < 320 && e.state.y < 200 && e.state.buttons < 8,
                     "an event out of range was accepted");
    fuzzing::Require(i == 0 || parsed.events[i - 1].ms <= e.ms, "time went back and was accepted");
    written += std::to_string(e.ms) + ' ' + std::to_string(e.state.x) + ' ' +
               std::to_string(e.state.y) + ' ' + std::to_string(e.state.buttons) + '\n';
  }
  const platform::ReplayParse again = platform::ParseReplay(written);
  fuzzing::Require(again.errorLine == 0 && again.events == parsed.events,
                   "the events written out do not read back the same");
}

void CheckBad(const platform::ReplayParse& parsed, std::string_view text,
              const std::vector<std::string_view>& lines) {
  fuzzing::Require(parsed.events.empty() && !parsed.error.empty(),
                   "a bad file kept events or no reason");
  fuzzing::Require(
      parsed.errorLine >= 1 && parsed.errorLine <= lines.size(),
      "the bad line is not a line of the file");
  fuzzing::Require(CarriesEvent(lines[static_cast<std::size_t>(parsed.errorLine) - 1]),
                   "a blank or comment line was called bad");
  // Everything before the bad line is good on its own.
  const std::size_t prefix =
      static_cast<std::size_t>(lines[parsed.errorLine - 1].data() - text.data());
  fuzzing::Require(platform::ParseReplay(text.substr(0, prefix)).errorLine == 0,
                   "the lines before the bad one are not good on their own");
}

// Loads the text as a replay file with stderr caught; returns the exit code.
int LoadAsFile(std::string_view text, std::string& stderrText,
               std::vector<platform::ReplayEvent>& events) {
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
  const platform::ReplayParse parsed = platform::ParseReplay(text);
  if (parsed.errorLine == 0) {
    CheckGood(parsed, lines);
  } else {
    CheckBad(parsed, text, lines);
  }

  std::string report;
  std::vector<platform::ReplayEvent> loaded;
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
