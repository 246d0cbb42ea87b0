#pragma once
// The desktop's Voice: flite on a worker thread, into the window's one sound
// device, mixed with the click. The game thread only hands over the words;
// the worker synthesizes them in order, piece by piece, trims the silence
// around them and hands each piece to the mixer as it comes, so it runs
// ahead of what is heard and the next words follow without a gap.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "backends/common/speech_queue.h"
#include "backends/sdl/sound_out.h"

namespace platform::sdl {

class VoicePlayer final : public Voice {
 public:
  explicit VoicePlayer(std::shared_ptr<SoundOut> sound) : sound_(std::move(sound)) {}
  ~VoicePlayer() override;
  VoicePlayer(const VoicePlayer&) = delete;
  VoicePlayer& operator=(const VoicePlayer&) = delete;

  void Queue(std::uint64_t id, std::string_view words, SpeechMs pause, SpeechMs length) override;
  void Drop(std::uint64_t id) override;
  void Cut() override;
  VoiceProgress Progress() override;

 private:
  struct Request {
    std::uint64_t id = 0;
    std::string words;
    SpeechMs pause{0}, length{0};
  };
  void Work();
  // Waits for the next words and gives the mixer their place; false when
  // the player is closing.
  bool Next(Request& request);

  std::shared_ptr<SoundOut> sound_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Request> requests_;  // not begun
  std::deque<Request> inMixer_;   // their lengths, for the progress
  bool closing_ = false;
  std::thread worker_;
};

}  // namespace platform::sdl
