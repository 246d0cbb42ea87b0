#pragma once
// Text in colour 15 with the game's own 8 x 8 font. Texts are UTF-8; the
// k-th character (not byte) fills columns x + 8k + 1 to x + 8k + 8 and rows
// y - 4 to y + 3.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace gfx {

// Eight rows from the top, bit 7 the leftmost pixel.
using Glyph = std::array<std::uint8_t, 8>;

// The glyph of a character; characters without a glyph are blank.
const Glyph& GlyphOf(char32_t code);

// Whether the font draws the character: printable ASCII and the marked
// capitals and marks of MarkedCodes().
bool HasGlyph(char32_t code);

// The characters past ASCII the font draws, in code order.
std::span<const char32_t> MarkedCodes();

// The characters of UTF-8 text; a byte that starts no well-formed sequence
// stands for itself as U+FFFD, which has no glyph.
std::u32string DecodeUtf8(std::string_view text);

// The number of characters of UTF-8 text, as DecodeUtf8 counts them.
std::size_t CharacterCount(std::string_view text);

// Draws on the draw target; pixels that would fall outside it are skipped.
void DrawText(std::int16_t x, std::int16_t y, std::string_view text);

}  // namespace gfx
