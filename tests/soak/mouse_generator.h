#pragma once
// Random mouse input for one game, from a seed: clicks anywhere and on the
// places that matter (and their edges), held buttons and drags, both and the
// middle button, fast and slow. Some games follow the way through the house
// with random steps mixed in, so the late rooms and the winning sequence are
// reached too.
#include <cstdint>
#include <vector>

#include "backends/common/replay_file.h"

namespace soak {

enum class Style {
  Chaos,     // gestures anywhere, any buttons, any pace
  Commands,  // verbs and objects in random order, with stray gestures
  Guided,    // the way to the GLOAMBEAST, with random commands mixed in
};

struct GeneratedGame {
  Style style = Style::Chaos;
  std::vector<platform::ReplayEvent> events;
};

GeneratedGame GenerateGame(std::uint64_t seed);

const char* StyleName(Style style);

}  // namespace soak
