#include "backends/common/frame.h"

#include <array>
#include <string_view>

namespace platform {
namespace {

// '#' outline, '.' fill, ' ' lets the picture through. The tip is the
// pointer's hot spot.
constexpr std::array<std::string_view, kArrowHeight> kArrow = {
    "#       ", "##      ", "#.#     ", "#..#    ", "#...#   ", "#....#  ",
    "#.....# ", "#......#", "#...####", "#..#    ", "#.#     ", "##      ",
};

}  // namespace

void ConvertToFrame(const Surface& screen, const DacPalette& palette, Frame& frame) {
  std::array<std::uint32_t, 256> argb{};
  for (std::size_t i = 0; i < argb.size(); ++i) {
    const std::uint32_t r = DacTo8Bit(palette[i * 3]);
    const std::uint32_t g = DacTo8Bit(palette[i * 3 + 1]);
    const std::uint32_t b = DacTo8Bit(palette[i * 3 + 2]);
    argb[i] = 0xFF000000u | (r << 16) | (g << 8) | b;
  }
  for (std::size_t i = 0; i < screen.size(); ++i) frame[i] = argb[screen[i]];
}

void DrawArrow(Frame& frame, int x, int y) {
  for (int row = 0; row < kArrowHeight; ++row) {
    const int py = y + row;
    if (py < 0 || py >= kScreenHeight) continue;
    for (int col = 0; col < kArrowWidth; ++col) {
      const int px = x + col;
      if (px < 0 || px >= kScreenWidth) continue;
      const char cell = kArrow[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
      if (cell == ' ') continue;
      frame[static_cast<std::size_t>(py * kScreenWidth + px)] =
          cell == '#' ? kArrowOutline : kArrowFill;
    }
  }
}

}  // namespace platform
