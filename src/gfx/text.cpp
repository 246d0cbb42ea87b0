#include "gfx/text.h"

#include "gfx/surface.h"

namespace gfx {

void DrawText(std::int16_t x, std::int16_t y, std::string_view text) {
  CursorGuard guard;
  const int top = y - 4;
  const std::u32string codes = DecodeUtf8(text);
  for (std::size_t k = 0; k < codes.size(); ++k) {
    const int cellRight = x + 8 * static_cast<int>(k) + 8;
    // Cells only move right: once one starts past the edge, so do the rest.
    if (cellRight - 7 >= kScreenWidth) break;
    const Glyph& glyph = GlyphOf(codes[k]);
    for (int i = 0; i < 8; ++i) {
      const int row = top + i;
      if (row < 0 || row >= kScreenHeight) continue;
      const unsigned bits = glyph[static_cast<std::size_t>(i)];
      for (int j = 0; j < 8; ++j) {
        // Bit 0 is the cell's rightmost column, bit 7 its leftmost.
        const int column = cellRight - j;
        if ((bits & (1u << j)) && column >= 0)
          PutPixel(static_cast<std::int16_t>(column), static_cast<std::int16_t>(row), 15);
      }
    }
  }
}

}  // namespace gfx
