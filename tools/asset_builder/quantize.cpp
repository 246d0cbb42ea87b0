/*
 * Reduces a true-colour picture to palette indices, pixel by pixel. For each pixel the two nearest
 * palette colours are found by squared RGB distance; a near-exact match takes the first, and
 * otherwise a fixed threshold chosen by screen position decides between them. No error is carried
 * to neighbouring pixels, so a pixel depends only on its own colour, its position and the palette.
 */
#include "quantize.h"

#include <array>
#include <limits>

namespace art {
namespace {

// Squared like Distance2's result: 6 off in all three channels gives 108 and still counts as
// exact, 7 off gives 147 and is dithered.
constexpr int kExactDistance2 = 3 * 6 * 6;  // rsvg's rounding, no more

constexpr std::array<int, 64> kBayer8 = {
    0,  32, 8,  40, 2,  34, 10, 42, 48, 16, 56, 24, 50, 18, 58, 26, 12, 44, 4,  36, 14, 46,
    6,  38, 60, 28, 52, 20, 62, 30, 54, 22, 3,  35, 11, 43, 1,  33, 9,  41, 51, 19, 59, 27,
    49, 17, 57, 25, 15, 47, 7,  39, 13, 45, 5,  37, 63, 31, 55, 23, 61, 29, 53, 21};

int Distance2(const Rgba& a, const Rgba& b) {
  const int dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b;
  return dr * dr + dg * dg + db * db;
}

}  // namespace

IndexImage Quantize(const RgbaImage& image, const ArtPalette& palette) {
  std::array<Rgba, 16> colours{};
  for (int i = 0; i < 16; ++i) colours[static_cast<std::size_t>(i)] = palette.Colour(i);

  IndexImage result(image.width, image.height);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const Rgba& p = image.At(x, y);
      // The two nearest colours; dither between them by how far p lies along the way.
      int first = 0, second = 0;
      int firstD = std::numeric_limits<int>::max(), secondD = std::numeric_limits<int>::max();
      for (int i = 0; i < 16; ++i) {
        const int d = Distance2(p, colours[static_cast<std::size_t>(i)]);
        // Strict comparison keeps the lower index on a tie; the old nearest must move down to
        // second before it is overwritten.
        if (d < firstD) {
          second = first, secondD = firstD;
          first = i, firstD = d;
        } else if (d < secondD) {
          second = i, secondD = d;
        }
      }
      int chosen = first;
      if (firstD > kExactDistance2) {
        const Rgba& a = colours[static_cast<std::size_t>(first)];
        const Rgba& b = colours[static_cast<std::size_t>(second)];
        // Dot product, so along / length2 needs no division. With a = (0,0,0), b = (100,0,0) and p
        // = (40,0,0), 4000 * 128 exceeds (2 * threshold + 1) * 10000 for thresholds 0 to 25, so 26
        // of 64 positions take b. Two equal palette colours give 0 > 0 and keep the first.
        const int along =
            (p.r - a.r) * (b.r - a.r) + (p.g - a.g) * (b.g - a.g) + (p.b - a.b) * (b.b - a.b);
        const int length2 = Distance2(a, b);
        const int threshold = kBayer8[static_cast<std::size_t>((y % 8) * 8 + x % 8)];
        // along / length2 is how far p lies from a towards b (at most about 0.5).
        if (static_cast<long long>(along) * 128 >
            static_cast<long long>(2 * threshold + 1) * length2)
          chosen = second;
      }
      result.At(x, y) = static_cast<std::uint8_t>(chosen);
    }
  }
  return result;
}

}  // namespace art
