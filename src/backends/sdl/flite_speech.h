#pragma once
// The desktop's synthesizer: flite (offline, BSD-like licence) with its rms
// voice, the most intelligible of flite's voices over the game's texts,
// slowed down for children.
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

struct cst_voice_struct;

namespace platform::sdl {

// How much slower than the voice's own pace.
inline constexpr double kSpeechStretch = 1.5;

class FliteSpeech {
 public:
  FliteSpeech();
  ~FliteSpeech();
  FliteSpeech(const FliteSpeech&) = delete;
  FliteSpeech& operator=(const FliteSpeech&) = delete;

  // Signed 16-bit mono samples a second.
  int SampleRate() const { return 16000; }

  // Hands on the samples of the words as they are made, in pieces; stops
  // early when onSamples returns false. One call at a time.
  using Sink = std::function<bool(std::span<const std::int16_t>)>;
  void Synthesize(std::string_view words, const Sink& onSamples);

 private:
  cst_voice_struct* voice_ = nullptr;
};

}  // namespace platform::sdl
