#include "panel_reader.h"

#include "gfx/text.h"

namespace gametest {
namespace {

// The longest line fitting the panel: columns 11 to 266.
constexpr int kCellsPerLine = 32;

char ReadCell(const InkAt& ink, int left, int top) {
  gfx::Glyph cell{};
  for (int row = 0; row < 8; ++row)
    for (int col = 0; col < 8; ++col)
      if (ink(left + col, top + row)) cell[row] |= static_cast<std::uint8_t>(0x80 >> col);
  for (int code = 32; code <= 126; ++code)
    if (gfx::GlyphOf(static_cast<unsigned char>(code)) == cell) return static_cast<char>(code);
  return '?';
}

}  // namespace

std::string ReadText(const InkAt& ink, int x, int y, int cells) {
  std::string text;
  for (int i = 0; i < cells; ++i) text += ReadCell(ink, x + 8 * i + 1, y - 4);
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

std::array<std::string, 5> ReadPanel(const InkAt& ink) {
  std::array<std::string, 5> lines;
  for (int k = 0; k < 5; ++k) lines[k] = ReadText(ink, 10, 100 + 10 * k, kCellsPerLine);
  return lines;
}

}  // namespace gametest
