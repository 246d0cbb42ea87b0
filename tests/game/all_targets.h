#pragma once
// Every target of play without a pointer as the game lays it out, each pocket
// as if it held something, for the tests that look for the highlight on the
// screen: taken from game::TargetsOf, never written down again.
#include <vector>

#include "platform/platform.h"

namespace gloamtest {

struct AllTargets {
  std::vector<platform::Target> verbs;    // Operate, Take, Use
  std::vector<platform::Target> objects;  // Hotspot1-4, then the clock, key, rope and coin
  platform::Target anywhere;              // the title's, the play screen's and an ending's press
  platform::Target goOn, end;             // the quit question's answers
};

// Leaves the game's state as a new game's.
AllTargets TargetsAsLaidOut();

}  // namespace gloamtest
