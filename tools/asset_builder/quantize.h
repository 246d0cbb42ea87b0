#pragma once
// True colour -> the sixteen palette indices. A colour the palette holds maps
// to it exactly; a colour between two of them is ordered-dithered (8 x 8
// Bayer), by screen position, so the same colour at the same place always
// gives the same pixel whatever state of a room it belongs to.
#include "art_image.h"
#include "palette_file.h"

namespace art {

IndexImage Quantize(const RgbaImage& image, const ArtPalette& palette);

}  // namespace art
