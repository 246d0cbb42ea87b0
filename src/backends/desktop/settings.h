#pragma once
// The settings that stick from one game to the next: whether it fills the
// screen, the window's size and whether it reads aloud, kept in ConfigFolder/gloambeast/settings as
// a few "key value" lines. The game writes them when the player changes
// them and reads them at its start; the command line wins over them; a
// replay or a headless run never touches them.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "backends/common/command_line.h"
#include "backends/desktop/user_folders.h"

namespace platform {

struct WindowSize {
  int width = 0;
  int height = 0;
  bool operator==(const WindowSize&) const = default;
};

struct Settings {
  std::optional<bool> fullscreen;
  std::optional<WindowSize> window;
  std::optional<bool> readAloud;
  bool operator==(const Settings&) const = default;
};

struct SettingsParse {
  Settings settings;
  std::string error;  // empty when the text is good; else what is wrong, with its line
};

// "fullscreen yes|no", "window W H" (64-16384 each), "read-aloud yes|no"; '#' lines and blank
// lines are skipped, unknown keys too (a newer game's settings still load).
// A known key with a bad value, or a line that is no "key value", makes the
// whole text malformed.
SettingsParse ParseSettings(std::string_view text);
std::string FormatSettings(const Settings& settings);

// What a run in a window starts with: the command line over the saved
// settings over the defaults.
struct StartSettings {
  WindowStart window;
  bool readAloud = false;
};
// A scale on the command line asks for a window of that size: it leaves the
// saved size and fullscreen aside.
StartSettings LayerSettings(const Options& commandLine, const Settings& saved);

// ConfigFolder/gloambeast/settings.
std::optional<std::filesystem::path> SettingsFile(const UserEnvironment& env);

// A missing file gives no settings, silently (so it is before the first
// change); an unreadable or malformed one gives none with one stderr line.
Settings LoadSettings(const std::filesystem::path& file);
// Writes the whole file anew, through a temporary file renamed over it, so
// it is never seen half-written; false on failure, with one stderr line.
bool SaveSettings(const std::filesystem::path& file, const Settings& settings);

}  // namespace platform
