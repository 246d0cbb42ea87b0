#pragma once
// The game's waiting loops: they poll the mouse without pausing.
#include "platform/platform.h"

namespace game {

inline void WaitUntilNoButton() {
  while (platform::MouseButtons() != 0) {
  }
}

inline void WaitUntilButton() {
  while (platform::MouseButtons() == 0) {
  }
}

}  // namespace game
