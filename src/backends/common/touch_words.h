#pragma once
// What the voice says for a player who plays by touch: a finger taps where
// the screen speaks of a mouse's button, and a long press is the right one.
// Only the spoken words change; the screen and the speech log keep the
// game's own.
#include <string>
#include <string_view>

namespace platform {

// The words (lower case, as the voice gets them) with the mouse's buttons
// said as a finger works them.
std::string TouchWords(std::string_view spoken);

}  // namespace platform
