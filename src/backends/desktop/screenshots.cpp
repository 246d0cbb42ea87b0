/*
 * Writes a numbered series of PNG files into one directory, ending the program if the directory or
 * a picture cannot be written. The constructor proves the directory usable before any picture is
 * taken; Take then writes to the name NextFile gives and advances the count.
 */
#include "backends/desktop/screenshots.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>
#include <system_error>

#include "backends/common/rgb_picture.h"
#include "backends/desktop/png_file.h"
#include "backends/desktop/temporary_file.h"
#include "platform/exit_codes.h"
#include "platform/program_exit.h"

namespace platform {

ScreenshotWriter::ScreenshotWriter(const std::filesystem::path& dir) : dir_(dir) {
  std::error_code error;
  std::filesystem::create_directories(dir, error);
  if (error || !std::filesystem::is_directory(dir, error)) {
    EndProgram(kExitCannotCreate, "cannot create screenshot directory " + dir.string());
  }
  // Tried at start, not at the first answer: a file is made there and removed.
  const std::filesystem::path probe = dir / (".gloambeast-" + std::to_string(::getpid()));
  // O_EXCL demands a new file, so the unlink below cannot remove one that was there before.
  const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) {
    EndProgram(kExitCannotCreate, "cannot write into screenshot directory " + dir.string() + ": " +
                                      std::strerror(errno));
  }
  ::close(fd);
  ::unlink(probe.c_str());
  RemoveStaleTemporaries(dir);
}

std::filesystem::path ScreenshotWriter::NextFile() const {
  char name[24];
  // The first picture is 00001.png, and past 99999 the number simply grows wider; the buffer holds
  // the longest int. Each run counts from 1, so files of an earlier run with the same numbers are
  // replaced.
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
  // Counted after the write, so NextFile names this picture's file until it is complete.
  ++taken_;
}

}  // namespace platform
