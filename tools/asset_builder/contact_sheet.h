#pragma once
// Review pictures: every block at 3x with its name, and any picture scaled up.
#include <string>
#include <utility>
#include <vector>

#include "art_image.h"
#include "palette_file.h"

namespace art {

RgbaImage Colourize(const IndexImage& image, const ArtPalette& palette, int scale);

// The named blocks in the given order, each at 3x with its name above it.
RgbaImage ContactSheet(const std::vector<std::pair<std::string, const IndexImage*>>& blocks,
                       const ArtPalette& palette);

}  // namespace art
