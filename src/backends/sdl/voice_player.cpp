#include "backends/sdl/voice_player.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <utility>

#include "backends/sdl/flite_speech.h"
#include "platform/program_exit.h"

namespace platform::sdl {
VoicePlayer::~VoicePlayer() {
  {
    const std::lock_guard lock(mutex_);
    closing_ = true;
    ++cuts_;
  }
  wake_.notify_one();
  if (worker_.joinable()) worker_.join();
}

void VoicePlayer::Speak(std::string_view words, Utterance::Kind kind) {
  {
    const std::lock_guard lock(mutex_);
    const bool cut = !lastWasPick_;
    lastWasPick_ = kind == Utterance::Kind::Pick;
    if (cut) {
      requests_.clear();
      ++cuts_;
    }
    requests_.push_back(Request{std::string(words), cut});
    if (!worker_.joinable()) worker_ = std::thread(&VoicePlayer::Work, this);
  }
  wake_.notify_one();
}

bool VoicePlayer::Next(Request& request, std::uint64_t& cuts) {
  std::unique_lock lock(mutex_);
  wake_.wait(lock, [&] { return closing_ || !requests_.empty(); });
  if (closing_) return false;
  request = std::move(requests_.front());
  requests_.pop_front();
  cuts = cuts_;
  if (request.cut && device_ != 0) SDL_ClearQueuedAudio(device_);
  return true;
}

bool VoicePlayer::Queue(std::span<const std::int16_t> samples, std::uint64_t cuts) {
  const std::lock_guard lock(mutex_);
  if (cuts != cuts_) return false;
  if (device_ == 0) return true;
  SDL_QueueAudio(device_, samples.data(), static_cast<Uint32>(samples.size_bytes()));
  return true;
}

void VoicePlayer::OpenDevice(int sampleRate) {
  SDL_AudioSpec want{};
  want.freq = sampleRate;
  want.format = AUDIO_S16SYS;
  want.channels = 1;
  want.samples = 256;  // 16 ms
  const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
  if (device == 0) {
    Warn(std::string("reading aloud is silent: no sound device (") + SDL_GetError() + ")");
    return;
  }
  SDL_PauseAudioDevice(device, 0);
  const std::lock_guard lock(mutex_);
  device_ = device;
}

void VoicePlayer::Work() {
  try {
    FliteSpeech speech;
    if (SDL_WasInit(SDL_INIT_AUDIO) != 0) {
      OpenDevice(speech.SampleRate());
    } else {
      Warn("reading aloud is silent: no sound");
    }
    Request request;
    std::uint64_t cuts = 0;
    while (Next(request, cuts)) {
      speech.Synthesize(request.words, [&](std::span<const std::int16_t> samples) {
        return Queue(samples, cuts);
      });
    }
  } catch (const std::exception& failure) {
    Warn(std::string("reading aloud is silent: ") + failure.what());
  }
  if (device_ != 0) SDL_CloseAudioDevice(device_);
}

}  // namespace platform::sdl
