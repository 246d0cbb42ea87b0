#pragma once
// Text in colour 15 with the game's own 8 x 8 font. Character k of the text
// fills columns x + 8k + 1 to x + 8k + 8 and rows y - 4 to y + 3.
#include <array>
#include <cstdint>
#include <string_view>

namespace gfx {

// Eight rows from the top, bit 7 the leftmost pixel.
using Glyph = std::array<std::uint8_t, 8>;

// The glyph of a character code; codes without a glyph are blank.
const Glyph& GlyphOf(unsigned char code);

// Draws on the draw target; pixels that would fall outside it are skipped.
void DrawText(std::int16_t x, std::int16_t y, std::string_view text);

}  // namespace gfx
