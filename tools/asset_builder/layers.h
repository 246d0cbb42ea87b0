#pragma once
// Stacking layers: each one is laid over what is below, its clear pixels
// leaving it be.
#include <string_view>

#include "art_image.h"

namespace art {

// Lays source over target with its top-left at (x, y); a pixel is taken in
// proportion to its alpha. Pixels outside the target are an error.
void LayOver(RgbaImage& target, const RgbaImage& source, int x, int y);

// Draws text with the game's font the way the game's text drawing does:
// character k fills columns x + 8k + 1 to x + 8k + 8 and rows y - 4 to y + 3.
// Every set pixel must land inside the target.
void DrawFontText(RgbaImage& target, int x, int y, std::string_view text, Rgba colour);

}  // namespace art
