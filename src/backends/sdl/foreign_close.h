#pragma once
// A window destroyed by another program (xdotool windowclose, a window
// manager's kill) ends the game like a close. On X11 the requests SDL still
// makes for the vanished window get errors, and Xlib's default answer to an
// error is to print it and end the program with exit code 1; this watch
// takes those errors, and the window's destruction notice, as the close.
#include <SDL.h>

namespace platform::sdl {

class ForeignCloseWatch {
 public:
  ForeignCloseWatch() = default;
  // Takes the errors the last requests for the window still get (its own
  // destruction among them): destroy the window before this.
  ~ForeignCloseWatch();
  ForeignCloseWatch(const ForeignCloseWatch&) = delete;
  ForeignCloseWatch& operator=(const ForeignCloseWatch&) = delete;

  // Watches the window where it is an X11 window; elsewhere does nothing.
  void Watch(SDL_Window* window);

  // The window is gone: seen in an X error or its destruction notice
  // (delivered as SDL_SYSWMEVENT, which this enables).
  bool WindowGone() const;
  // Looks at one event; true if it tells that the window was destroyed.
  bool Destroys(const SDL_Event& event) const;

 private:
  void* display_ = nullptr;  // the X display, while watching
};

}  // namespace platform::sdl
