/*
 * Draws onto an existing picture in place: LayOver blends an image into it by alpha, and
 * DrawFontText sets single pixels from the font's glyphs. Both throw when something would land
 * outside the target.
 */
#include "layers.h"

#include <stdexcept>
#include <string>

#include "gfx/text.h"

namespace art {
namespace {

std::uint8_t Mix(int below, int above, int alpha) {
  // Adding 127 rounds to the nearest value: 200 over 100 at alpha 128 is (25600 + 12700 + 127) /
  // 255 = 150.
  return static_cast<std::uint8_t>((above * alpha + below * (255 - alpha) + 127) / 255);
}

}  // namespace

void LayOver(RgbaImage& target, const RgbaImage& source, int x, int y) {
  // Two opposite corners cover the whole rectangle. The test comes before the first write, so a
  // refused layer leaves the target unchanged.
  if (!target.Contains(x, y) || !target.Contains(x + source.width - 1, y + source.height - 1)) {
    throw std::out_of_range("a " + std::to_string(source.width) + " x " +
                            std::to_string(source.height) + " layer at (" + std::to_string(x) +
                            "," + std::to_string(y) + ") leaves its picture");
  }
  for (int j = 0; j < source.height; ++j) {
    for (int i = 0; i < source.width; ++i) {
      const Rgba& s = source.At(i, j);
      if (s.a == 0) continue;
      Rgba& t = target.At(x + i, y + j);
      // The result is opaque even where the target was clear.
      t = {Mix(t.r, s.r, s.a), Mix(t.g, s.g, s.a), Mix(t.b, s.b, s.a), 255};
    }
  }
}

void DrawFontText(RgbaImage& target, int x, int y, std::string_view text, Rgba colour) {
  const std::u32string codes = gfx::DecodeUtf8(text);
  for (std::size_t k = 0; k < codes.size(); ++k) {
    const gfx::Glyph& glyph = gfx::GlyphOf(codes[k]);
    for (int row = 0; row < 8; ++row) {
      for (int bit = 0; bit < 8; ++bit) {
        // The highest bit of a glyph row is its leftmost pixel.
        if (!(glyph[static_cast<std::size_t>(row)] & (0x80 >> bit))) continue;
        const int px = x + 8 * static_cast<int>(k) + 1 + bit, py = y - 4 + row;
        // Only set pixels are tested, so a glyph's blank edge may hang outside. Pixels drawn
        // before the exception stay in the target.
        if (!target.Contains(px, py)) {
          throw std::out_of_range("text \"" + std::string(text) + "\" at (" + std::to_string(x) +
                                  "," + std::to_string(y) + ") leaves its picture");
        }
        target.At(px, py) = colour;
      }
    }
  }
}

}  // namespace art
