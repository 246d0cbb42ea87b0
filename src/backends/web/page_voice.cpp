/*
 * Passes words on to the page's speech and remembers their guessed lengths by id, from which
 * Progress works out how much of the current words is left.
 */
#include "backends/web/page_voice.h"

#include <algorithm>

#include "backends/web/page.h"

namespace platform::web {

void PageVoice::Queue(std::uint64_t id, std::string_view words, SpeechMs pause, SpeechMs length) {
  lengths_.emplace_back(id, length);
  page::QueueSpeech(id, words, pause);
}

void PageVoice::Drop(std::uint64_t id) { page::DropSpeech(id); }

void PageVoice::Cut() {
  lengths_.clear();
  page::CutSpeech();
}

VoiceProgress PageVoice::Progress() {
  const page::SpeechProgress now = page::SpeechNow();
  // Ids must rise in the order queued: those below the oldest unended one are over, and 0 means
  // all are.
  while (!lengths_.empty() && (now.first == 0 || lengths_.front().first < now.first)) {
    lengths_.pop_front();
  }
  VoiceProgress progress{now.first, std::nullopt};
  if (now.elapsed && !lengths_.empty() && lengths_.front().first == now.first) {
    // A guess of 900 ms with 1200 elapsed gives 0, not -300.
    progress.left = std::max(SpeechMs{0}, lengths_.front().second - *now.elapsed);
  }
  return progress;
}

}  // namespace platform::web
