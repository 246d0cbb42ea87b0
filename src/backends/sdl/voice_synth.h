#pragma once
// The desktop voice's words as the mixer plays them: a synthesizer's
// samples with the silence around them trimmed, at the mixer's rate, piece
// by piece as they are made.
#include <SDL.h>

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "backends/sdl/silence_trim.h"
#include "backends/sdl/speech_engine.h"

namespace platform::sdl {

class VoiceSynth {
 public:
  // speech: the synthesizer, which outlives this.
  explicit VoiceSynth(SpeechEngine& speech);
  ~VoiceSynth();
  VoiceSynth(const VoiceSynth&) = delete;
  VoiceSynth& operator=(const VoiceSynth&) = delete;

  // Hands on the samples as they come; false from sink stops. True when
  // the words were made to their end.
  using Sink = std::function<bool(std::span<const std::int16_t>)>;
  bool Make(std::string_view words, const Sink& sink);

 private:
  // Puts samples into the resampler and hands on what comes out.
  bool Put(std::span<const std::int16_t> in, bool last, const Sink& sink);

  SpeechEngine& speech_;
  SilenceTrim trim_;
  SDL_AudioStream* resample_;
  std::vector<std::int16_t> heard_, out_;
};

}  // namespace platform::sdl
