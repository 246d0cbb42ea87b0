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
  std::optional<std::string_view> language = std::nullopt;  // a code of kLanguageCodes
  bool operator==(const Settings&) const = default;
};

struct SettingsParse {
  Settings settings;
  std::string error;  // empty when the text is good; else what is wrong, with its line
};

// "fullscreen yes|no", "window W H" (64-16384 each), "read-aloud yes|no",
// "language CODE" (en es fr de it pt-BR, pt_BR too, which the game reads
// and never writes); '#' lines, blank lines and a '#' word with what follows
// it on a line are comments; unknown keys are skipped (a newer game's
// settings still load).
// A known key with a bad value, or a line that is no "key value", makes the
// whole text malformed. Of a key given twice the last counts.
SettingsParse ParseSettings(std::string_view text);

// The keys `changes` sets, and only they, given its values in text (which
// must parse): the line of each that counts gets the new value in place of
// the old, its indentation and comment kept; a key not there yet goes at the
// end. Every other line stays byte for byte: comments, other keys, a newer
// game's.
std::string MergeSettings(std::string_view text, const Settings& changes);
// A new file: a comment saying what it is, then the keys set.
std::string FormatSettings(const Settings& settings);
// The keys whose value differs in `after`, with those values.
Settings ChangedKeys(const Settings& before, const Settings& after);
// base with every key `changes` sets set to its value.
Settings Overlaid(Settings base, const Settings& changes);

// What a run in a window starts with: the command line over the saved
// settings over the defaults.
struct StartSettings {
  WindowStart window;
  bool readAloud = false;
  std::string_view language = "en";
};
// A scale on the command line asks for a window of that size: it leaves the
// saved size and fullscreen aside. The language: the command line's, else
// English for a replay, else the saved one, else the environment's
// (environmentLanguage), else English.
StartSettings LayerSettings(const Options& commandLine, const Settings& saved,
                            std::optional<std::string_view> environmentLanguage = std::nullopt);

// ConfigFolder/gloambeast/settings.
std::optional<std::filesystem::path> SettingsFile(const UserEnvironment& env);

// A missing file gives no settings, silently (so it is before the first
// change). One that is there but cannot be used (unreadable, too large,
// malformed) gives nothing, with one stderr line saying why: the game goes
// on without it and never rewrites it.
std::optional<Settings> LoadSettings(const std::filesystem::path& file);

// Saves the changed keys: the file is read again and the changes merged
// into what it holds now (another game may have changed it meanwhile), then
// written under a temporary name beside it and renamed over it, so it is
// never seen half-written. A link is written through to the file it names;
// the file keeps its mode. A file that does not parse now is left as it
// is. False on failure, with one stderr line saying why. Saves of several
// games at once take turns.
bool SaveSettings(const std::filesystem::path& file, const Settings& changes);

}  // namespace platform
