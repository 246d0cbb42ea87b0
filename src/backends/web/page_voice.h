#pragma once
// The browser's Voice: the words go to the page, which speaks them with the
// browser's own speech, one after the other in the order given. Nothing
// waits for it; where the browser has no speech, nothing sounds.
#include <cstdint>
#include <deque>
#include <string_view>
#include <utility>

#include "backends/common/speech_queue.h"

namespace platform::web {

class PageVoice final : public Voice {
 public:
  void Queue(std::uint64_t id, std::string_view words, SpeechMs pause, SpeechMs length) override;
  void Drop(std::uint64_t id) override;
  void Cut() override;
  VoiceProgress Progress() override;

 private:
  // The browser cannot tell how long words take: the guess stands for it.
  std::deque<std::pair<std::uint64_t, SpeechMs>> lengths_;
};

}  // namespace platform::web
