#pragma once
// Plays the click through SDL audio. Where no audio device opens, the game
// runs silent.
#include <SDL.h>

#include <cstdint>
#include <vector>

namespace platform::sdl {

class ClickPlayer {
 public:
  ClickPlayer();
  ~ClickPlayer();
  ClickPlayer(const ClickPlayer&) = delete;
  ClickPlayer& operator=(const ClickPlayer&) = delete;

  // Queues one click and returns; a click still sounding is cut short.
  void Play();

 private:
  bool subsystem_ = false;
  SDL_AudioDeviceID device_ = 0;
  std::vector<std::int16_t> samples_;
};

}  // namespace platform::sdl
