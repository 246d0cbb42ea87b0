/*
 * Checks that SDL's mouse mask, where middle is 2 and right is 4, comes out with right as 2 and
 * middle as 4, and with the side buttons left out.
 */
#include "backends/sdl/button_mask.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace platform::sdl {
namespace {

TEST(ButtonMask, TheDriversOrderNotSdls) {
  struct Case {
    std::uint32_t sdl;
    std::uint16_t game;
  };
  const Case cases[] = {
      {0, 0},
      {SDL_BUTTON_LMASK, 1},
      {SDL_BUTTON_RMASK, 2},
      {SDL_BUTTON_MMASK, 4},
      {SDL_BUTTON_LMASK | SDL_BUTTON_RMASK, 3},
      {SDL_BUTTON_LMASK | SDL_BUTTON_MMASK | SDL_BUTTON_RMASK, 7},
      {SDL_BUTTON_X1MASK | SDL_BUTTON_X2MASK, 0},  // side buttons are no driver button
  };
  for (const Case& c : cases) EXPECT_EQ(ButtonMask(c.sdl), c.game) << c.sdl;
}

}  // namespace
}  // namespace platform::sdl
