#pragma once
// The screen as 8-bit RGB: each palette index looked up in the DAC palette,
// each 6-bit level widened to 8 bits. The pixels of every screenshot, as a
// PNG file or handed to the page.
#include <cstdint>
#include <vector>

#include "platform/screen.h"

namespace platform {

// 320 x 200 x 3 bytes, rows from the top, red, green, blue.
std::vector<std::uint8_t> SurfaceToRgb(const Surface& screen, const DacPalette& palette);

}  // namespace platform
