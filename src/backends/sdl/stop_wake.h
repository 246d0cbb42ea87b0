#pragma once
// Wakes the window's event wait when a stop signal comes: SDL's wait goes
// on through a signal, so a thread of our own watches the signal's
// descriptor and pushes an event the wait returns with. The wait can then
// sleep with no timeout at all.
#include <SDL.h>

#include <thread>

namespace platform::sdl {

class StopWake {
 public:
  // After SDL's events are up and CatchStopSignals has run; without a
  // descriptor to watch it does nothing.
  StopWake();
  ~StopWake();
  StopWake(const StopWake&) = delete;
  StopWake& operator=(const StopWake&) = delete;

  // Whether the event is the one pushed for a signal.
  bool Is(const SDL_Event& event) const { return type_ != 0 && event.type == type_; }

 private:
  void Watch(int signalFd) const;

  Uint32 type_ = 0;
  int quit_[2] = {-1, -1};  // written to end the watching thread
  std::thread watcher_;
};

}  // namespace platform::sdl
