/*
 * Builds icons from small pixel grids by whole-number enlargement, and turns pixel images into
 * text, as SVG or array elements. IconSizes chooses a source grid for each output size and passes
 * it to Enlarge. IconOnBackground repeats the same enlargement itself, because it has to skip
 * clear pixels and add a margin.
 */
#include "icon.h"

#include <cstdio>
#include <stdexcept>

namespace art {

RgbaImage Enlarge(const RgbaImage& image, int factor) {
  RgbaImage large(image.width * factor, image.height * factor);
  for (int y = 0; y < large.height; ++y)
    for (int x = 0; x < large.width; ++x) large.At(x, y) = image.At(x / factor, y / factor);
  return large;
}

std::map<int, RgbaImage> IconSizes(const std::map<int, RgbaImage>& grids) {
  for (const auto& [size, grid] : grids)
    if (grid.width != size || grid.height != size)
      throw std::runtime_error("the " + std::to_string(size) + " px icon grid is " +
                               std::to_string(grid.width) + " x " + std::to_string(grid.height));
  std::map<int, RgbaImage> sizes;
  for (const int size : kIconSizes) {
    const RgbaImage* best = nullptr;
    // The map runs in ascending order, so the last match is the largest divisor: with grids of 16,
    // 24 and 32, size 48 ends on 24 and 64 on 32. The check above makes each key equal the grid's
    // width, which keeps size / best->width exact.
    for (const auto& [drawn, grid] : grids)
      if (size % drawn == 0) best = &grid;
    if (!best) throw std::runtime_error("no icon grid divides " + std::to_string(size) + " px");
    sizes.emplace(size, Enlarge(*best, size / best->width));
  }
  return sizes;
}

RgbaImage IconOnBackground(const RgbaImage& grid, int size, int factor, Rgba background) {
  const int drawn = grid.width * factor;
  // An odd remainder would give unequal margins. A 32 px grid taken 5 times in 180 px draws 160
  // and leaves 10 on each side. The width stands for both axes, so the grid must be square.
  if (factor < 1 || drawn > size || (size - drawn) % 2 != 0)
    throw std::runtime_error("a " + std::to_string(grid.width) + " px grid " +
                             std::to_string(factor) + " times does not centre in " +
                             std::to_string(size) + " px");
  RgbaImage icon(size, size, background);
  const int margin = (size - drawn) / 2;
  for (int y = 0; y < drawn; ++y)
    for (int x = 0; x < drawn; ++x) {
      const Rgba pixel = grid.At(x / factor, y / factor);
      if (pixel.a != 0) icon.At(margin + x, margin + y) = pixel;
    }
  return icon;
}

std::string PixelSvg(const RgbaImage& grid) {
  const std::string side = std::to_string(grid.width);
  std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + side + "\" height=\"" +
                    std::to_string(grid.height) + "\" viewBox=\"0 0 " + side + " " +
                    std::to_string(grid.height) + "\" shape-rendering=\"crispEdges\">\n";
  for (int y = 0; y < grid.height; ++y) {
    for (int x = 0; x < grid.width;) {
      const Rgba colour = grid.At(x, y);
      // Three red pixels followed by two clear ones give one rectangle of width 3; the clear run
      // writes nothing but still moves x on.
      int end = x + 1;
      while (end < grid.width && grid.At(end, y) == colour) ++end;
      if (colour.a != 0) {
        // Room for '#', six hex digits and the terminating null.
        char fill[8];
        std::snprintf(fill, sizeof fill, "#%02x%02x%02x", colour.r, colour.g, colour.b);
        svg += "<rect x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\" width=\"" +
               std::to_string(end - x) + "\" height=\"1\" fill=\"" + fill + "\"/>\n";
      }
      x = end;
    }
  }
  return svg + "</svg>\n";
}

std::string PixelInitializer(const RgbaImage& image) {
  std::string text = std::to_string(image.width) + ", " + std::to_string(image.height) + ",";
  int column = 0;
  for (const Rgba& p : image.pixels) {
    for (const std::uint8_t byte : {p.r, p.g, p.b, p.a}) {
      // Breaks the line before bytes 0, 16, 32 and so on, which puts four pixels on a line.
      text += (column++ % 16 == 0) ? "\n" : " ";
      text += std::to_string(byte) + ",";
    }
  }
  return text + "\n";
}

}  // namespace art
