/*
 * Spaces out showings of a changed picture. The caller keeps the time of the last showing and
 * passes the result of PresentInterval to the other two.
 */
#include "backends/common/present_pacing.h"

#include <algorithm>

#include "backends/common/game_clock.h"

namespace platform::sdl {

SteadyClock::duration PresentInterval(int refreshHz) {
  constexpr int kFallbackHz = 60;
  const int hz = refreshHz > 0 ? refreshHz : kFallbackHz;
  const auto refresh =
      std::chrono::duration_cast<SteadyClock::duration>(std::chrono::seconds{1}) / hz;
  // With a 20 ms tick, 60 Hz (about 16.7 ms) gives 20 ms, and 30 Hz gives about 33.3 ms.
  return std::max<SteadyClock::duration>(refresh, std::chrono::milliseconds{kMsPerTick});
}

bool PresentDue(bool changed, SteadyClock::time_point now, SteadyClock::time_point lastPresent,
                SteadyClock::duration interval) {
  return changed && now - lastPresent >= interval;
}

SteadyClock::duration UntilPresentDue(bool changed, SteadyClock::time_point now,
                                      SteadyClock::time_point lastPresent,
                                      SteadyClock::duration interval, SteadyClock::duration span) {
  if (!changed) return span;
  // Negative once overdue, which the clamp turns into zero; span must not be negative.
  const SteadyClock::duration left = lastPresent + interval - now;
  return std::clamp(left, SteadyClock::duration::zero(), span);
}

}  // namespace platform::sdl
