/*
 * Lays out enlarged, coloured blocks with their names in rows on one sheet. ContactSheet first
 * builds and places the cells, because the sheet's size is known only afterwards, then draws them
 * in a second pass.
 */
#include "contact_sheet.h"

#include <algorithm>

#include "layers.h"

namespace art {
namespace {

constexpr int kBlockScale = 3;
constexpr int kNameScale = 2;
constexpr int kMargin = 12;
constexpr int kSheetWidth = 1500;
constexpr Rgba kBackdrop{48, 48, 56, 255};
constexpr Rgba kNameColour{230, 230, 240, 255};

RgbaImage Scale(const RgbaImage& image, int scale) {
  RgbaImage result(image.width * scale, image.height * scale);
  for (int y = 0; y < result.height; ++y)
    for (int x = 0; x < result.width; ++x) result.At(x, y) = image.At(x / scale, y / scale);
  return result;
}

RgbaImage NameTag(const std::string& name) {
  // Eight columns a character and two spare: a name of four gives 34 x 8, or 68 x 16 once scaled.
  RgbaImage tag(static_cast<int>(name.size()) * 8 + 2, 8);
  DrawFontText(tag, 0, 4, name, kNameColour);
  return Scale(tag, kNameScale);
}

}  // namespace

RgbaImage Colourize(const IndexImage& image, const ArtPalette& palette, int scale) {
  RgbaImage result(image.width * scale, image.height * scale);
  for (int y = 0; y < result.height; ++y)
    for (int x = 0; x < result.width; ++x)
      result.At(x, y) = palette.Colour(image.At(x / scale, y / scale));
  return result;
}

RgbaImage ContactSheet(const std::vector<std::pair<std::string, const IndexImage*>>& blocks,
                       const ArtPalette& palette) {
  struct Cell {
    RgbaImage tag, block;
    int x = 0, y = 0;
  };
  std::vector<Cell> cells;
  int x = kMargin, y = kMargin, rowHeight = 0, width = 0;
  for (const auto& [name, image] : blocks) {
    Cell cell{NameTag(name), Colourize(*image, palette, kBlockScale)};
    const int w = std::max(cell.tag.width, cell.block.width);
    const int h = cell.tag.height + 4 + cell.block.height;
    // The first test keeps a block wider than the sheet from leaving an empty row above it. Blocks
    // 600 wide on the sheet start at 12, 636 and 1260; the third would end at 1860, past 1488, so
    // it wraps.
    if (x > kMargin && x + w > kSheetWidth - kMargin) {
      x = kMargin;
      y += rowHeight + 2 * kMargin;
      rowHeight = 0;
    }
    cell.x = x, cell.y = y;
    x += w + 2 * kMargin;
    rowHeight = std::max(rowHeight, h);
    width = std::max(width, x);
    cells.push_back(std::move(cell));
  }
  // An overlong block widens the sheet beyond kSheetWidth. With no blocks the sheet is bare
  // backdrop, 1500 x 24.
  RgbaImage sheet(std::max(width, kSheetWidth), y + rowHeight + kMargin, kBackdrop);
  for (const Cell& cell : cells) {
    LayOver(sheet, cell.tag, cell.x, cell.y);
    // The gap of 4 must match the one counted in h, or rows would overlap or drift apart.
    LayOver(sheet, cell.block, cell.x, cell.y + cell.tag.height + 4);
  }
  return sheet;
}

}  // namespace art
