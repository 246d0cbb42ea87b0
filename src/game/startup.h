#pragma once
// The program's entry into the game: start-up, title, the command loop.
namespace game {

// Runs the whole game on the installed platform; ends only by throwing
// platform::ProgramExit (an ending, a failure or a closed window).
[[noreturn]] void RunGame();

// Start-up before the title: graphics mode, and the 40 sheet blocks cut
// off-screen into the asset table. The screen stays black.
void StartUp();

// The 29-character line the game leaves on the console.
extern const char* const kCreditLine;

// Back to text mode, the credit line on the console, exit code 0.
[[noreturn]] void QuitProgram();

}  // namespace game
