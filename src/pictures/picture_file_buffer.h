#pragma once
// The one 32034-byte image of the last .pi1 file read, in fixed storage.
// Its 32000-byte pixel part is also the sheet reader's read area.
#include <array>
#include <cstdint>
#include <span>

#include "pictures/bitplanes.h"
#include "pictures/picture_files.h"

namespace pictures {

inline constexpr std::size_t kPaletteOffset = 2;
inline constexpr std::size_t kPixelOffset = 34;

std::array<std::uint8_t, kPictureFileBytes>& PictureFileBuffer();

inline std::span<std::uint8_t, kPlanarBytes> PixelArea() {
  return std::span<std::uint8_t, kPictureFileBytes>(PictureFileBuffer())
      .subspan<kPixelOffset, kPlanarBytes>();
}

}  // namespace pictures
