#include "backends/sdl/click_player.h"

#include <cstdio>

#include "backends/common/click_sound.h"
#include "backends/sdl/quiet_sound.h"

namespace platform::sdl {

namespace {

void SaySilent() {
  std::fputs("gloambeast: no sound device opens; the game plays silent\n", stderr);
}

}  // namespace

ClickPlayer::ClickPlayer() {
  SilenceSoundCardLibrary();
  subsystem_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (!subsystem_) {
    SaySilent();
    return;
  }
  SDL_AudioSpec want{};
  want.freq = 44100;
  want.format = AUDIO_S16SYS;
  want.channels = 1;
  want.samples = 256;
  SDL_AudioSpec have{};
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (device_ == 0) {
    SaySilent();
    return;
  }
  samples_ = ClickSamples(have.freq);
  SDL_PauseAudioDevice(device_, 0);
}

ClickPlayer::~ClickPlayer() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  // The audio subsystem goes with the process: quitting it joins SDL's ALSA
  // hotplug thread, which sleeps in 100 ms steps and scans the sound cards
  // once more on its way out, and would hold up a closed window's exit.
}

void ClickPlayer::Play() {
  if (device_ == 0 || samples_.empty()) return;
  SDL_ClearQueuedAudio(device_);
  SDL_QueueAudio(device_, samples_.data(),
                 static_cast<Uint32>(samples_.size() * sizeof(samples_[0])));
}

}  // namespace platform::sdl
