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

inline constexpr int kArrowWidth = 8;
inline constexpr int kArrowHeight = 12;
inline constexpr std::uint32_t kArrowOutline = 0xFF000000u;
inline constexpr std::uint32_t kArrowFill = 0xFFFFFFFFu;

}  // namespace platform
