#pragma once
// ST colour words (0RGB, 3 bits a channel) <-> VGA DAC levels (9 x level).
#include <array>
#include <cstdint>
#include <span>

#include "platform/screen.h"

namespace pictures {

// 16 big-endian colour words in, 16 DAC colours (48 bytes) out.
void ConvertStPalette(std::span<const std::uint8_t, 32> source,
                      std::span<std::uint8_t, 48> destination);

// Loads all 256 DAC entries.
void UploadDacPalette(const platform::DacPalette& palette);

// An ST colour word from 3-bit levels.
constexpr std::uint16_t StColour(int red, int green, int blue) {
  return static_cast<std::uint16_t>(((red & 7) << 8) | ((green & 7) << 4) | (blue & 7));
}

}  // namespace pictures
