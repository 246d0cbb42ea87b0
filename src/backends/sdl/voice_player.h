#pragma once
// The desktop's Voice: flite on a worker thread, into an SDL audio stream of
// its own beside the click's, so a click never waits behind a sentence.
// The game thread only hands over the words; the worker synthesizes them
// piece by piece and queues each piece as it comes. The worker and the
// sound device start with the first words; where no device opens, reading
// aloud is silent and says so once on stderr.
#include <SDL.h>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <span>
#include <string>
#include <thread>

#include "backends/common/read_aloud.h"

namespace platform::sdl {

class VoicePlayer final : public Voice {
 public:
  VoicePlayer() = default;
  ~VoicePlayer() override;
  VoicePlayer(const VoicePlayer&) = delete;
  VoicePlayer& operator=(const VoicePlayer&) = delete;

  void Speak(std::string_view words, Utterance::Kind kind) override;

 private:
  struct Request {
    std::string words;
    bool cut = true;  // stops what is still sounding
  };
  void Work();
  // Waits for the next words; false when the player is closing.
  bool Next(Request& request, std::uint64_t& cuts);
  // Queues one piece unless a cut has come since; false to stop.
  bool Queue(std::span<const std::int16_t> samples, std::uint64_t cuts);
  void OpenDevice(int sampleRate);

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Request> requests_;
  std::uint64_t cuts_ = 0;  // one more for each words that cut
  bool lastWasPick_ = false;
  bool closing_ = false;
  SDL_AudioDeviceID device_ = 0;  // the worker's; 0 where none opened
  std::thread worker_;
};

}  // namespace platform::sdl
