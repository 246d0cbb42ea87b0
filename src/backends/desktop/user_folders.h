#pragma once
// Where a player's own files go: the settings under the configuration
// folder, the unfinished game under the state folder, F12's pictures under
// the pictures folder, as the desktop's user
// folders name them. Pure functions of the environment and the text of
// user-dirs.dirs, so every case can be checked without touching a home.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The variables that decide it; unset ones are empty.
struct UserEnvironment {
  std::optional<std::string> home;            // HOME
  std::optional<std::string> configHome;      // XDG_CONFIG_HOME
  std::optional<std::string> picturesFolder;  // XDG_PICTURES_DIR
  std::optional<std::string> stateHome;       // XDG_STATE_HOME
};

UserEnvironment UserEnvironmentNow();

// XDG_CONFIG_HOME when it is an absolute path, else HOME/.config; nothing
// without either.
std::optional<std::filesystem::path> ConfigFolder(const UserEnvironment& env);

// XDG_STATE_HOME when it is an absolute path, else HOME/.local/state;
// nothing without either.
std::optional<std::filesystem::path> StateFolder(const UserEnvironment& env);

// Where the desktop keeps its list of user folders: ConfigFolder/user-dirs.dirs.
std::optional<std::filesystem::path> UserDirsFile(const UserEnvironment& env);

// XDG_PICTURES_DIR from the environment, else from the user-dirs.dirs text
// (XDG_PICTURES_DIR="$HOME/Pictures" or an absolute path in quotes), else
// HOME/Pictures; a value that names the home itself (the desktop's way of
// saying "none") or a relative one counts as not given.
std::optional<std::filesystem::path> PicturesFolder(const UserEnvironment& env,
                                                    std::string_view userDirsText);

// Why the home cannot be used to place a folder: "HOME is not set", or
// that it is not an absolute path.
std::string WhyNoHome(const UserEnvironment& env);

// A small file's text (64 KiB at most), or why there is none.
struct SmallFile {
  std::optional<std::string> text;
  bool missing = false;  // no file of that name: no text and no error
  std::string error;     // else what is wrong: "is too large (over 64 KiB)", "cannot be read: ..."
};
SmallFile ReadSmallFile(const std::filesystem::path& file);

}  // namespace platform
