#pragma once
// Pixel grids: small sprites drawn pixel by pixel in a text file, one
// character per palette colour (palette.txt), '.' for "leave what is below".
// Lines starting with '#' are comments; every other line is one row.
#include <filesystem>

#include "art_image.h"
#include "palette_file.h"

namespace art {

RgbaImage LoadPixelGrid(const std::filesystem::path& file, const ArtPalette& palette);

}  // namespace art
