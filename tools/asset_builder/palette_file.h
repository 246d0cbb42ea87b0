#pragma once
// The sixteen colours of the game as the art sources name them: 3-bit levels,
// a name, and the character that stands for the colour in pixel grids.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "art_image.h"

namespace art {

inline constexpr char kClearSymbol = '.';  // a pixel a grid leaves as it is

struct PaletteEntry {
  char symbol = '?';
  int red = 0, green = 0, blue = 0;  // levels 0-7
  std::string name;
};

class ArtPalette {
 public:
  static ArtPalette Load(const std::filesystem::path& file);

  const PaletteEntry& Entry(int index) const {
    return entries_.at(static_cast<std::size_t>(index));
  }
  // The 8-bit colour an SVG writes for this entry: level v is round(255 v / 7).
  Rgba Colour(int index) const;
  std::optional<int> IndexOfSymbol(char symbol) const;
  std::array<std::uint16_t, 16> StWords() const;

 private:
  std::array<PaletteEntry, 16> entries_{};
};

constexpr std::uint8_t LevelTo8Bit(int level) {
  return static_cast<std::uint8_t>((level * 255 + 3) / 7);
}

}  // namespace art
