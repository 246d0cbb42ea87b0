#pragma once
// The desktop's English synthesizer: flite (offline, BSD-like licence), its rms
// voice, the most intelligible of flite's voices over the game's texts,
// slowed down for children.
#include <cstdint>
#include <span>
#include <string_view>

#include "backends/sdl/speech_engine.h"

struct cst_voice_struct;

namespace platform::sdl {

// How much slower than the voice's own pace.
inline constexpr double kSpeechStretch = 1.5;

class FliteSpeech final : public SpeechEngine {
 public:
  FliteSpeech();
  ~FliteSpeech() override;
  FliteSpeech(const FliteSpeech&) = delete;
  FliteSpeech& operator=(const FliteSpeech&) = delete;

  int SampleRate() const override { return 16000; }
  void Synthesize(std::string_view words, const Sink& onSamples) override;

 private:
  cst_voice_struct* voice_ = nullptr;
};

}  // namespace platform::sdl
