#pragma once
// Labels moving between the hotspot list and the inventory column, one pixel
// per tick. Nothing is erased: the trailing edge keeps the last pixels drawn.
#include <concepts>
#include <cstdint>

#include "game/game_state.h"
#include "gfx/blocks.h"

namespace game {

// steps draws of the block, each one tick after the previous one: the
// first at (x, y), each further one moved by (dx, dy).
void StepBlock(const gfx::PictureBlock& block, int x, int y, int dx, int dy, int steps);

// The band (x1,y1)-(x2,y2) of the screen, grabbed into gameState's scratch
// block for as long as `moves` draws it, and freed after.
template <std::invocable<gfx::PictureBlock&> Moves>
void WithBand(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2, Moves moves) {
  gameState.scratchBlock = gfx::GrabBlock(x1, y1, x2, y2);
  moves(*gameState.scratchBlock);
  gfx::FreeBlock(gameState.scratchBlock);
}

// The band (x1,y1)-(x2,y2) stepped from where it is, by (dx, dy) steps times.
void SlideBand(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2, int dx, int dy,
               int steps);

// The band of rows top..bottom from the hotspot list (x 120-210) to the
// inventory column (x 210-300), and back.
void SlideToInventory(std::int16_t top, std::int16_t bottom);
void SlideFromInventory(std::int16_t top, std::int16_t bottom);

}  // namespace game
