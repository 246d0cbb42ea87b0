#pragma once
// The two ways the game ends. Neither returns.
namespace game {

// The player has chosen to stop: the night picture and a last word.
[[noreturn]] void GiveUpEnding();

// The GLOAMBEAST is caught: the run out of the house, the day, the closing text.
[[noreturn]] void WinEnding();

}  // namespace game
