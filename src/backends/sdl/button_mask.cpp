/*
 * Tests each button separately: SDL's 4 (right) gives 2, and 3 (left and middle) gives 5.
 */
#include "backends/sdl/button_mask.h"

#include <SDL.h>

namespace platform::sdl {

std::uint16_t ButtonMask(std::uint32_t sdlButtons) {
  std::uint16_t mask = 0;
  if ((sdlButtons & SDL_BUTTON_LMASK) != 0) mask |= 1;
  if ((sdlButtons & SDL_BUTTON_RMASK) != 0) mask |= 2;
  if ((sdlButtons & SDL_BUTTON_MMASK) != 0) mask |= 4;
  return mask;
}

}  // namespace platform::sdl
