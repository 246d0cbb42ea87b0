#pragma once
// The GLOAMBEAST's icon: pixel grids drawn at a few small sizes, each larger
// size a whole-number enlargement of the nearest grid below it, so that every
// size stays crisp, pixel art throughout.
#include <filesystem>
#include <map>
#include <string>

#include "art_image.h"

namespace art {

// The sizes the desktop looks for, in pixels.
inline constexpr int kIconSizes[] = {16, 24, 32, 48, 64, 128, 256, 512};

// grids: the drawn sizes (width = height), each a square grid.
// Every size of kIconSizes from the largest drawn grid that divides it.
std::map<int, RgbaImage> IconSizes(const std::map<int, RgbaImage>& grids);

// Each pixel becomes a factor x factor square.
RgbaImage Enlarge(const RgbaImage& image, int factor);

// A square of `size` in the background colour with the grid on it,
// enlarged `factor` times and centred, its clear pixels the background too:
// for home screens that cut an icon to a shape of their own (a maskable
// icon keeps its drawing inside the middle circle, 80% wide) or show no
// transparency.
RgbaImage IconOnBackground(const RgbaImage& grid, int size, int factor, Rgba background);

// The grid as an SVG of one rectangle per run of equal pixels in a row, on a
// viewBox of the grid's own size: sharp at any size it is drawn.
std::string PixelSvg(const RgbaImage& grid);

// The image as the body of a C++ array initializer: "w, h, r, g, b, a, ...".
std::string PixelInitializer(const RgbaImage& image);

}  // namespace art
