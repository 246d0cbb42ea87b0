#pragma once
// Reads the answer panel back from a picture of the screen, cell by cell
// against the game's font, so tests see exactly what the player reads.
#include <array>
#include <functional>
#include <string>

namespace gametest {

// ink(x, y): the pixel is text colour.
using InkAt = std::function<bool(int x, int y)>;

// The text drawn at (x, y) by DrawText, up to `cells` characters, trailing
// blanks dropped.
std::string ReadText(const InkAt& ink, int x, int y, int cells);

// The five panel lines, trailing blanks dropped. A cell that is no glyph
// reads as '?'.
std::array<std::string, 5> ReadPanel(const InkAt& ink);

}  // namespace gametest
