#pragma once
// SDL's button bits in the mouse driver's order: SDL puts the middle button
// in bit 1 and the right in bit 2; the game wants 1 left, 2 right, 4 middle.
#include <cstdint>

namespace platform::sdl {

std::uint16_t ButtonMask(std::uint32_t sdlButtons);

}  // namespace platform::sdl
