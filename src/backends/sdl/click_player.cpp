/*
 * Fetches the click's samples once, at kSoundRate, and hands that same buffer over for every
 * click.
 */
#include "backends/sdl/click_player.h"

#include <utility>

#include "backends/common/click_sound.h"

namespace platform::sdl {

ClickPlayer::ClickPlayer(std::shared_ptr<SoundOut> sound)
    : sound_(std::move(sound)), samples_(ClickSamples(kSoundRate)) {}

void ClickPlayer::Play() { sound_->Click(samples_); }

}  // namespace platform::sdl
