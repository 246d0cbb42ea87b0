#include "backends/sdl/sound_out.h"

#include <string>

#include "backends/sdl/quiet_sound.h"
#include "platform/program_exit.h"

namespace platform::sdl {
namespace {

using SteadyClock = std::chrono::steady_clock;

// How long a cut voice may take to fade out before the device closes.
constexpr std::chrono::milliseconds kFadeWaitsAtMost{60};

}  // namespace

SoundOut::SoundOut(SteadyClock::duration restsAfter)
    : restsAfter_(restsAfter), restWatch_(&SoundOut::RestWatch, this) {}

SoundOut::~SoundOut() {
  {
    const std::lock_guard lock(deviceMutex_);
    closing_ = true;
  }
  restWake_.notify_all();
  restWatch_.join();
  {
    // A voice cut on the way out is heard to the end of its fade.
    std::unique_lock lock(deviceMutex_);
    const auto until = SteadyClock::now() + kFadeWaitsAtMost;
    while (device_ != 0 && SteadyClock::now() < until) {
      {
        const std::lock_guard mixLock(mixMutex_);
        if (mix_.Silent()) break;
      }
      lock.unlock();
      std::this_thread::sleep_for(std::chrono::milliseconds{2});
      lock.lock();
    }
  }
  Close();
  // An audio subsystem still open goes with the process: quitting it joins
  // SDL's ALSA hotplug thread, which sleeps in 100 ms steps and scans the
  // sound cards once more on its way out, and would hold up a closed
  // window's exit.
}

void SoundOut::Open() {
  if (device_ != 0 || failed_) return;
  if (SDL_WasInit(SDL_INIT_AUDIO) == 0) {
    SilenceSoundCardLibrary();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) failed_ = true;
  }
  if (!failed_) {
    SDL_AudioSpec want{};
    want.freq = kSoundRate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 256;  // 5 ms
    want.callback = &SoundOut::Callback;
    want.userdata = this;
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    failed_ = device_ == 0;
  }
  if (failed_) {
    Warn(std::string("no sound device opens (") + SDL_GetError() +
         "); the click and reading aloud are silent");
    // A driver with no device still runs its hotplug thread.
    quitAudio_ = SDL_WasInit(SDL_INIT_AUDIO) != 0;
    restWake_.notify_all();
    return;
  }
  {
    const std::lock_guard lock(mixMutex_);
    mix_.Rested();
    lastSound_ = SteadyClock::now();
  }
  SDL_PauseAudioDevice(device_, 0);
  restWake_.notify_all();
}

void SoundOut::Close() {
  const std::lock_guard lock(deviceMutex_);
  if (device_ == 0) return;
  SDL_CloseAudioDevice(device_);
  device_ = 0;
}

void SoundOut::RestWatch() {
  std::unique_lock lock(deviceMutex_);
  while (!closing_) {
    if (quitAudio_) {
      quitAudio_ = false;
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      continue;
    }
    if (device_ == 0) {
      restWake_.wait(lock);
      continue;
    }
    SteadyClock::time_point restsAt;
    bool silent = false;
    {
      const std::lock_guard mixLock(mixMutex_);
      restsAt = lastSound_ + restsAfter_;
      silent = mix_.Silent();
    }
    if (silent && SteadyClock::now() >= restsAt) {
      // The callback takes only mixMutex_, so closing here cannot wait on it.
      SDL_CloseAudioDevice(device_);
      device_ = 0;
      // Off the game's thread: waiting for the hotplug thread to end holds
      // up only a sound that comes just then.
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      continue;
    }
    restWake_.wait_until(lock, restsAt);
  }
}

void SoundOut::Callback(void* self, Uint8* stream, int bytes) {
  auto& out = *static_cast<SoundOut*>(self);
  const std::span<std::int16_t> samples(reinterpret_cast<std::int16_t*>(stream),
                                        static_cast<std::size_t>(bytes) / sizeof(std::int16_t));
  const std::lock_guard lock(out.mixMutex_);
  if (out.mix_.Mix(samples)) out.lastSound_ = SteadyClock::now();
}

void SoundOut::Click(std::span<const std::int16_t> samples) {
  const std::lock_guard lock(deviceMutex_);
  Open();
  if (failed_) return;
  const std::lock_guard mixLock(mixMutex_);
  mix_.Click(samples);
}

void SoundOut::AddVoice(std::uint64_t id, std::int64_t pause) {
  const std::lock_guard lock(deviceMutex_);
  Open();
  if (failed_) return;
  const std::lock_guard mixLock(mixMutex_);
  mix_.AddVoice(id, pause);
}

bool SoundOut::AppendVoice(std::uint64_t id, std::span<const std::int16_t> samples) {
  const std::lock_guard lock(deviceMutex_);
  Open();
  if (failed_) return false;
  const std::lock_guard mixLock(mixMutex_);
  return mix_.AppendVoice(id, samples);
}

void SoundOut::CompleteVoice(std::uint64_t id) {
  const std::lock_guard lock(mixMutex_);
  mix_.CompleteVoice(id);
}

void SoundOut::DropVoice(std::uint64_t id) {
  const std::lock_guard lock(mixMutex_);
  mix_.DropVoice(id);
}

void SoundOut::CutVoice() {
  const std::lock_guard lock(mixMutex_);
  mix_.CutVoice();
}

std::optional<VoiceFront> SoundOut::FrontVoice() const {
  const std::lock_guard lock(mixMutex_);
  return mix_.FrontVoice();
}

bool SoundOut::Works() const {
  const std::lock_guard lock(deviceMutex_);
  return !failed_;
}

}  // namespace platform::sdl
