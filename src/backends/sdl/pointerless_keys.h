#pragma once
// The window's keys and game controllers for play without a pointer, as the
// commands of the highlight. The one switch of scanning is any of them that
// chooses.
#include <SDL.h>

#include <optional>

#include "backends/common/pointerless_input.h"

namespace platform::sdl {

// Arrows and Tab / Shift+Tab move, Enter and Space choose, Backspace and
// Escape answer "end". Escape in fullscreen only leaves it; Alt+Enter is
// fullscreen's. No command for any other key.
std::optional<Command> CommandOfKey(const SDL_Keysym& key, bool fullscreen);

// The D-pad moves, A chooses, B answers "end".
std::optional<Command> CommandOfControllerButton(Uint8 button);

// A stick pushed past the dead zone on one axis moves once, until it comes
// back; the stick's travel on an axis is -32768 to 32767.
class StickSteps {
 public:
  std::optional<Command> Moved(Uint8 axis, Sint16 value);

 private:
  bool outX_ = false, outY_ = false;
};

}  // namespace platform::sdl
