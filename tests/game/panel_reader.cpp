/*
 * Turns pixels back into text by matching each 8 by 8 cell against the font's glyphs. ReadPanel
 * asks ReadText for five rows ten pixels apart, and ReadText has ReadCell recognise one cell after
 * another. The plain characters are tried before the marked ones, which Utf8 encodes. The picture
 * is reached only through the caller's ink function, and nothing is kept between calls.
 */
#include "panel_reader.h"

#include "gfx/text.h"

namespace gametest {
namespace {

// Handles codes from 0x80 to 0xFFFF; 0xC9, for example, becomes the two bytes C3 89.
std::string Utf8(char32_t code) {
  std::string text;
  if (code < 0x800) {
    text += static_cast<char>(0xC0 | (code >> 6));
  } else {
    text += static_cast<char>(0xE0 | (code >> 12));
    text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
  }
  text += static_cast<char>(0x80 | (code & 0x3F));
  return text;
}

// The longest line fitting the panel: columns 11 to 266.
constexpr int kCellsPerLine = 32;

// The character whose glyph the cell shows, as UTF-8; "?" for none.
std::string ReadCell(const InkAt& ink, int left, int top) {
  gfx::Glyph cell{};
  for (int row = 0; row < 8; ++row)
    for (int col = 0; col < 8; ++col)
      if (ink(left + col, top + row)) cell[row] |= static_cast<std::uint8_t>(0x80 >> col);
  for (char32_t code = 32; code <= 126; ++code)
    if (gfx::GlyphOf(code) == cell) return std::string(1, static_cast<char>(code));
  for (char32_t code : gfx::MarkedCodes())
    if (gfx::GlyphOf(code) == cell) return Utf8(code);
  return "?";
}

}  // namespace

std::string ReadText(const InkAt& ink, int x, int y, int cells) {
  std::string text;
  for (int i = 0; i < cells; ++i) text += ReadCell(ink, x + 8 * i + 1, y - 4);
  // For a line of blanks the search gives npos, and adding 1 wraps it to 0, so the whole text is
  // erased.
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

std::array<std::string, 5> ReadPanel(const InkAt& ink) {
  std::array<std::string, 5> lines;
  for (int k = 0; k < 5; ++k) lines[k] = ReadText(ink, 10, 100 + 10 * k, kCellsPerLine);
  return lines;
}

}  // namespace gametest
