/*
 * Holds the one gameState; a message line copies its text, so the string assigned need not outlive
 * the call.
 */
#include "game/game_state.h"

#include <algorithm>

namespace game {

GameState gameState;

MessageLine& MessageLine::operator=(std::string_view text) {
  length_ = static_cast<std::uint8_t>(std::min(text.size(), kCapacity));
  std::copy_n(text.begin(), length_, chars_.begin());
  return *this;
}

void ResetGameState() { gameState = GameState{}; }

}  // namespace game
