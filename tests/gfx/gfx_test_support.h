#pragma once
// The graphics tests' fixture and small helpers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "gfx/blocks.h"
#include "gfx/surface.h"
#include "null_platform.h"

namespace gloamtest {

// Each test starts as the program does, on a fresh null platform's screen.
class GraphicsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto backend = std::make_unique<NullPlatform>();
    nullPlatform = backend.get();
    platform::Install(std::move(backend));
    gfx::ResetGraphicsState();
  }
  void TearDown() override {
    gfx::ResetGraphicsState();
    platform::Uninstall();
  }

  platform::Surface& Screen() { return nullPlatform->screen; }
  std::uint8_t At(int x, int y) {
    return nullPlatform->screen[static_cast<std::size_t>(y * 320 + x)];
  }

  NullPlatform* nullPlatform = nullptr;
};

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
