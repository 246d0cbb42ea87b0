#include "game/slides.h"

#include "game/game_state.h"
#include "platform/platform.h"

namespace game {

void StepBlock(const gfx::PictureBlock& block, int x, int y, int dx, int dy, int steps) {
  for (int i = 0; i < steps; ++i) {
    platform::Pause(1);
    gfx::DrawBlock(static_cast<std::int16_t>(x + i * dx), static_cast<std::int16_t>(y + i * dy),
                   block);
  }
}

void SlideToInventory(std::int16_t top, std::int16_t bottom) {
  gameState.scratchBlock = gfx::GrabBlock(120, top, 210, bottom);
  StepBlock(*gameState.scratchBlock, 120, top, +1, 0, 91);
  gfx::FreeBlock(gameState.scratchBlock);
}

void SlideFromInventory(std::int16_t top, std::int16_t bottom) {
  gameState.scratchBlock = gfx::GrabBlock(210, top, 300, bottom);
  StepBlock(*gameState.scratchBlock, 210, top, -1, 0, 91);
  gfx::FreeBlock(gameState.scratchBlock);
}

}  // namespace game
