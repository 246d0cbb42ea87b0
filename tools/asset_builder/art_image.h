/*
 * Holds a picture as a row-major vector of pixels, with one template serving both colours and
 * palette indices. At goes through Offset, which throws for a position outside the picture, and
 * Cut copies a rectangle into a new image. The fields are public, so code that changes width or
 * height must keep pixels at width * height entries.
 */
#pragma once
// The builder's two kinds of picture: true colour while layers are stacked,
// palette indices once a picture is finished.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace art {

struct Rgba {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Rgba&) const = default;
};

template <typename Pixel>
struct Image {
  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;

  Image() = default;
  Image(int w, int h, Pixel fill = {})
      : width(w),
        height(h),
        pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), fill) {
    if (w < 0 || h < 0) throw std::invalid_argument("negative image size");
  }

  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  Pixel& At(int x, int y) { return pixels[Offset(x, y)]; }
  const Pixel& At(int x, int y) const { return pixels[Offset(x, y)]; }

 private:
  std::size_t Offset(int x, int y) const {
    if (!Contains(x, y)) {
      throw std::out_of_range("pixel (" + std::to_string(x) + "," + std::to_string(y) +
                              ") outside a " + std::to_string(width) + " x " +
                              std::to_string(height) + " image");
    }
    // In an image 10 wide, (3, 2) is entry 2 * 10 + 3 = 23.
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
           static_cast<std::size_t>(x);
  }
};

using RgbaImage = Image<Rgba>;
using IndexImage = Image<std::uint8_t>;

// The w x h rectangle at (x, y); it must lie inside the source.
template <typename Pixel>
Image<Pixel> Cut(const Image<Pixel>& source, int x, int y, int w, int h) {
  // Two opposite corners are enough to prove the whole rectangle inside. From a picture 10 wide, a
  // cut 4 wide fits at x = 6 (last column 9) but not at 7. Empty sizes are refused first, as their
  // far corner would lie before the near one.
  if (w <= 0 || h <= 0 || !source.Contains(x, y) || !source.Contains(x + w - 1, y + h - 1)) {
    throw std::out_of_range("cut of " + std::to_string(w) + " x " + std::to_string(h) + " at (" +
                            std::to_string(x) + "," + std::to_string(y) + ") leaves the picture");
  }
  Image<Pixel> result(w, h);
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) result.At(i, j) = source.At(x + i, y + j);
  return result;
}

}  // namespace art
