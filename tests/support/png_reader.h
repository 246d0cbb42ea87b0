#pragma once
// Reads a PNG back as 8-bit RGB, for checking what the screenshots hold.
#include <png.h>

#include <cstdint>
#include <filesystem>
#include <vector>

namespace gloamtest {

struct RgbPicture {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgb;
  bool ok = false;
};

inline RgbPicture ReadPngRgb(const std::filesystem::path& file) {
  RgbPicture picture;
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, file.c_str())) return picture;
  // Refuse anything but the 8-bit RGB the screenshots are meant to be.
  const bool plainRgb = image.format == PNG_FORMAT_RGB;
  image.format = PNG_FORMAT_RGB;
  picture.rgb.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, picture.rgb.data(), 0, nullptr)) {
    png_image_free(&image);
    return picture;
  }
  picture.width = static_cast<int>(image.width);
  picture.height = static_cast<int>(image.height);
  picture.ok = plainRgb;
  return picture;
}

}  // namespace gloamtest
