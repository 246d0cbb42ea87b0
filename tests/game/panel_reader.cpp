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

std::array<std::string, 5> ReadPanel(const InkAt& ink) {
  std::array<std::string, 5> lines;
  for (int k = 0; k < 5; ++k) {
    const int top = 100 + 10 * k - 4;
    for (int i = 0; i < kCellsPerLine; ++i) lines[k] += ReadCell(ink, 10 + 8 * i + 1, top);
    lines[k].erase(lines[k].find_last_not_of(' ') + 1);
  }
  return lines;
}

}  // namespace gametest
