#pragma once
// The picture as a window or the page shows it: the screen's palette indices turned
// into 32-bit ARGB through the DAC palette, with our pointer laid on top.
// The screen surface itself is never touched, so blocks the game captures
// can never hold the pointer.
#include <array>
#include <cstdint>

#include "platform/screen.h"

namespace platform {

using Frame = std::array<std::uint32_t, kSurfaceBytes>;

void ConvertToFrame(const Surface& screen, const DacPalette& palette, Frame& frame);

// Our arrow, its tip at game pixel (x, y); the parts beyond the picture's
// edges are left out.
void DrawArrow(Frame& frame, int x, int y);

// The highlight of play without a pointer: rings just inside the area
// (x1,y1)-(x2,y2), inclusive, two of the palette's lamp yellow and one of
// black inside them, so it shows on any part of the picture.
struct HighlightBox {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  bool operator==(const HighlightBox&) const = default;
};
void DrawHighlight(Frame& frame, const DacPalette& palette, const HighlightBox& box);
inline constexpr std::uint8_t kHighlightOuter = 11;
inline constexpr std::uint8_t kHighlightInner = 0;
inline constexpr int kHighlightOuterRings = 2;

inline constexpr int kArrowWidth = 8;
inline constexpr int kArrowHeight = 12;
inline constexpr std::uint32_t kArrowOutline = 0xFF000000u;
inline constexpr std::uint32_t kArrowFill = 0xFFFFFFFFu;

}  // namespace platform
