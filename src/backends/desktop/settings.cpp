#include "backends/desktop/settings.h"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/program_exit.h"

namespace platform {
namespace {

// The yes/no settings, one row each: a new one is an optional<bool> of
// Settings and its row here, with nothing else to add for reading and writing.
struct FlagKey {
  std::string_view name;
  std::optional<bool> Settings::*field;
};
constexpr std::array kFlags = {
    FlagKey{"fullscreen", &Settings::fullscreen},
    FlagKey{"read-aloud", &Settings::readAloud},
};

constexpr int kMinSide = 64;
constexpr int kMaxSide = 16384;

std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    const std::size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

std::optional<int> Side(std::string_view word) {
  int n = 0;
  const char* end = word.data() + word.size();
  if (std::from_chars(word.data(), end, n).ptr != end || n < kMinSide || n > kMaxSide) {
    return std::nullopt;
  }
  return n;
}

// What is wrong with one line, or nothing.
std::optional<std::string> ApplyLine(const std::vector<std::string_view>& words,
                                     Settings& settings) {
  if (words.size() < 2) return "no \"key value\"";
  const std::string key(words[0]);
  for (const FlagKey& flag : kFlags) {
    if (words[0] != flag.name) continue;
    if (words.size() != 2 || (words[1] != "yes" && words[1] != "no")) {
      return key + " must be yes or no";
    }
    settings.*flag.field = words[1] == "yes";
    return std::nullopt;
  }
  if (words[0] == "window") {
    const auto width = words.size() == 3 ? Side(words[1]) : std::nullopt;
    const auto height = words.size() == 3 ? Side(words[2]) : std::nullopt;
    if (!width || !height) return "window must be two whole numbers 64-16384";
    settings.window = WindowSize{*width, *height};
  }
  return std::nullopt;
}

void Complain(const std::filesystem::path& file, const std::string& what) {
  Warn("settings " + file.string() + " " + what + "; going on without them");
}

}  // namespace

SettingsParse ParseSettings(std::string_view text) {
  SettingsParse result;
  int number = 0;
  while (!text.empty()) {
    ++number;
    const auto end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(end == text.npos ? text.size() : end + 1);
    const auto words = Words(line);
    if (words.empty() || words[0].starts_with('#')) continue;
    if (const auto wrong = ApplyLine(words, result.settings)) {
      return SettingsParse{Settings{}, "line " + std::to_string(number) + ": " + *wrong};
    }
  }
  return result;
}

std::string FormatSettings(const Settings& settings) {
  std::string text = "# gloambeast settings, written by the game as they change\n";
  for (const FlagKey& flag : kFlags) {
    const auto& value = settings.*flag.field;
    if (value) text += std::string(flag.name) + (*value ? " yes\n" : " no\n");
  }
  if (settings.window) {
    text += "window " + std::to_string(settings.window->width) + " " +
            std::to_string(settings.window->height) + "\n";
  }
  return text;
}

StartSettings LayerSettings(const Options& commandLine, const Settings& saved) {
  StartSettings start{commandLine.window, commandLine.readAloud};
  if (commandLine.window.scale == 0) {
    start.window.fullscreen = commandLine.window.fullscreen || saved.fullscreen.value_or(false);
    if (saved.window) start.window.saved = Size{saved.window->width, saved.window->height};
  }
  start.readAloud = commandLine.readAloud || saved.readAloud.value_or(false);
  return start;
}

std::optional<std::filesystem::path> SettingsFile(const UserEnvironment& env) {
  const auto config = ConfigFolder(env);
  if (!config) return std::nullopt;
  return *config / "gloambeast" / "settings";
}

Settings LoadSettings(const std::filesystem::path& file) {
  std::error_code error;
  if (!std::filesystem::exists(file, error) && !error) return Settings{};
  const auto text = ReadSmallFile(file);
  if (!text) {
    Complain(file, "cannot be read");
    return Settings{};
  }
  SettingsParse parsed = ParseSettings(*text);
  if (!parsed.error.empty()) {
    Complain(file, "are malformed (" + parsed.error + ")");
    return Settings{};
  }
  return parsed.settings;
}

bool SaveSettings(const std::filesystem::path& file, const Settings& settings) {
  const auto failed = [&file](int reason) {
    Warn("cannot save the settings in " + file.string() + ": " + std::strerror(reason));
    return false;
  };
  const std::string text = FormatSettings(settings);
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  std::string temporary = (file.parent_path() / ".settings-XXXXXX").string();
  const int fd = mkstemp(temporary.data());
  if (fd < 0) return failed(errno);
  const bool full =
      write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) && fsync(fd) == 0;
  int reason = errno;
  const bool closed = close(fd) == 0;
  if (full && !closed) reason = errno;
  if (full && closed) {
    if (std::rename(temporary.c_str(), file.c_str()) == 0) return true;
    reason = errno;
  }
  unlink(temporary.c_str());
  return failed(reason);
}

}  // namespace platform
