#include "backends/sdl/stop_wake.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>

#include "platform/stop_signals.h"

namespace platform::sdl {

StopWake::StopWake() {
  const int signalFd = StopSignalDescriptor();
  if (signalFd < 0 || ::pipe2(quit_, O_CLOEXEC) != 0) return;
  const Uint32 type = SDL_RegisterEvents(1);
  if (type == static_cast<Uint32>(-1)) return;
  type_ = type;
  watcher_ = std::thread([this, signalFd] { Watch(signalFd); });
}

StopWake::~StopWake() {
  if (watcher_.joinable()) {
    const char note = 1;
    [[maybe_unused]] const auto written = ::write(quit_[1], &note, 1);
    watcher_.join();
  }
  for (const int fd : quit_) {
    if (fd >= 0) ::close(fd);
  }
}

void StopWake::Watch(int signalFd) const {
  for (;;) {
    pollfd watched[2] = {{signalFd, POLLIN, 0}, {quit_[0], POLLIN, 0}};
    if (::poll(watched, 2, -1) < 0) {
      if (errno == EINTR) continue;
      return;
    }
    if (watched[1].revents != 0) return;
    if ((watched[0].revents & POLLIN) == 0) continue;
    // The signal's note stays unread: one event per poll would repeat, so
    // the watch ends with the event that wakes the wait.
    SDL_Event event{};
    event.type = type_;
    SDL_PushEvent(&event);
    return;
  }
}

}  // namespace platform::sdl
