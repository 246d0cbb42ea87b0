/*
 * Builds packed RGB bytes by widening three consecutive palette levels per pixel: index 2 takes
 * levels 6, 7 and 8.
 */
#include "backends/common/rgb_picture.h"

#include <cstddef>

namespace platform {

std::vector<std::uint8_t> SurfaceToRgb(const Surface& screen, const DacPalette& palette) {
  std::vector<std::uint8_t> rgb;
  rgb.reserve(screen.size() * 3);
  for (const std::uint8_t index : screen) {
    for (std::size_t channel = 0; channel < 3; ++channel) {
      rgb.push_back(DacTo8Bit(palette[index * 3u + channel]));
    }
  }
  return rgb;
}

}  // namespace platform
