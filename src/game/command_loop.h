#pragma once
// The game's one loop: the current room answers the last command, then the
// player enters the next one with the mouse.
namespace game {

// Never returns: the game ends inside a row's effects.
[[noreturn]] void RunCommandLoop();

// Step 1 of a pass: the first matching row of the current room's table, then
// the answer shown; in room 0, the play screen instead.
void DispatchTurn();

// The rest of a pass: erase the last verb's frame, then a verb and one
// object (two for Use) into gameState.
void ReadCommand();

}  // namespace game
