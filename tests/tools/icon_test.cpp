// The icon at every size comes from the largest drawn grid that divides the
// size, each pixel a whole square of it; the SVG draws exactly the grid.
#include "icon.h"

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <stdexcept>
#include <string>

namespace {

// Every pixel tells where it came from: its column, its row, its grid.
art::RgbaImage Marked(int size) {
  // The coordinates and the size are stored in single bytes, so a size above 255 would wrap and
  // the marks would no longer be unique. The largest grid marked here is 32.
  art::RgbaImage grid(size, size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x)
      grid.At(x, y) = {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y),
                       static_cast<std::uint8_t>(size), 255};
  return grid;
}

TEST(IconSizes, EachSizeIsAWholeEnlargementOfTheLargestGridDividingIt) {
  const std::map<int, art::RgbaImage> grids = {
      {16, Marked(16)}, {24, Marked(24)}, {32, Marked(32)}};
  const std::map<int, art::RgbaImage> sizes = art::IconSizes(grids);
  // Wanted size to the grid it must come from. 48 takes 24, because 32 does not divide it and 24
  // is larger than 16; from 64 on, 32 divides every size listed.
  const std::map<int, int> from = {{16, 16}, {24, 24},  {32, 32},  {48, 24},
                                   {64, 32}, {128, 32}, {256, 32}, {512, 32}};
  ASSERT_EQ(sizes.size(), from.size());
  for (const auto& [size, grid] : from) {
    const art::RgbaImage& icon = sizes.at(size);
    ASSERT_EQ(icon.width, size);
    ASSERT_EQ(icon.height, size);
    // Integer division leads an icon pixel back to its grid cell. At 48 from 24 the factor is 2,
    // so pixel (47, 5) must carry the mark of cell (23, 2).
    const int factor = size / grid;
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x)
        ASSERT_EQ(icon.At(x, y), (art::Rgba{static_cast<std::uint8_t>(x / factor),
                                            static_cast<std::uint8_t>(y / factor),
                                            static_cast<std::uint8_t>(grid), 255}))
            << size << " px at (" << x << "," << y << ")";
  }
}

TEST(IconSizes, RefusesAGridOfAnotherSizeAndASizeNoGridDivides) {
  // The grid filed under 24 is only 23 wide: the key and the real size have to agree.
  EXPECT_THROW(art::IconSizes({{16, Marked(16)}, {24, Marked(23)}, {32, Marked(32)}}),
               std::runtime_error);
  // 48 has no grid either, since 32 goes into it once with 16 left over.
  EXPECT_THROW(art::IconSizes({{32, Marked(32)}}), std::runtime_error);  // 16 and 24
}

TEST(IconOnBackground, TheGridCentredOnTheColourWithItsClearPixelsFilled) {
  art::RgbaImage grid = Marked(4);
  // Only the alpha goes; the colour bytes stay, so a builder that copied them without looking at
  // alpha would fail the comparison below.
  grid.At(1, 2).a = 0;
  const art::Rgba blue{0x24, 0x24, 0x49, 255};
  // Each cell becomes 2 by 2 pixels, so the 4-cell grid covers 8 of the 12 and leaves a margin of
  // (12 - 8) / 2 = 2 on each side.
  const art::RgbaImage icon = art::IconOnBackground(grid, 12, 2, blue);
  ASSERT_EQ(icon.width, 12);
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 12; ++x) {
      const bool inside = x >= 2 && x < 10 && y >= 2 && y < 10;
      // Cell (1, 2) covers x 4 to 5 and y 6 to 7, and there the background has to show.
      const bool clear = inside && (x - 2) / 2 == 1 && (y - 2) / 2 == 2;
      const art::Rgba expected = inside && !clear ? grid.At((x - 2) / 2, (y - 2) / 2) : blue;
      ASSERT_EQ(icon.At(x, y), expected) << "(" << x << "," << y << ")";
    }
  // A drawing larger than the square, or one that cannot sit in its middle.
  EXPECT_THROW(art::IconOnBackground(grid, 12, 4, blue), std::runtime_error);
  // 11 - 8 leaves 3 pixels, which cannot be split into two equal margins; the call above fails
  // because 4 * 4 = 16 exceeds 12.
  EXPECT_THROW(art::IconOnBackground(grid, 11, 2, blue), std::runtime_error);
}

TEST(PixelSvg, OneRectanglePerRunOfAColourAndNoneForClearPixels) {
  art::RgbaImage grid(5, 2);
  const art::Rgba lilac{0xb6, 0x49, 0xb6, 255}, black{0, 0, 0, 255};
  grid.At(0, 0) = grid.At(1, 0) = lilac;
  grid.At(3, 0) = black;
  // Cells (2, 0) and (4, 0) are never set and must yield no rectangle. Black at (3, 0) also
  // touches black below it, which shows that runs join along a row but not across rows.
  grid.At(0, 1) = grid.At(1, 1) = grid.At(2, 1) = grid.At(3, 1) = grid.At(4, 1) = black;
  const std::string svg = art::PixelSvg(grid);
  EXPECT_NE(svg.find("viewBox=\"0 0 5 2\""), std::string::npos) << svg;
  // Only the rectangles are compared, in the order they are written, so the markup around them may
  // change freely.
  const std::regex rect("<rect [^>]*/>");
  std::string rects;
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), rect); it != std::sregex_iterator();
       ++it)
    rects += it->str() + "\n";
  EXPECT_EQ(rects,
            "<rect x=\"0\" y=\"0\" width=\"2\" height=\"1\" fill=\"#b649b6\"/>\n"
            "<rect x=\"3\" y=\"0\" width=\"1\" height=\"1\" fill=\"#000000\"/>\n"
            "<rect x=\"0\" y=\"1\" width=\"5\" height=\"1\" fill=\"#000000\"/>\n");
}

}  // namespace
