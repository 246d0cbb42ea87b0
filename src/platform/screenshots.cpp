#include "platform/screenshots.h"

#include <cstdio>
#include <exception>
#include <system_error>

#include "platform/png_file.h"
#include "platform/program_exit.h"

namespace platform {

ScreenshotWriter::ScreenshotWriter(const std::filesystem::path& dir) : dir_(dir) {
  std::error_code error;
  std::filesystem::create_directories(dir, error);
  if (error || !std::filesystem::is_directory(dir, error)) {
    std::fprintf(stderr, "gloambeast: cannot create screenshot directory %s\n",
                 dir.string().c_str());
    throw ProgramExit{kExitCannotCreate};
  }
}

std::filesystem::path ScreenshotWriter::NextFile() const {
  char name[24];
  std::snprintf(name, sizeof name, "%05d.png", taken_ + 1);
  return dir_ / name;
}

void ScreenshotWriter::Take(const Surface& screen, const DacPalette& palette) {
  const std::filesystem::path file = NextFile();
  try {
    WritePngRgb(file, kScreenWidth, kScreenHeight, SurfaceToRgb(screen, palette));
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "gloambeast: %s\n", failure.what());
    throw ProgramExit{kExitCannotWrite};
  }
  ++taken_;
}

}  // namespace platform
