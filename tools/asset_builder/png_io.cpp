/*
 * Reads and writes PNG files with libpng's simplified interface, as 8-bit RGBA. Both functions
 * keep their png_image in an ImageGuard, which frees it on return and on an exception alike.
 */
#include "png_io.h"

#include <png.h>

#include <cstring>
#include <stdexcept>

namespace art {
namespace {

struct ImageGuard {
  png_image image;
  ImageGuard() {
    // libpng expects a zeroed structure with its version set before the first call.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
  }
  ~ImageGuard() { png_image_free(&image); }
  // A copy would free the same libpng data twice.
  ImageGuard(const ImageGuard&) = delete;
  ImageGuard& operator=(const ImageGuard&) = delete;
};

}  // namespace

RgbaImage ReadPng(const std::filesystem::path& file) {
  ImageGuard guard;
  if (!png_image_begin_read_from_file(&guard.image, file.c_str()))
    throw std::runtime_error(file.string() + ": " + guard.image.message);
  // Must stand between the two read calls: the first fills in the file's own format, and the
  // second converts to the one set here.
  guard.image.format = PNG_FORMAT_RGBA;
  RgbaImage result(static_cast<int>(guard.image.width), static_cast<int>(guard.image.height));
  // libpng writes raw bytes into the pixels, so Rgba must have no padding.
  static_assert(sizeof(Rgba) == 4);
  if (!png_image_finish_read(&guard.image, nullptr, result.pixels.data(), 0, nullptr))
    throw std::runtime_error(file.string() + ": " + guard.image.message);
  return result;
}

void WritePng(const std::filesystem::path& file, const RgbaImage& image) {
  ImageGuard guard;
  guard.image.width = static_cast<png_uint_32>(image.width);
  guard.image.height = static_cast<png_uint_32>(image.height);
  guard.image.format = PNG_FORMAT_RGBA;
  if (!png_image_write_to_file(&guard.image, file.c_str(), 0, image.pixels.data(), 0, nullptr))
    throw std::runtime_error(file.string() + ": " + guard.image.message);
}

}  // namespace art
