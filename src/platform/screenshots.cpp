/*
 * Writes screens as numbered PNG files into one directory, which the constructor creates if
 * needed. A directory that cannot be made and a picture that cannot be written both end the
 * program.
 */
#include "platform/screenshots.h"

#include <cstdio>
#include <exception>
#include <system_error>

#include "platform/exit_codes.h"
#include "platform/png_file.h"
#include "platform/program_exit.h"

namespace platform {

ScreenshotWriter::ScreenshotWriter(const std::filesystem::path& dir) : dir_(dir) {
  std::error_code error;
  std::filesystem::create_directories(dir, error);
  if (error || !std::filesystem::is_directory(dir, error)) {
    EndProgram(kExitCannotCreate, "cannot create screenshot directory " + dir.string());
  }
}

std::filesystem::path ScreenshotWriter::NextFile() const {
  char name[24];
  // With taken_ at 11 the name is 00012.png.
  std::snprintf(name, sizeof name, "%05d.png", taken_ + 1);
  return dir_ / name;
}

void ScreenshotWriter::Take(const Surface& screen, const DacPalette& palette) {
  const std::filesystem::path file = NextFile();
  try {
    WritePngRgb(file, kScreenWidth, kScreenHeight, SurfaceToRgb(screen, palette));
  } catch (const std::exception& failure) {
    EndProgram(kExitCannotWrite, failure.what());
  }
  // Counted only once the file is written, so that NextFile moves on to the next number.
  ++taken_;
}

}  // namespace platform
