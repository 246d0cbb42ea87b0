#pragma once
// Fixtures for the picture file tests: a null platform, a data directory of
// their own and pictures that show their pixels' places.
#include <array>
#include <cstdint>
#include <vector>

#include "backends/desktop/data_folder.h"
#include "gfx_test_support.h"
#include "pictures/palette.h"
#include "pictures/picture_files.h"
#include "temp_dir.h"

namespace gloamtest {

class PictureFileTest : public GraphicsTest {
 protected:
  void SetUp() override {
    GraphicsTest::SetUp();
    platform::UseDataFolder(dir.Path());
  }
  void TearDown() override {
    platform::UseDataFolder({});
    GraphicsTest::TearDown();
  }
  TempDir dir;
};

// width x height indices 0-15 in a pattern that differs along both axes.
inline std::vector<std::uint8_t> PatternPixels(int width, int height) {
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width * height));
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      pixels[static_cast<std::size_t>(y * width + x)] =
          static_cast<std::uint8_t>((x * 5 + y * 3 + x / 16) % 16);
  return pixels;
}

// Sixteen different colours.
inline std::array<std::uint16_t, 16> TestPalette() {
  std::array<std::uint16_t, 16> palette{};
  for (int i = 0; i < 16; ++i)
    palette[i] = pictures::StColour(i % 8, (i * 3 + i / 8) % 8, 7 - i / 2);
  return palette;
}

}  // namespace gloamtest
