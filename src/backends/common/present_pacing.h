#pragma once
// When a changed picture may go to the window: at most once per display
// refresh and once per game tick, so a game that draws between its waits
// never blocks on the display, and a frame the game changes again within
// the same tick costs nothing to show.
#include <chrono>

namespace platform::sdl {

using SteadyClock = std::chrono::steady_clock;

// The shortest span between two showings: one display refresh (60 Hz where
// the display does not say), and never less than a game tick.
SteadyClock::duration PresentInterval(int refreshHz);

// A change is shown at the first wait at least one interval after the last
// showing; nothing unchanged is shown again.
bool PresentDue(bool changed, SteadyClock::time_point now, SteadyClock::time_point lastPresent,
                SteadyClock::duration interval);

// How long a waiting loop may sleep before a held-back change falls due:
// zero when it is due now, the full span when nothing waits to be shown.
SteadyClock::duration UntilPresentDue(bool changed, SteadyClock::time_point now,
                                      SteadyClock::time_point lastPresent,
                                      SteadyClock::duration interval, SteadyClock::duration span);

}  // namespace platform::sdl
