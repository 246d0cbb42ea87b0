/*
 * Renders an SVG by running the converter as a child process, waiting for it to end, then reading
 * back the PNG it wrote. Each failure throws, and the PNG stays on disk afterwards.
 */
#include "svg_raster.h"

#include <spawn.h>
#include <sys/wait.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "png_io.h"

extern char** environ;

namespace art {

RgbaImage RasterizeSvg(const std::filesystem::path& rsvgConvert, const std::filesystem::path& svg,
                       const std::filesystem::path& png, int width, int height) {
  std::vector<std::string> args = {rsvgConvert.string(),
                                   "--width",
                                   std::to_string(width),
                                   "--height",
                                   std::to_string(height),
                                   "--format",
                                   "png",
                                   "--output",
                                   png.string(),
                                   svg.string()};
  std::vector<char*> argv;
  // The pointers lead into the strings of args, which must stay unchanged until the spawn. The
  // closing null ends the vector.
  argv.reserve(args.size() + 1);
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);

  pid_t child = 0;
  // posix_spawn returns the error number itself and does not search PATH, so the converter needs a
  // real path.
  if (int error = posix_spawn(&child, rsvgConvert.c_str(), nullptr, nullptr, argv.data(), environ))
    throw std::runtime_error("cannot start " + rsvgConvert.string() + ": error " +
                             std::to_string(error));
  int status = 0;
  // WEXITSTATUS means something only after a normal exit, so a child ended by a signal is caught
  // first.
  if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
    throw std::runtime_error(svg.string() + ": rsvg-convert failed");

  RgbaImage image = ReadPng(png);
  if (image.width != width || image.height != height) {
    throw std::runtime_error(svg.string() + ": rendered " + std::to_string(image.width) + " x " +
                             std::to_string(image.height) + ", wanted " + std::to_string(width) +
                             " x " + std::to_string(height));
  }
  return image;
}

}  // namespace art
