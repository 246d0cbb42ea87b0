#include <SDL.h>

#include <cstring>

#include "platform/sdl/display_error.h"
#include "platform/sdl/sdl_handles.h"

namespace platform::sdl {
namespace {

// Without a display SDL falls back to drivers that draw into memory only;
// a player would get a game running where nobody can see it. Those count
// only when asked for by name (SDL_VIDEODRIVER), as the tests do.
bool InvisibleDriverNotAskedFor() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver == nullptr) return true;
  const bool invisible = std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0;
  if (!invisible) return false;
  const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  return asked == nullptr || std::strstr(asked, driver) == nullptr;
}

}  // namespace

void ThrowSdlError() {
  const char* reason = SDL_GetError();
  throw DisplayError(reason != nullptr && *reason != '\0' ? reason : "unknown SDL error");
}

SdlSession::SdlSession() {
  // The program's own handlers end a run on SIGINT and SIGTERM; SDL's would
  // turn them into a quit event, the same as a closed window.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    DisplayError error{SDL_GetError()};
    SDL_Quit();
    throw error;
  }
  if (InvisibleDriverNotAskedFor()) {
    SDL_Quit();
    throw DisplayError("no display available");
  }
}

// Video only: the window, the display and the pointer are given back; the
// click's audio is left to end with the process (see ClickPlayer).
SdlSession::~SdlSession() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

}  // namespace platform::sdl
