#pragma once
// How the program ends: every ending, every fatal failure and a closed window
// throw ProgramExit, which main() catches, so that every buffer is released
// and the display is restored on the way out.
#include <string_view>

namespace platform {

struct ProgramExit {
  int code;
};

// Writes "gloambeast: <problem>" as one line to standard error: every
// warning and every failure the program reports there goes through it.
void Warn(std::string_view problem);

// The one way to end the program: warns of the problem (nothing when it is
// empty), then throws ProgramExit{code}.
[[noreturn]] void EndProgram(int code, std::string_view problem = {});

}  // namespace platform
