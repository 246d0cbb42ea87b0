#pragma once
// The window's icon: the GLOAMBEAST's face, built into the program so that it
// shows however the game was started.
#include <SDL.h>

namespace platform::sdl {

void SetWindowIcon(SDL_Window* window);

}  // namespace platform::sdl
