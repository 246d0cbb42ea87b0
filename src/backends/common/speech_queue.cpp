/*
 * Decides which words the voice is given and which are given up, by estimating when new words
 * could start. handed_ mirrors what the voice still holds, in the same order, so the public
 * methods first call Catch to bring it up to date with the voice's progress. Ids count up from 1,
 * which leaves 0 free to mean that nothing is unfinished.
 */
#include "backends/common/speech_queue.h"

#include <algorithm>
#include <utility>

namespace platform {
namespace {

// Fitted to the desktop voice over the game's texts at its pace for
// children (scripts/measure/voice_heard.sh): about 120 ms a letter, pauses
// included.
constexpr SpeechMs kPerLetter{105};
constexpr SpeechMs kPerGap{55};
constexpr SpeechMs kShortest{250};

using Kind = Utterance::Kind;

}  // namespace

// Only ASCII letters, spaces, commas and full stops add time: "yes." gives 3 x 105 + 55 = 370 ms,
// while "no" gives 210 and is raised to 250.
SpeechMs SpokenLength(std::string_view words) {
  SpeechMs length{0};
  for (const char c : words) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
      length += kPerLetter;
    } else if (c == ' ' || c == ',' || c == '.') {
      length += kPerGap;
    }
  }
  return std::max(length, kShortest);
}

SpeechMs PauseAfter(Kind kind) {
  return kind == Kind::Pick ? kPauseAfterName : kPauseBetweenAnswers;
}

// Relies on ids rising along the queue. The result is empty when nothing is left or the front
// words have not begun, and callers then treat the front as still waiting.
std::optional<SpeechMs> SpeechQueue::Catch() {
  const VoiceProgress progress = voice_.Progress();
  while (!handed_.empty() &&
         (progress.firstUnfinished == 0 || handed_.front().id < progress.firstUnfinished)) {
    handed_.pop_front();
  }
  if (handed_.empty() || handed_.front().id != progress.firstUnfinished) return std::nullopt;
  return progress.left;
}

// With 300 ms left of an answer and a 400 ms name waiting, the next words start after 300 + 250 +
// 400 + 120 = 1070 ms.
SpeechMs SpeechQueue::StartOfNext(std::optional<SpeechMs> firstLeft) const {
  SpeechMs start{0};
  for (std::size_t k = 0; k < handed_.size(); ++k) {
    const Handed& words = handed_[k];
    if (k == 0 && firstLeft) {
      start += *firstLeft;
    } else {
      // Words after a quiet voice begin at once; after others, after a pause.
      if (k > 0) start += PauseAfter(handed_[k - 1].kind);
      start += words.length;
    }
  }
  if (!handed_.empty()) start += PauseAfter(handed_.back().kind);
  return start;
}

bool SpeechQueue::DropOneWaiting(std::optional<SpeechMs> firstLeft, std::vector<Lost>& lost) {
  // The words sounding are never dropped.
  const auto begin = handed_.begin() + (firstLeft ? 1 : 0);
  auto victim =
      std::find_if(begin, handed_.end(), [](const Handed& h) { return h.kind == Kind::Pick; });
  if (victim == handed_.end()) victim = begin;
  if (victim == handed_.end()) return false;
  voice_.Drop(victim->id);
  lost.push_back(Lost{victim->shown, false});
  handed_.erase(victim);
  return true;
}

std::vector<SpeechQueue::Lost> SpeechQueue::Say(const Utterance& utterance) {
  std::vector<Lost> lost;
  const std::optional<SpeechMs> firstLeft = Catch();
  const SpeechMs length = SpokenLength(utterance.spoken);
  if (utterance.kind == Kind::Pick) {
    // A name never cuts what is sounding: it waits if that is nearly done,
    // else it is not said.
    if (!handed_.empty() && StartOfNext(firstLeft) > kNameWaitsAtMost) {
      lost.push_back(Lost{utterance.shown, false});
      return lost;
    }
  } else {
    // Stops when the lag is within bounds or nothing waiting is left, so behind long sounding
    // words an answer is queued even if it starts later.
    while (StartOfNext(firstLeft) > kMostSpeechLag && DropOneWaiting(firstLeft, lost)) {
    }
  }
  // Worked out after the dropping, since the pause depends on whichever words are now last.
  const SpeechMs pause = handed_.empty() ? SpeechMs{0} : PauseAfter(handed_.back().kind);
  const std::uint64_t id = nextId_++;
  handed_.push_back(Handed{id, utterance.kind, utterance.shown, length});
  voice_.Queue(id, utterance.spoken, pause, length);
  return lost;
}

std::vector<SpeechQueue::Lost> SpeechQueue::DropWaiting() {
  const std::optional<SpeechMs> firstLeft = Catch();
  std::vector<Lost> lost;
  while (DropOneWaiting(firstLeft, lost)) {
  }
  return lost;
}

bool SpeechQueue::Sounding() {
  Catch();
  return !handed_.empty();
}

std::vector<SpeechQueue::Lost> SpeechQueue::Cut() {
  const std::optional<SpeechMs> firstLeft = Catch();
  std::vector<Lost> lost;
  for (std::size_t k = 0; k < handed_.size(); ++k) {
    lost.push_back(Lost{handed_[k].shown, k == 0 && firstLeft.has_value()});
  }
  handed_.clear();
  voice_.Cut();
  return lost;
}

}  // namespace platform
