#pragma once
// The browser's Voice: the words go to the page, which speaks them with the
// browser's own speech. Nothing waits for it; where the browser has no
// speech, nothing sounds.
#include <string_view>

#include "backends/common/read_aloud.h"

namespace platform::web {

class PageVoice final : public Voice {
 public:
  void Speak(std::string_view words, Utterance::Kind kind) override;

 private:
  bool lastWasPick_ = false;
};

}  // namespace platform::web
