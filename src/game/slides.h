#pragma once
// Labels moving between the hotspot list and the inventory column, one pixel
// per tick. Nothing is erased: the trailing edge keeps the last pixels drawn.
#include <cstdint>

#include "gfx/blocks.h"

namespace game {

// steps draws of the block, each one tick after the previous one: the
// first at (x, y), each further one moved by (dx, dy).
void StepBlock(const gfx::PictureBlock& block, int x, int y, int dx, int dy, int steps);

// The band of rows top..bottom from the hotspot list (x 120-210) to the
// inventory column (x 210-300), and back.
void SlideToInventory(std::int16_t top, std::int16_t bottom);
void SlideFromInventory(std::int16_t top, std::int16_t bottom);

}  // namespace game
