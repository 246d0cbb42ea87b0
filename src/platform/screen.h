#pragma once
// The shape every drawing surface has: 320 x 200 palette indices, rows of 320 bytes.
#include <array>
#include <cstdint>

namespace platform {

inline constexpr int kScreenWidth = 320;
inline constexpr int kScreenHeight = 200;
inline constexpr int kSurfaceBytes = kScreenWidth * kScreenHeight;

using Surface = std::array<std::uint8_t, kSurfaceBytes>;

// 256 entries of red, green, blue, each a 6-bit DAC level 0-63.
inline constexpr int kDacPaletteBytes = 768;
using DacPalette = std::array<std::uint8_t, kDacPaletteBytes>;

// A 6-bit DAC level as 8 bits, the way a VGA monitor reaches its full scale;
// anything above 63 is masked as the DAC would.
constexpr std::uint8_t DacTo8Bit(std::uint8_t level) {
  const auto v = static_cast<std::uint8_t>(level & 0x3F);
  return static_cast<std::uint8_t>((v << 2) | (v >> 4));
}

}  // namespace platform
