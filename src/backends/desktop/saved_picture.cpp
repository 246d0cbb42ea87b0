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

bool NameTaken(const std::filesystem::path& file) {
  std::error_code error;
  const bool exists = std::filesystem::exists(file, error);
  return exists || error;  // a name we cannot check is not ours to take
}

// A file as the player knows it: under the home as ~/...
std::string Shown(const std::filesystem::path& file, const std::optional<std::string>& home) {
  std::string text = file.string();
  if (home && !home->empty() && text.starts_with(*home + "/")) {
    return "~" + text.substr(home->size());
  }
  return text;
}

}  // namespace

std::string SavePicture(const Surface& screen, const DacPalette& palette) {
  const UserEnvironment env = UserEnvironmentNow();
  const auto list = UserDirsFile(env);
  const auto pictures = PicturesFolder(env, list ? ReadSmallFile(*list).value_or("") : "");
  if (!pictures) {
    Warn("no pictures folder to save into (HOME is not set)");
    return kNotSaved;
  }
  const std::filesystem::path folder = *pictures / "gloambeast";
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  RemoveStaleTemporaries(folder);
  const auto name = NextScreenshotName(
      LocalTimeNow(), [&folder](const std::string& n) { return NameTaken(folder / n); });
  if (!name) {
    Warn("no picture name left to use this second");
    return kNotSaved;
  }
  const std::filesystem::path file = folder / *name;
  try {
    WritePngRgb(file, kScreenWidth, kScreenHeight, SurfaceToRgb(screen, palette));
  } catch (const std::exception& failure) {
    Warn("cannot save " + file.string() + ": " + failure.what());
    return kNotSaved;
  }
  return "picture saved as " + Shown(file, env.home);
}

}  // namespace platform::sdl
