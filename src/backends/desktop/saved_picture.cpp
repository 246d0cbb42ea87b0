/*
 * Saves the current screen under a fresh name in the player's pictures folder and returns a line
 * to show. SavePicture finds and makes the folder, picks a free name, converts the surface to RGB
 * and writes the PNG. Failures it meets become a warning with the details and the short kNotSaved
 * answer.
 */
#include "backends/desktop/saved_picture.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <optional>
#include <system_error>

#include "backends/common/rgb_picture.h"
#include "backends/desktop/png_file.h"
#include "backends/desktop/screenshot_name.h"
#include "backends/desktop/temporary_file.h"
#include "backends/desktop/user_folders.h"
#include "platform/program_exit.h"

namespace platform::sdl {
namespace {

constexpr const char* kNotSaved = "the picture could not be saved";

// A name is free when nothing is there; one that cannot be checked is not
// ours to take, and why goes to `why`.
bool NameTaken(const std::filesystem::path& file, std::error_code& why) {
  std::error_code error;
  // The link itself is examined, so a link pointing nowhere still counts as a taken name.
  const auto status = std::filesystem::symlink_status(file, error);
  // Tested before the error, because a missing file may be reported with an error code as well.
  if (status.type() == std::filesystem::file_type::not_found) return false;
  if (error) why = error;
  return true;
}

// A file as the player knows it: under the home as ~/...
std::string Shown(const std::filesystem::path& file, const std::optional<std::string>& home) {
  std::string text = file.string();
  // The slash keeps whole folder names apart: with the home /home/a, the file /home/ab/x.png is
  // not shortened.
  if (home && !home->empty() && text.starts_with(*home + "/")) {
    return "~" + text.substr(home->size());
  }
  return text;
}

}  // namespace

std::string SavePicture(const Surface& screen, const DacPalette& palette) {
  const UserEnvironment env = UserEnvironmentNow();
  const auto list = UserDirsFile(env);
  // Without a readable list, PicturesFolder gets an empty text.
  const auto pictures =
      PicturesFolder(env, list ? ReadSmallFile(*list).text.value_or("") : std::string());
  if (!pictures) {
    Warn("no pictures folder to save into (" + WhyNoHome(env) + ")");
    return kNotSaved;
  }
  const std::filesystem::path folder = *pictures / "gloambeast";
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) {
    Warn("cannot save a picture in " + folder.string() + ": " + error.message());
    return kNotSaved;
  }
  RemoveStaleTemporaries(folder);
  std::error_code unchecked;
  // A name that cannot be checked counts as taken, so the search moves on. If it ends with
  // nothing, the kept error explains why better than a shortage of names would.
  const auto name = NextScreenshotName(
      LocalTimeNow(), [&](const std::string& n) { return NameTaken(folder / n, unchecked); });
  if (!name) {
    Warn("cannot save a picture in " + folder.string() + ": " +
         (unchecked ? unchecked.message() : "no picture name left to use this second"));
    return kNotSaved;
  }
  const std::filesystem::path file = folder / *name;
  // Caught here because a lost picture must not end the game.
  try {
    WritePngRgb(file, kScreenWidth, kScreenHeight, SurfaceToRgb(screen, palette));
  } catch (const std::exception& failure) {
    Warn(failure.what());
    return kNotSaved;
  }
  return "picture saved as " + Shown(file, env.home);
}

}  // namespace platform::sdl
