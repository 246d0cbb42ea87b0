#include "backends/sdl/foreign_close.h"

#include <atomic>

#ifdef GLOAM_HAVE_X11
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#endif

namespace platform::sdl {

#ifdef GLOAM_HAVE_X11
namespace {

// Xlib calls its error handler with no way to pass state: the one window of
// the game is watched through these.
std::atomic<unsigned long> watched{0};
std::atomic<bool> gone{false};
XErrorHandler previous = nullptr;

int OnXError(Display* display, XErrorEvent* error) {
  const bool ours = watched != 0 && error->resourceid == watched &&
                    (error->error_code == BadWindow || error->error_code == BadDrawable);
  if (ours) gone = true;
  // Once the window is gone, every request still made for it (its drawing,
  // its pointer, its own destruction on the way out) fails: none matters.
  if (gone) return 0;
  return previous != nullptr ? previous(display, error) : 0;
}

}  // namespace

ForeignCloseWatch::~ForeignCloseWatch() {
  // SDL gives Xlib its default handler back as it closes the display, and
  // the replies to its last requests come only then.
  if (display_ != nullptr) XSync(static_cast<Display*>(display_), False);
}

void ForeignCloseWatch::Watch(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (window == nullptr || SDL_GetWindowWMInfo(window, &info) != SDL_TRUE ||
      info.subsystem != SDL_SYSWM_X11) {
    return;
  }
  watched = info.info.x11.window;
  display_ = info.info.x11.display;
  // Installed once for the process; SDL's own handler stays behind it for
  // every other error.
  static const XErrorHandler installed = [] {
    previous = XSetErrorHandler(&OnXError);
    return &OnXError;
  }();
  (void)installed;
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

bool ForeignCloseWatch::WindowGone() const { return gone; }

bool ForeignCloseWatch::Destroys(const SDL_Event& event) const {
  if (event.type != SDL_SYSWMEVENT || event.syswm.msg == nullptr ||
      event.syswm.msg->subsystem != SDL_SYSWM_X11) {
    return false;
  }
  const XEvent& x = event.syswm.msg->msg.x11.event;
  if (x.type == DestroyNotify && x.xdestroywindow.window == watched) gone = true;
  return gone;
}

#else

ForeignCloseWatch::~ForeignCloseWatch() = default;
void ForeignCloseWatch::Watch(SDL_Window*) {}
bool ForeignCloseWatch::WindowGone() const { return false; }
bool ForeignCloseWatch::Destroys(const SDL_Event&) const { return false; }

#endif

}  // namespace platform::sdl
