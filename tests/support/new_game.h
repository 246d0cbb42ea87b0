#pragma once
// Tests and the soak play many games in one process: each starts from the
// zeroes of program start.
#include "game/assets.h"
#include "game/game_state.h"
#include "gfx/surface.h"

namespace gloamtest {

// The game's state, every block and the graphics state as at program start.
inline void ResetForNewGame() {
  game::ResetGameState();
  game::FreeAllAssets();
  gfx::ResetGraphicsState();
}

}  // namespace gloamtest
