#pragma once
// The two screens before the first command.
namespace game {

// The title picture with the child walking right, then up; a press shortens
// either walk.
void TitleSequence();

// The play screen, and after a press the start room in it. The command
// loop's handler while no room has been entered.
void EnterPlayScreen();

}  // namespace game
