/*
 * Carries words from the calling thread to the mixer through one worker thread. Queue stores a
 * request, Next moves it to the mixer as an empty segment, and SpeakWith fills that segment until
 * the words are whole or the mixer refuses more. The mutex guards the two lists, the flags and the
 * engine pointer. It is taken before the sound's own locks, and the worker does not hold it while
 * synthesizing.
 */
#include "backends/sdl/voice_player.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <utility>
#include <vector>

#include "backends/sdl/language_voice.h"
#include "backends/sdl/voice_synth.h"
#include "platform/program_exit.h"

namespace platform::sdl {
namespace {

constexpr std::int64_t kPerMs = kSoundRate / 1000;

// Rounds down to whole milliseconds: at 48 samples each, 100 samples give 2.
SpeechMs SamplesToMs(std::size_t samples) {
  return SpeechMs{static_cast<std::int64_t>(samples) / kPerMs};
}

}  // namespace

VoicePlayer::~VoicePlayer() {
  {
    const std::lock_guard lock(mutex_);
    // Set before the voice is cut: Next tests it under the same lock, so no new segment can enter
    // the mixer after the cut.
    closing_ = true;
    requests_.clear();
    if (engine_ != nullptr) engine_->Close();
  }
  sound_->CutVoice();
  wake_.notify_one();
  if (worker_.joinable()) worker_.join();
}

void VoicePlayer::Queue(std::uint64_t id, std::string_view words, SpeechMs pause, SpeechMs length) {
  {
    const std::lock_guard lock(mutex_);
    if (silent_) return;
    requests_.push_back(Request{id, std::string(words), pause, length});
    // The worker starts with the first words. One that has ended stays joinable until the
    // destructor, so it is not started twice.
    if (!worker_.joinable()) worker_ = std::thread(&VoicePlayer::Work, this);
  }
  wake_.notify_one();
}

void VoicePlayer::Drop(std::uint64_t id) {
  const std::lock_guard lock(mutex_);
  std::erase_if(requests_, [id](const Request& r) { return r.id == id; });
  sound_->DropVoice(id);
}

void VoicePlayer::Cut() {
  const std::lock_guard lock(mutex_);
  requests_.clear();
  sound_->CutVoice();
  if (engine_ != nullptr) engine_->Interrupt();
}

// Reports id 0 when nothing is held or waiting, and no time left until the front segment has
// begun. Entries older than the front are discarded by comparing ids, so ids must rise in queue
// order.
VoiceProgress VoicePlayer::Progress() {
  const std::lock_guard lock(mutex_);
  const std::optional<VoiceFront> front = sound_->FrontVoice();
  if (!front) {
    inMixer_.clear();
    return VoiceProgress{requests_.empty() ? 0 : requests_.front().id, std::nullopt};
  }
  while (!inMixer_.empty() && inMixer_.front().id < front->id) inMixer_.pop_front();
  VoiceProgress progress{front->id, std::nullopt};
  if (front->played == 0) return progress;
  const SpeechMs queued = SamplesToMs(front->size - front->played);
  // Until the synthesizer is done, the guess is all there is of the rest.
  const SpeechMs guessed = inMixer_.empty() || inMixer_.front().id != front->id
                               ? queued
                               : inMixer_.front().length - SamplesToMs(front->played);
  // With a length of 2000 ms, 500 ms played and 300 ms queued, an unfinished segment has 1500 ms
  // left, a complete one 300. The maximum also keeps the result from going negative when words
  // outlast their guessed length.
  progress.left = front->complete ? queued : std::max(queued, guessed);
  return progress;
}

bool VoicePlayer::Next(Request& request) {
  std::unique_lock lock(mutex_);
  wake_.wait(lock, [&] { return closing_ || !requests_.empty(); });
  if (closing_) return false;
  request = std::move(requests_.front());
  requests_.pop_front();
  // Its place in the mixer is taken while a Drop or a Cut must wait, so
  // they find it in one place or the other.
  sound_->AddVoice(request.id, request.pause.count() * kPerMs);
  inMixer_.push_back(Request{request.id, {}, request.pause, request.length});
  return true;
}

void VoicePlayer::Work() {
  try {
    const std::shared_ptr<SpeechEngine> engine = VoiceForLanguage(language_);
    if (engine) {
      {
        const std::lock_guard lock(mutex_);
        // Shared under the lock so that Cut and the destructor can stop a synthesis in progress.
        engine_ = engine;
      }
      SpeakWith(*engine);
    }
  } catch (const std::exception& failure) {
    Warn(std::string("reading aloud is silent: ") + failure.what());
  }
  GoSilent();
}

void VoicePlayer::SpeakWith(SpeechEngine& engine) {
  VoiceSynth synth(engine);
  Request request;
  while (Next(request)) {
    if (!sound_->Works()) continue;
    const bool whole = synth.Make(request.words, [&](std::span<const std::int16_t> samples) {
      return sound_->AppendVoice(request.id, samples);
    });
    // Make is false only when AppendVoice refused samples, so then there is no segment to
    // complete.
    if (whole) sound_->CompleteVoice(request.id);
  }
}

void VoicePlayer::GoSilent() {
  const std::lock_guard lock(mutex_);
  // Queue tests this under the same lock, so no request can slip in after the list is cleared.
  silent_ = true;
  requests_.clear();
  engine_.reset();
  // What the mixer holds of words begun goes too, or it would wait for them.
  sound_->CutVoice();
}

}  // namespace platform::sdl
