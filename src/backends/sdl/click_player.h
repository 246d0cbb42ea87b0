#pragma once
// Plays the click through the window's one sound device.
#include <cstdint>
#include <memory>
#include <vector>

#include "backends/sdl/sound_out.h"

namespace platform::sdl {

class ClickPlayer {
 public:
  explicit ClickPlayer(std::shared_ptr<SoundOut> sound);

  // Mixes in one click and returns; a click still sounding is cut short.
  void Play();

 private:
  std::shared_ptr<SoundOut> sound_;
  std::vector<std::int16_t> samples_;
};

}  // namespace platform::sdl
