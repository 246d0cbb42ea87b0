#include "backends/sdl/window_icon.h"

#include <cstdint>
#include <memory>

namespace platform::sdl {
namespace {

// Width and height (each under 256), then the RGBA rows, from the icon builder.
constexpr std::uint8_t kIcon[] = {
#include "window_icon.inc"
};

struct FreeSurface {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

}  // namespace

void SetWindowIcon(SDL_Window* window) {
  const int width = kIcon[0], height = kIcon[1];
  // SDL copies the pixels; the surface only lends them for the call.
  const std::unique_ptr<SDL_Surface, FreeSurface> icon(SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<std::uint8_t*>(kIcon + 2), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32));
  // A window without its icon still plays.
  if (icon) SDL_SetWindowIcon(window, icon.get());
}

}  // namespace platform::sdl
