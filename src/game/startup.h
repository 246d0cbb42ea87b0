#pragma once
// The program's entry into the game: start-up, title, the command loop.
#include <string_view>

namespace game {

// Runs the whole game on the installed platform; ends only by throwing
// platform::ProgramExit (an ending, a failure or a closed window).
[[noreturn]] void RunGame();

// Start-up before the title: graphics mode, and the 40 sheet blocks cut
// off-screen into the asset table. The screen stays black.
void StartUp();

// The line the game leaves on the console, in the language of the run
// (29 characters in English).
std::string_view CreditLine();

// Back to text mode, the credit line on the console, exit code 0.
[[noreturn]] void QuitProgram();

}  // namespace game
