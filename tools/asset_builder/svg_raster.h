#pragma once
// SVG scenes become pixels through rsvg-convert, run with a fixed argument
// vector (no shell), at exactly the picture's size.
#include <filesystem>

#include "art_image.h"

namespace art {

RgbaImage RasterizeSvg(const std::filesystem::path& rsvgConvert, const std::filesystem::path& svg,
                       const std::filesystem::path& png, int width, int height);

}  // namespace art
