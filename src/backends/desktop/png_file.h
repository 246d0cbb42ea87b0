#pragma once
// Screen pictures as PNG files (the pixels from SurfaceToRgb).
#include <cstdint>
#include <filesystem>
#include <span>

namespace platform {

// 8-bit RGB, written under a temporary name beside the file and renamed to
// it when complete, so the picture is either whole or not there at all.
// Throws std::runtime_error when the file cannot be written or rgb is not
// width x height x 3 bytes.
void WritePngRgb(const std::filesystem::path& file, int width, int height,
                 std::span<const std::uint8_t> rgb);

}  // namespace platform
