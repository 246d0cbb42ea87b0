#pragma once
// Screen pictures as PNG files: the palette indices looked up in the DAC
// palette, each 6-bit level widened to 8 bits as (v << 2) | (v >> 4).
#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "platform/surface.h"

namespace platform {

// 320 x 200 x 3 bytes, rows from the top, red, green, blue.
std::vector<std::uint8_t> SurfaceToRgb(const Surface& screen, const DacPalette& palette);

// 8-bit RGB, written under a temporary name beside the file and renamed to
// it when complete, so the picture is either whole or not there at all.
// Throws std::runtime_error when the file cannot be written or rgb is not
// width x height x 3 bytes.
void WritePngRgb(const std::filesystem::path& file, int width, int height,
                 std::span<const std::uint8_t> rgb);

}  // namespace platform
