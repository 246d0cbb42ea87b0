#pragma once
// Small helpers shared by the graphics tests.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "fake_platform.h"
#include "gfx/blocks.h"

namespace gloamtest {

inline int CountOf(const platform::Surface& surface, std::uint8_t colour) {
  return static_cast<int>(std::count(surface.begin(), surface.end(), colour));
}

// A block whose pixels tell their own place: never 0 and never 255.
inline gfx::PictureBlock PatternBlock(int width, int height) {
  gfx::PictureBlock block;
  block.width = static_cast<std::uint16_t>(width);
  block.height = static_cast<std::uint16_t>(height);
  block.pixels.resize(static_cast<std::size_t>(width * height));
  for (int r = 0; r < height; ++r)
    for (int c = 0; c < width; ++c)
      block.pixels[static_cast<std::size_t>(r * width + c)] =
          static_cast<std::uint8_t>(1 + (r * 7 + c * 3) % 250);
  return block;
}

}  // namespace gloamtest
