#pragma once
// How the program ends: every ending, every fatal failure and a closed window
// throw ProgramExit, which main() catches, so that every buffer is released
// and the display is restored on the way out.
#include <string_view>

namespace platform {

struct ProgramExit {
  int code;
};

// The one way to end the program: writes "gloambeast: <problem>" as one line
// to standard error (nothing when problem is empty), then throws
// ProgramExit{code}.
[[noreturn]] void EndProgram(int code, std::string_view problem = {});

}  // namespace platform
