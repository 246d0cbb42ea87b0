/*
 * Sums the click, the voice and the fade of a cut voice into one stream, sample by sample.
 * AddVoice puts a segment at the back, AppendVoice fills it and CompleteVoice marks it, while Mix
 * plays the front one and removes it once it is complete and played out. Nothing here locks, so
 * the caller must keep calls from different threads apart.
 */
#include "backends/sdl/sound_mix.h"

#include <algorithm>

namespace platform::sdl {

void SoundMix::Click(std::span<const std::int16_t> samples) {
  // A click still sounding is cut short by the next.
  click_.assign(samples.begin(), samples.end());
  clickAt_ = 0;
}

void SoundMix::AddVoice(std::uint64_t id, std::int64_t pause) {
  voice_.push_back(VoiceSegment{id, {}, 0, pause, false});
}

bool SoundMix::AppendVoice(std::uint64_t id, std::span<const std::int16_t> samples) {
  for (VoiceSegment& segment : voice_) {
    if (segment.id != id) continue;
    segment.samples.insert(segment.samples.end(), samples.begin(), samples.end());
    return true;
  }
  return false;
}

void SoundMix::CompleteVoice(std::uint64_t id) {
  for (VoiceSegment& segment : voice_) {
    if (segment.id == id) segment.complete = true;
  }
}

void SoundMix::DropVoice(std::uint64_t id) {
  std::erase_if(voice_, [id](const VoiceSegment& s) { return s.id == id && s.played == 0; });
}

void SoundMix::CutVoice() {
  if (!voice_.empty() && voice_.front().played > 0) {
    const VoiceSegment& sounding = voice_.front();
    const auto from = sounding.samples.begin() + static_cast<std::ptrdiff_t>(sounding.played);
    const auto to =
        sounding.samples.end() - from > kFadeSamples ? from + kFadeSamples : sounding.samples.end();
    // At most kFadeSamples of the unplayed samples are copied out, and this has to come before the
    // clear below destroys them.
    fading_.assign(from, to);
    fadeAt_ = 0;
  }
  voice_.clear();
}

bool SoundMix::Silent() const {
  return clickAt_ >= click_.size() && voice_.empty() && fadeAt_ >= fading_.size();
}

std::optional<VoiceFront> SoundMix::FrontVoice() const {
  if (voice_.empty()) return std::nullopt;
  const VoiceSegment& front = voice_.front();
  return VoiceFront{front.id, front.played, front.samples.size(), front.complete};
}

bool SoundMix::Mix(std::span<std::int16_t> out) {
  // Taken before mixing, so that a buffer in which the last sound ends still counts as sounding.
  const bool wasSilent = Silent();
  for (std::int16_t& sample : out) {
    int sum = 0;
    if (clickAt_ < click_.size()) sum += click_[clickAt_++];
    if (fadeAt_ < fading_.size()) {
      // A straight ramp down to nothing over kFadeSamples.
      const int gain = kFadeSamples - static_cast<int>(fadeAt_);
      sum += fading_[fadeAt_++] * gain / kFadeSamples;
    }
    bool voiced = false;
    while (!voice_.empty()) {
      VoiceSegment& front = voice_.front();
      // Tested before the pause, so that empty words cost no wait of their own.
      if (front.played == 0 && front.complete && front.samples.empty()) {
        voice_.pop_front();  // words that had nothing to hear
        continue;
      }
      if (front.played == 0 && quiet_ < front.pause) break;  // a breath before it
      if (front.played < front.samples.size()) {
        sum += front.samples[front.played++];
        voiced = true;
        break;
      }
      if (!front.complete) break;  // the synthesizer has not caught up
      voice_.pop_front();
    }
    // Counts every sample without voice, gaps in the synthesis included. With a pause of 4800 the
    // next words start after 4800 such samples, 100 ms, or at once if that many have already gone
    // by.
    quiet_ = voiced ? 0 : quiet_ + 1;
    sample = static_cast<std::int16_t>(std::clamp(sum, -32768, 32767));
  }
  return !wasSilent || !Silent();
}

}  // namespace platform::sdl
