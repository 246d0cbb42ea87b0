#include "backends/sdl/flite_speech.h"

#include <flite/flite.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

extern "C" {
cst_voice* register_cmu_us_rms(const char* voxdir);
void unregister_cmu_us_rms(cst_voice* voice);
}

namespace platform::sdl {
namespace {

constexpr unsigned kNoiseSeed = 1;

int StreamPiece(const cst_wave* wave, int start, int size, int /*last*/,
                cst_audio_streaming_info* info) {
  const auto& sink = *static_cast<const FliteSpeech::Sink*>(info->userdata);
  const std::span<const std::int16_t> piece(wave->samples + start, static_cast<std::size_t>(size));
  return sink(piece) ? CST_AUDIO_STREAM_CONT : CST_AUDIO_STREAM_STOP;
}

}  // namespace

FliteSpeech::FliteSpeech() {
  flite_init();
  voice_ = register_cmu_us_rms(nullptr);
  if (voice_ == nullptr) throw std::runtime_error("flite has no rms voice");
  feat_set_float(voice_->features, "duration_stretch", static_cast<float>(kSpeechStretch));
  cst_audio_streaming_info* info = new_audio_streaming_info();
  info->asc = StreamPiece;
  // The voice's features own the streaming record from here on.
  feat_set(voice_->features, "streaming_info", audio_streaming_info_val(info));
}

FliteSpeech::~FliteSpeech() { unregister_cmu_us_rms(voice_); }

void FliteSpeech::Synthesize(std::string_view words, const Sink& onSamples) {
  auto* info = val_audio_streaming_info(feat_val(voice_->features, "streaming_info"));
  info->userdata = const_cast<Sink*>(&onSamples);
  const std::string text(words);
  // The voice's breath noise comes from the C library's rand(), which nothing
  // else in the program draws on. Seeded alike for every utterance, the same
  // words always sound the same, and a recording can be checked against them.
  std::srand(kNoiseSeed);
  flite_text_to_speech(text.c_str(), voice_, "none");
  info->userdata = nullptr;
}

}  // namespace platform::sdl
