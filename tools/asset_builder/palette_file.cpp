/*
 * Reads the sixteen colours from a text file and converts them to 8-bit RGBA or to 16-bit words.
 * Load returns a palette only once all sixteen indices have been seen, so the lookups on a loaded
 * palette need no test for gaps.
 */
#include "palette_file.h"

#include <sstream>
#include <stdexcept>

#include "pictures/palette.h"
#include "text_lines.h"

namespace art {

ArtPalette ArtPalette::Load(const std::filesystem::path& file) {
  ArtPalette palette;
  std::array<bool, 16> seen{};
  ForEachLine(file, [&](const std::string& where, const std::string& line) {
    if (line.empty() || line[0] == '#') return;
    std::istringstream fields(line);
    int index = -1;
    std::string symbol;
    PaletteEntry entry;
    // The name is a single word; anything after it on the line is ignored.
    if (!(fields >> index >> symbol >> entry.red >> entry.green >> entry.blue >> entry.name)) {
      throw std::runtime_error(where + "expected: index symbol red green blue name");
    }
    if (index < 0 || index > 15 || seen[static_cast<std::size_t>(index)])
      throw std::runtime_error(where + "index must be a new one of 0-15");
    if (symbol.size() != 1 || symbol[0] == kClearSymbol)
      throw std::runtime_error(where + "the symbol must be one character other than '.'");
    for (int level : {entry.red, entry.green, entry.blue})
      if (level < 0 || level > 7) throw std::runtime_error(where + "levels are 0-7");
    entry.symbol = symbol[0];
    // Runs before the entry is stored, so it compares with earlier lines only and not with itself.
    if (palette.IndexOfSymbol(entry.symbol))
      throw std::runtime_error(where + "symbol '" + symbol + "' is used twice");
    seen[static_cast<std::size_t>(index)] = true;
    palette.entries_[static_cast<std::size_t>(index)] = entry;
  });
  for (int i = 0; i < 16; ++i)
    if (!seen[static_cast<std::size_t>(i)])
      throw std::runtime_error(file.string() + ": colour " + std::to_string(i) + " is missing");
  return palette;
}

// Levels are rounded to the nearest 8-bit value: level 4 gives (1020 + 3) / 7 = 146. An index
// outside 0-15 throws in Entry.
Rgba ArtPalette::Colour(int index) const {
  const PaletteEntry& e = Entry(index);
  return {LevelTo8Bit(e.red), LevelTo8Bit(e.green), LevelTo8Bit(e.blue), 255};
}

std::optional<int> ArtPalette::IndexOfSymbol(char symbol) const {
  // The name test skips slots that Load has not filled yet. Their default symbol is '?', which
  // would otherwise make a real '?' colour look like a duplicate.
  for (int i = 0; i < 16; ++i)
    if (entries_[static_cast<std::size_t>(i)].symbol == symbol &&
        !entries_[static_cast<std::size_t>(i)].name.empty())
      return i;
  return std::nullopt;
}

std::array<std::uint16_t, 16> ArtPalette::StWords() const {
  std::array<std::uint16_t, 16> words{};
  for (std::size_t i = 0; i < 16; ++i)
    words[i] = pictures::StColour(entries_[i].red, entries_[i].green, entries_[i].blue);
  return words;
}

}  // namespace art
