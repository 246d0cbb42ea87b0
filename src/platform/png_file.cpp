/*
 * Turns a screen of palette indices into RGB bytes and writes such bytes as a PNG through libpng's
 * simplified API. For a 320 x 200 screen SurfaceToRgb yields 192000 bytes, just the count
 * WritePngRgb demands for that size.
 */
#include "platform/png_file.h"

#include <png.h>

#include <cstddef>
#include <stdexcept>
#include <string>

namespace platform {

std::vector<std::uint8_t> SurfaceToRgb(const Surface& screen, const DacPalette& palette) {
  std::vector<std::uint8_t> rgb;
  rgb.reserve(screen.size() * 3);
  for (const std::uint8_t index : screen) {
    for (std::size_t channel = 0; channel < 3; ++channel) {
      // Index 255 reads bytes 765 to 767, the end of the 768-byte palette, so no index can run
      // past it.
      rgb.push_back(DacTo8Bit(palette[index * 3u + channel]));
    }
  }
  return rgb;
}

void WritePngRgb(const std::filesystem::path& file, int width, int height,
                 std::span<const std::uint8_t> rgb) {
  // The signs are tested first, since a negative size would become huge in the casts.
  if (width <= 0 || height <= 0 ||
      rgb.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3) {
    throw std::runtime_error("picture of the wrong size for " + file.string());
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = PNG_FORMAT_RGB;
  const int ok = png_image_write_to_file(&image, file.c_str(), 0, rgb.data(), width * 3, nullptr);
  if (!ok) {
    const std::string reason = image.message;
    png_image_free(&image);
    throw std::runtime_error("cannot write " + file.string() + ": " + reason);
  }
}

}  // namespace platform
