#include "backends/web/page_voice.h"

#include "backends/web/page.h"

namespace platform::web {

void PageVoice::Speak(std::string_view words, Utterance::Kind kind) {
  // As on the desktop: new words cut what is still spoken, except a pick,
  // which the next words follow.
  const bool cut = !lastWasPick_;
  lastWasPick_ = kind == Utterance::Kind::Pick;
  page::Speak(words, cut);
}

}  // namespace platform::web
