/*
 * Widens 3-bit ST colour levels to the 0-63 range of the VGA DAC and passes finished palettes on
 * to the platform.
 */
#include "pictures/palette.h"

#include "platform/platform.h"

namespace pictures {

void ConvertStPalette(std::span<const std::uint8_t, 32> source,
                      std::span<std::uint8_t, 48> destination) {
  for (std::size_t i = 0; i < 16; ++i) {
    // 0x0742 has levels 7, 4 and 2, stored as 63, 36 and 18.
    const unsigned word = (unsigned{source[2 * i]} << 8) | source[2 * i + 1];
    destination[3 * i] = static_cast<std::uint8_t>(((word >> 8) & 7u) * 9);
    destination[3 * i + 1] = static_cast<std::uint8_t>(((word >> 4) & 7u) * 9);
    destination[3 * i + 2] = static_cast<std::uint8_t>((word & 7u) * 9);
  }
}

void UploadDacPalette(const platform::DacPalette& palette) { platform::UploadDacPalette(palette); }

}  // namespace pictures
