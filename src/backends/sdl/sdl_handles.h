#pragma once
// Owning handles for the SDL objects the backend keeps, so every window,
// renderer and texture is released on every way out, exceptions included.
#include <SDL.h>

#include <memory>

namespace platform::sdl {

struct SdlDestroy {
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

using WindowHandle = std::unique_ptr<SDL_Window, SdlDestroy>;
using RendererHandle = std::unique_ptr<SDL_Renderer, SdlDestroy>;
using TextureHandle = std::unique_ptr<SDL_Texture, SdlDestroy>;
using SurfaceHandle = std::unique_ptr<SDL_Surface, SdlDestroy>;

// SDL itself: video on construction, given back on destruction after all the
// handles above are gone; the click's and the voice's audio end with the
// process.
class SdlSession {
 public:
  SdlSession();  // throws DisplayError
  ~SdlSession();
  SdlSession(const SdlSession&) = delete;
  SdlSession& operator=(const SdlSession&) = delete;

  // Leaves the video subsystem to end with the process: after a window was
  // destroyed from outside, closing SDL's display connections reads replies
  // that report the vanished window, under Xlib's default handler, which
  // would end the program with exit code 1.
  void LeaveVideoToTheProcess() { quitVideo_ = false; }

 private:
  bool quitVideo_ = true;
};

}  // namespace platform::sdl
