#pragma once
// How a backend waits while the game polls the mouse: the same in a window
// and on the page, so both answer a press as quickly and rest as soon.
#include <chrono>

namespace platform {

// What the idle wait of a query goes by: the queries left that do not wait,
// and when anything last happened.
class IdleWatch {
 public:
  using Clock = std::chrono::steady_clock;
  // Queries that never wait after a press or release: enough for the game to
  // test a press against every button and object, and for an animation's look
  // at the mouse between two of its pauses.
  static constexpr int kEagerQueries = 32;
  // Once nothing has moved, paused or been drawn for this long, the backend
  // sleeps until an event wakes it.
  static constexpr std::chrono::milliseconds kSettledAfter{250};

  // Something moved, paused or was shown at this moment.
  void Stir(Clock::time_point when = Clock::now()) { lastStir_ = when; }
  // A press or release: the next queries are answered without a wait.
  void Hurry() { eagerLeft_ = kEagerQueries; }
  // Whether this query is one of those, counting it.
  bool TakeEager() {
    if (eagerLeft_ == 0) return false;
    --eagerLeft_;
    return true;
  }
  // Whether nothing has happened for a while.
  bool Settled(Clock::time_point now) const { return now - lastStir_ >= kSettledAfter; }

 private:
  int eagerLeft_ = 0;
  Clock::time_point lastStir_ = Clock::now();
};

}  // namespace platform
