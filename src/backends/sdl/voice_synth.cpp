/*
 * Turns words into samples at kSoundRate: each piece from the synthesizer is trimmed, then
 * resampled, then given to the sink. The trimmer and the resampler are reused from one call of
 * Make to the next, so both must start each call empty.
 */
#include "backends/sdl/voice_synth.h"

#include <stdexcept>

#include "backends/sdl/sound_mix.h"

namespace platform::sdl {

VoiceSynth::VoiceSynth(SpeechEngine& speech)
    : speech_(speech),
      trim_(speech_.SampleRate()),
      resample_(
          SDL_NewAudioStream(AUDIO_S16SYS, 1, speech_.SampleRate(), AUDIO_S16SYS, 1, kSoundRate)) {
  if (resample_ == nullptr) throw std::runtime_error(SDL_GetError());
}

VoiceSynth::~VoiceSynth() { SDL_FreeAudioStream(resample_); }

bool VoiceSynth::Make(std::string_view words, const Sink& sink) {
  // Discards what a stopped call may have left in the resampler.
  SDL_AudioStreamClear(resample_);
  bool going = true;
  speech_.Synthesize(words, [&](std::span<const std::int16_t> piece) {
    heard_.clear();
    trim_.Take(piece, heard_);
    going = Put(heard_, false, sink);
    return going;
  });
  heard_.clear();
  // Runs even after a stop, because it also resets the trimmer for the next words.
  trim_.Finish(heard_);
  return going && Put(heard_, true, sink);
}

bool VoiceSynth::Put(std::span<const std::int16_t> in, bool last, const Sink& sink) {
  if (!in.empty()) SDL_AudioStreamPut(resample_, in.data(), static_cast<int>(in.size_bytes()));
  // The resampler holds back some samples until it is told that no more input follows.
  if (last) SDL_AudioStreamFlush(resample_);
  for (int ready; (ready = SDL_AudioStreamAvailable(resample_)) > 0;) {
    out_.resize(static_cast<std::size_t>(ready) / sizeof(std::int16_t));
    const int got = SDL_AudioStreamGet(resample_, out_.data(), ready);
    if (got <= 0) break;
    if (!sink(std::span(out_.data(), static_cast<std::size_t>(got) / sizeof(std::int16_t)))) {
      return false;
    }
  }
  return true;
}

}  // namespace platform::sdl
