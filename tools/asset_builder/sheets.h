#pragma once
// The four sheets, laid out by the game's own asset table: every block is cut
// from its picture state and put at its sheet rectangle. Where rectangles
// overlap, the blocks must agree pixel for pixel, or the build stops.
#include <array>
#include <map>
#include <string>

#include "art_image.h"
#include "manifest.h"
#include "renderer.h"

namespace art {

// Sheets are one 320 x 200 screen wide and high, declared W = 319 (stride
// 320) and H = 200; no block uses column 319.
inline constexpr int kSheetWidth = 319;
inline constexpr int kSheetHeight = 200;

struct ComposedSheets {
  std::array<IndexImage, 4> sheets;
  std::map<std::string, IndexImage> blocks;  // every sheet block by name
};

ComposedSheets ComposeSheets(const Manifest& manifest, Renderer& renderer);

}  // namespace art
