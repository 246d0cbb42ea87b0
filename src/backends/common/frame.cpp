/*
 * Builds the 32-bit picture in layers. ConvertToFrame writes over the frame from the palette
 * indices, so it has to run before DrawHighlight and DrawArrow, which set only their own pixels.
 * Both of these leave out what falls beyond the screen.
 */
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

// A palette entry is three bytes in a row: index 11 reads bytes 33, 34 and 35. The top byte makes
// the colour opaque.
std::uint32_t Argb(const DacPalette& palette, std::size_t index) {
  const std::uint32_t r = DacTo8Bit(palette[index * 3]);
  const std::uint32_t g = DacTo8Bit(palette[index * 3 + 1]);
  const std::uint32_t b = DacTo8Bit(palette[index * 3 + 2]);
  return 0xFF000000u | (r << 16) | (g << 8) | b;
}

void Ring(Frame& frame, int x1, int y1, int x2, int y2, std::uint32_t colour) {
  const auto put = [&](int x, int y) {
    // Tested for each pixel, so a box partly off the screen still shows the edges that are on it.
    if (x < 0 || x >= kScreenWidth || y < 0 || y >= kScreenHeight) return;
    frame[static_cast<std::size_t>(y * kScreenWidth + x)] = colour;
  };
  for (int x = x1; x <= x2; ++x) {
    put(x, y1);
    put(x, y2);
  }
  for (int y = y1; y <= y2; ++y) {
    put(x1, y);
    put(x2, y);
  }
}

}  // namespace

void ConvertToFrame(const Surface& screen, const DacPalette& palette, Frame& frame) {
  std::array<std::uint32_t, 256> argb{};
  // Converts the 256 entries once, ahead of the loop over the pixels.
  for (std::size_t i = 0; i < argb.size(); ++i) argb[i] = Argb(palette, i);
  for (std::size_t i = 0; i < screen.size(); ++i) frame[i] = argb[screen[i]];
}

void DrawHighlight(Frame& frame, const DacPalette& palette, const HighlightBox& box) {
  // A box (10,10)-(50,30) gets the outer colour there and at (11,11)-(49,29), then the inner
  // colour at (12,12)-(48,28).
  for (int k = 0; k <= kHighlightOuterRings; ++k) {
    const std::size_t colour = k < kHighlightOuterRings ? kHighlightOuter : kHighlightInner;
    Ring(frame, box.x1 + k, box.y1 + k, box.x2 - k, box.y2 - k, Argb(palette, colour));
  }
}

void DrawArrow(Frame& frame, int x, int y) {
  for (int row = 0; row < kArrowHeight; ++row) {
    const int py = y + row;
    if (py < 0 || py >= kScreenHeight) continue;
    for (int col = 0; col < kArrowWidth; ++col) {
      const int px = x + col;
      // Without this, a column past the right edge would land at the start of the next row.
      if (px < 0 || px >= kScreenWidth) continue;
      const char cell = kArrow[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
      if (cell == ' ') continue;
      frame[static_cast<std::size_t>(py * kScreenWidth + px)] =
          cell == '#' ? kArrowOutline : kArrowFill;
    }
  }
}

}  // namespace platform
