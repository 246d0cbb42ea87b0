#pragma once
// When a changed picture may go to the window: at most once per display
// refresh, so a game that draws between its waits never blocks on the display.
#include <chrono>

namespace platform::sdl {

using SteadyClock = std::chrono::steady_clock;

// One display refresh; 60 Hz where the display does not say.
SteadyClock::duration RefreshInterval(int refreshHz);

// A change is shown at the first wait at least one refresh after the last
// showing; nothing unchanged is shown again.
bool PresentDue(bool changed, SteadyClock::time_point now, SteadyClock::time_point lastPresent,
                SteadyClock::duration interval);

// How long a waiting loop may sleep before a held-back change falls due:
// zero when it is due now, the full span when nothing waits to be shown.
SteadyClock::duration UntilPresentDue(bool changed, SteadyClock::time_point now,
                                      SteadyClock::time_point lastPresent,
                                      SteadyClock::duration interval, SteadyClock::duration span);

}  // namespace platform::sdl
