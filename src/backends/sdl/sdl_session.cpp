#include <SDL.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "backends/sdl/display_error.h"
#include "backends/sdl/sdl_handles.h"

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

// What the libraries under SDL print to stderr while the display is opened
// (a display library that finds no display says so on its own) is held
// back: shown once the display is open, dropped when it cannot be, as the
// program's one line then says why.
class HeldStderr {
 public:
  HeldStderr() {
    std::fflush(stderr);
    held_.reset(std::tmpfile());
    saved_ = held_ ? ::dup(STDERR_FILENO) : -1;
    if (saved_ < 0 || ::dup2(::fileno(held_.get()), STDERR_FILENO) < 0) Restore();
  }
  ~HeldStderr() { Release(true); }
  HeldStderr(const HeldStderr&) = delete;
  HeldStderr& operator=(const HeldStderr&) = delete;

  void Release(bool show) {
    if (saved_ < 0) return;
    std::fflush(stderr);
    Restore();
    if (!show) return;
    std::rewind(held_.get());
    char chunk[512];
    for (std::size_t got; (got = std::fread(chunk, 1, sizeof chunk, held_.get())) > 0;) {
      std::fwrite(chunk, 1, got, stderr);
    }
  }

 private:
  struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
  };

  void Restore() {
    if (saved_ >= 0) {
      ::dup2(saved_, STDERR_FILENO);
      ::close(saved_);
      saved_ = -1;
    }
  }

  std::unique_ptr<std::FILE, CloseFile> held_;
  int saved_ = -1;
};

}  // namespace

void ThrowSdlError() {
  const char* reason = SDL_GetError();
  throw DisplayError(reason != nullptr && *reason != '\0' ? reason : "unknown SDL error");
}

SdlSession::SdlSession() {
  // The program's own handlers end a run on SIGINT and SIGTERM; SDL's would
  // turn them into a quit event, the same as a closed window.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // The window's class is the menu entry's id, so a desktop groups the
  // running game with its launcher and icon. A class set by the player stays.
  ::setenv("SDL_VIDEO_X11_WMCLASS", GLOAM_APP_ID, 0);
  ::setenv("SDL_VIDEO_WAYLAND_WMCLASS", GLOAM_APP_ID, 0);
  HeldStderr held;
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    DisplayError error{SDL_GetError()};
    SDL_Quit();
    held.Release(false);
    throw error;
  }
  if (InvisibleDriverNotAskedFor()) {
    SDL_Quit();
    held.Release(false);
    throw DisplayError("no display available");
  }
}

// Video only: the window, the display and the pointer are given back; the
// click's audio is left to end with the process (see ClickPlayer).
SdlSession::~SdlSession() {
  if (quitVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace platform::sdl
