#include "backends/sdl/silence_trim.h"

#include <algorithm>
#include <cstdlib>

namespace platform::sdl {

SilenceTrim::SilenceTrim(int sampleRate)
    : leadIn_(static_cast<std::size_t>(sampleRate) / 100),  // 10 ms
      tail_(static_cast<std::size_t>(sampleRate) / 50) {}   // 20 ms

void SilenceTrim::Take(std::span<const std::int16_t> piece, std::vector<std::int16_t>& out) {
  for (const std::int16_t sample : piece) {
    if (std::abs(sample) < kAudible) {
      held_.push_back(sample);
      // Before the words only the lead-in is kept.
      if (!begun_ && held_.size() >= 2 * leadIn_) {
        held_.erase(held_.begin(), held_.begin() + static_cast<std::ptrdiff_t>(leadIn_));
      }
      continue;
    }
    const std::size_t from = begun_ || held_.size() <= leadIn_ ? 0 : held_.size() - leadIn_;
    begun_ = true;
    out.insert(out.end(), held_.begin() + static_cast<std::ptrdiff_t>(from), held_.end());
    held_.clear();
    out.push_back(sample);
  }
}

void SilenceTrim::Finish(std::vector<std::int16_t>& out) {
  if (begun_) {
    const std::size_t kept = std::min(held_.size(), tail_);
    for (std::size_t k = 0; k < kept; ++k) {
      // Down to nothing by the tail's end, so the words stop without a step.
      const auto left = static_cast<long>(kept - k);
      out.push_back(static_cast<std::int16_t>(held_[k] * left / static_cast<long>(kept)));
    }
  }
  held_.clear();
  begun_ = false;
}

}  // namespace platform::sdl
