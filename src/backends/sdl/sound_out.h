#pragma once
// The window's one sound device, for the click and the voice, mixed in our
// own callback. It opens with the first sound and closes once nothing has
// sounded for kSoundRests, the audio subsystem with it, so a waiting game
// runs no audio thread at all (SDL's hotplug thread would wake it ten times
// a second); the next sound opens both again. It opens and closes on silence and a cut
// voice fades out, so no step is ever heard. Where no device opens, the
// game plays silent and says so once.
#include <SDL.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <span>
#include <thread>
#include <vector>

#include "backends/sdl/sound_mix.h"

namespace platform::sdl {

inline constexpr std::chrono::seconds kSoundRests{3};

class SoundOut {
 public:
  explicit SoundOut(std::chrono::steady_clock::duration restsAfter = kSoundRests);
  ~SoundOut();
  SoundOut(const SoundOut&) = delete;
  SoundOut& operator=(const SoundOut&) = delete;

  void Click(std::span<const std::int16_t> samples);
  void AddVoice(std::uint64_t id, std::int64_t pause);
  bool AppendVoice(std::uint64_t id, std::span<const std::int16_t> samples);
  void CompleteVoice(std::uint64_t id);
  void DropVoice(std::uint64_t id);
  void CutVoice();
  // The voice's first segment, as of now.
  std::optional<VoiceFront> FrontVoice() const;
  // False once a device failed to open: nothing will sound.
  bool Works() const;

 private:
  static void Callback(void* self, Uint8* stream, int bytes);
  // Opens the device if it is closed; call with deviceMutex_ held.
  void Open();
  void RestWatch();
  void Close();

  mutable std::mutex deviceMutex_;  // opening and closing; before mixMutex_
  mutable std::mutex mixMutex_;     // the mix; the callback takes it
  SoundMix mix_;
  std::chrono::steady_clock::duration restsAfter_;
  SDL_AudioDeviceID device_ = 0;
  bool failed_ = false;
  std::chrono::steady_clock::time_point lastSound_{};
  std::condition_variable restWake_;
  bool closing_ = false;
  bool quitAudio_ = false;  // the device failed: the subsystem goes
  std::thread restWatch_;
};

}  // namespace platform::sdl
