#pragma once
// The pointer as the game sees it in the page. The page delivers its events
// in bursts, between the game's turns with the browser, so a quick tap's
// press and release often arrive together: each change of the buttons is
// answered in order and held for enough queries that the game's tests of a
// press (the buttons, then the column and row, each asked afresh) all see
// it. A tap is never lost. Pure, so it is tested without a browser.
#include <cstdint>
#include <deque>

#include "backends/common/game_clock.h"

namespace platform::web {

class PointerQueue {
 public:
  // Enough for the game to test a press against every button and object.
  static constexpr int kHoldQueries = 16;

  // An event in game pixels: where the pointer is and the buttons held.
  void Push(const MouseState& state);
  // The state for one query of the game.
  MouseState Answer();
  // Whether a change is still waiting to be answered.
  bool Pending() const { return !pending_.empty(); }

 private:
  MouseState answered_;
  int heldFor_ = kHoldQueries;      // queries the answered state has been given
  std::deque<MouseState> pending_;  // each differs in its buttons from the one before
};

}  // namespace platform::web
