#pragma once
// The click that acknowledges each pick: a few milliseconds of a square wave
// dying away, like a speaker cone flicked on and off.
#include <cstdint>
#include <vector>

namespace platform {

inline constexpr int kClickMilliseconds = 4;

// Signed 16-bit mono samples of the click at the given rate (none for a
// rate of 0 or less).
std::vector<std::int16_t> ClickSamples(int sampleRate);

}  // namespace platform
