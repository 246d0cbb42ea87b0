/*
 * Fills a buffer with a square wave that fades exponentially, working out each sample from its
 * index alone, with no state kept between calls.
 */
#include "backends/common/click_sound.h"

#include <cmath>
#include <cstddef>

namespace platform {

std::vector<std::int16_t> ClickSamples(int sampleRate) {
  if (sampleRate <= 0) return {};
  constexpr double kPitchHz = 1800.0;
  constexpr double kDecayMs = 1.0;
  constexpr double kPeak = 12000.0;
  // At 44100 Hz this is 176400 / 1000, so 176 samples; below 250 Hz it is none.
  const auto count = static_cast<std::size_t>(sampleRate) * kClickMilliseconds / 1000;
  std::vector<std::int16_t> samples(count);
  for (std::size_t i = 0; i < count; ++i) {
    const double ms = 1000.0 * static_cast<double>(i) / sampleRate;
    const double cycles = ms * kPitchHz / 1000.0;
    const double sign = cycles - std::floor(cycles) < 0.5 ? 1.0 : -1.0;
    samples[i] = static_cast<std::int16_t>(sign * kPeak * std::exp(-ms / kDecayMs));
  }
  return samples;
}

}  // namespace platform
