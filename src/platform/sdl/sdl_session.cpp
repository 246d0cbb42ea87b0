#include <SDL.h>

#include "platform/sdl/display_error.h"
#include "platform/sdl/sdl_handles.h"

namespace platform::sdl {

void ThrowSdlError() {
  const char* reason = SDL_GetError();
  throw DisplayError(reason != nullptr && *reason != '\0' ? reason : "unknown SDL error");
}

SdlSession::SdlSession() {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    DisplayError error{SDL_GetError()};
    SDL_Quit();
    throw error;
  }
}

SdlSession::~SdlSession() { SDL_Quit(); }

}  // namespace platform::sdl
