// Any text as the settings file. A malformed one names its line in a
// message of one line and gives no settings. A good one reads back the same
// when written out as a new file, and saving a change into it (chosen from
// the input's last bytes) changes the key that counts and nothing else:
// every other line stays byte for byte, and the file then loads as what it
// held with the change over it, on disk as in memory.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "backends/desktop/settings.h"
#include "fuzz_support.h"
#include "platform/program_exit.h"
#include "temp_dir.h"

namespace {

using platform::Settings;

std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::size_t length = end == std::string_view::npos ? text.size() : end + 1;
    lines.push_back(text.substr(0, length));
    text.remove_prefix(length);
  }
  return lines;
}

// The first word of a line, as a reader of the file sees it.
std::string_view FirstWord(std::string_view line) {
  const std::size_t start = line.find_first_not_of(" \t\r\n");
  if (start == std::string_view::npos) return {};
  const std::size_t end = line.find_first_of(" \t\r\n", start);
  return line.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
}

// A change for each of the game's keys, or none, from one byte each.
Settings ChangesFrom(std::string_view bytes) {
  const auto byte = [&bytes](std::size_t i) {
    return i < bytes.size() ? static_cast<std::uint8_t>(bytes[i]) : std::uint8_t{0};
  };
  Settings changes;
  if (byte(0) & 1) changes.fullscreen = (byte(0) & 2) != 0;
  if (byte(0) & 4) changes.readAloud = (byte(0) & 8) != 0;
  if (byte(0) & 16) changes.window = platform::WindowSize{64 + byte(1) * 64, 64 + byte(2) * 63};
  return changes;
}

std::vector<std::string_view> KeysOf(const Settings& changes) {
  std::vector<std::string_view> keys;
  if (changes.fullscreen) keys.push_back("fullscreen");
  if (changes.readAloud) keys.push_back("read-aloud");
  if (changes.window) keys.push_back("window");
  return keys;
}

void CheckMerged(std::string_view text, const Settings& loaded, const Settings& changes,
                 std::string_view merged) {
  const platform::SettingsParse again = platform::ParseSettings(merged);
  fuzzing::Require(again.error.empty(), "a merged file does not parse: " + again.error);
  fuzzing::Require(again.settings == platform::Overlaid(loaded, changes),
                   "a merged file does not load as the old one with the change");
  // Line by line: only the last line of each changed key differs; the keys
  // not there yet follow at the end.
  const auto before = Lines(text);
  const auto after = Lines(merged);
  fuzzing::Require(after.size() >= before.size(), "a merged file lost lines");
  const auto keys = KeysOf(changes);
  for (std::size_t i = 0; i < before.size(); ++i) {
    bool counts = false;
    for (const std::string_view key : keys) {
      if (FirstWord(before[i]) != key) continue;
      counts = true;
      for (std::size_t j = i + 1; j < before.size(); ++j) counts &= FirstWord(before[j]) != key;
    }
    std::string_view old = before[i];
    std::string_view now = after[i];
    if (i + 1 == before.size() && !old.ends_with('\n') && now.ends_with('\n')) now.remove_suffix(1);
    if (counts) {
      fuzzing::Require(FirstWord(now) == FirstWord(old), "a changed line lost its key");
    } else {
      fuzzing::Require(now == old, "a line the change does not own was rewritten");
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::string_view text = input.substr(0, size > 3 ? size - 3 : 0);
  const Settings changes = ChangesFrom(input.substr(text.size()));

  const platform::SettingsParse parsed = platform::ParseSettings(text);
  if (!parsed.error.empty()) {
    fuzzing::Require(parsed.error.find('\n') == std::string::npos, "a message of two lines");
    fuzzing::Require(parsed.error.starts_with("line "), "a message that names no line");
    fuzzing::Require(parsed.settings == Settings{}, "a malformed file gave settings");
    return 0;
  }
  const platform::SettingsParse formatted =
      platform::ParseSettings(platform::FormatSettings(parsed.settings));
  fuzzing::Require(formatted.error.empty() && formatted.settings == parsed.settings,
                   "settings do not read back as written");

  const std::string merged = platform::MergeSettings(text, changes);
  CheckMerged(text, parsed.settings, changes, merged);

  // The same through the file: saved, then loaded again.
  static const gloamtest::TempDir dir;
  const std::filesystem::path file = dir.Path() / "settings";
  { std::ofstream(file, std::ios::binary) << text; }
  fuzzing::Require(platform::SaveSettings(file, changes), "a good file could not be saved");
  fuzzing::Require(platform::LoadSettings(file) == platform::Overlaid(parsed.settings, changes),
                   "a saved file does not load as saved");
  return 0;
}
