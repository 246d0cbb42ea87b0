#pragma once
// The desktop's Voice: the language's synthesizer on a worker thread, into
// the window's one sound device, mixed with the click. The game thread only
// hands over the words; the worker synthesizes them in order, piece by
// piece, trims the silence around them and hands each piece to the mixer as
// it comes, so it runs ahead of what is heard and the next words follow
// without a gap. Without a synthesizer it is silent and takes nothing.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include "backends/common/speech_queue.h"
#include "backends/sdl/sound_out.h"
#include "backends/sdl/speech_engine.h"

namespace platform::sdl {

class VoicePlayer final : public Voice {
 public:
  // language: the run's code, whose synthesizer is chosen as speaking begins.
  explicit VoicePlayer(std::shared_ptr<SoundOut> sound, std::string_view language = "en")
      : sound_(std::move(sound)), language_(language) {}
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
  void SpeakWith(SpeechEngine& engine);
  // Nothing will sound: what waits goes, and nothing more is taken.
  void GoSilent();
  // Waits for the next words and gives the mixer their place; false when
  // the player is closing.
  bool Next(Request& request);

  std::shared_ptr<SoundOut> sound_;
  std::string language_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Request> requests_;  // not begun
  std::deque<Request> inMixer_;   // their lengths, for the progress
  bool closing_ = false;
  bool silent_ = false;
  std::shared_ptr<SpeechEngine> engine_;  // the worker's, for a cut to stop
  std::thread worker_;
};

}  // namespace platform::sdl
