/*
 * Turns a text grid into an image, one character per pixel. The rows are collected first because
 * the image's height is known only after the last one; then each character is looked up in the
 * palette.
 */
#include "pixel_grid.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "text_lines.h"

namespace art {

RgbaImage LoadPixelGrid(const std::filesystem::path& file, const ArtPalette& palette) {
  std::vector<std::string> rows;
  ForEachLine(file, [&](const std::string&, const std::string& line) {
    // A row cannot begin with '#', even if the palette uses that symbol.
    if (!line.empty() && line[0] != '#') rows.push_back(line);
  });
  if (rows.empty()) throw std::runtime_error(file.string() + ": no rows");
  const int width = static_cast<int>(rows.front().size());
  RgbaImage image(width, static_cast<int>(rows.size()));
  for (int y = 0; y < image.height; ++y) {
    const std::string& row = rows[static_cast<std::size_t>(y)];
    // Row numbers in the errors count from 0 and leave out comments and blank lines, so they can
    // differ from the file's line numbers.
    if (static_cast<int>(row.size()) != width) {
      throw std::runtime_error(file.string() + ": row " + std::to_string(y) + " is " +
                               std::to_string(row.size()) + " wide, the first " +
                               std::to_string(width));
    }
    for (int x = 0; x < width; ++x) {
      const char c = row[static_cast<std::size_t>(x)];
      // The pixel stays as the image's constructor made it; coloured pixels get alpha 255.
      if (c == kClearSymbol) continue;
      const auto index = palette.IndexOfSymbol(c);
      if (!index) {
        throw std::runtime_error(file.string() + ": row " + std::to_string(y) + " column " +
                                 std::to_string(x) + ": '" + std::string(1, c) + "' is no colour");
      }
      image.At(x, y) = palette.Colour(*index);
    }
  }
  return image;
}

}  // namespace art
