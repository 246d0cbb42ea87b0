#pragma once
// The order and the bounds of reading aloud, the same for every voice: an
// answer is never cut by a pick, answers are said in order and whole, and
// the voice falls no further behind the screen than kMostSpeechLag. The
// voice plays what it is handed in order; this decides what it is handed
// and what it is told to drop, from what the voice says it has left.
#include <chrono>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"

namespace platform {

using SpeechMs = std::chrono::milliseconds;

// How far speech may lag the screen: words are not queued to start later
// than this after they appear, past the words sounding.
inline constexpr SpeechMs kMostSpeechLag{8000};
// A pick's name is said only if it can start this soon; later it would
// name a click already past.
inline constexpr SpeechMs kNameWaitsAtMost{700};
// The pause after a pick's name before what follows it, and between two
// answers: a short breath, no more.
inline constexpr SpeechMs kPauseAfterName{120};
inline constexpr SpeechMs kPauseBetweenAnswers{250};

// About how long the voice takes over the words, from their letters and
// gaps, at the pace both voices speak for children.
SpeechMs SpokenLength(std::string_view words);

// What a voice has left of what it was handed.
struct VoiceProgress {
  // The oldest words not yet said to their end; everything handed before
  // is done. Zero: everything handed is done.
  std::uint64_t firstUnfinished = 0;
  // How much of those words is left to hear, once they have begun.
  std::optional<SpeechMs> left;
};

// How words become sound: a synthesizer, the browser's speech. It says
// what it is queued one after the other, in order, each after its pause.
class Voice {
 public:
  virtual ~Voice() = default;
  // Says the words after everything queued before, pause after the last
  // ends (no pause when the voice has been quiet meanwhile). Returns at
  // once. length is SpokenLength's guess, for a voice that cannot tell.
  virtual void Queue(std::uint64_t id, std::string_view words, SpeechMs pause, SpeechMs length) = 0;
  // Queued words not begun yet are not said.
  virtual void Drop(std::uint64_t id) = 0;
  // Stops at once, fading out, and says nothing of what is queued.
  virtual void Cut() = 0;
  virtual VoiceProgress Progress() = 0;
};

class SpeechQueue {
 public:
  // What the queue gave up: words never begun, or cut while sounding.
  struct Lost {
    std::string shown;
    bool cut = false;
  };

  explicit SpeechQueue(Voice& voice) : voice_(voice) {}

  // Hands the utterance to the voice, or drops it; may drop words waiting
  // before it. Returns what was given up, the new words last if dropped.
  std::vector<Lost> Say(const Utterance& utterance);
  // Everything stops: the words sounding fade out, those waiting go.
  std::vector<Lost> Cut();
  // The game is over: the words waiting go, those sounding may end.
  std::vector<Lost> DropWaiting();
  // Whether the voice has anything left to say.
  bool Sounding();

 private:
  struct Handed {
    std::uint64_t id;
    Utterance::Kind kind;
    std::string shown;
    SpeechMs length;
  };
  // Forgets what the voice has finished; true when the first left has begun.
  std::optional<SpeechMs> Catch();
  // When the words queued now would begin, from now.
  SpeechMs StartOfNext(std::optional<SpeechMs> firstLeft) const;
  // Drops the oldest waiting name, else the oldest waiting answer.
  bool DropOneWaiting(std::optional<SpeechMs> firstLeft, std::vector<Lost>& lost);

  Voice& voice_;
  std::deque<Handed> handed_;
  std::uint64_t nextId_ = 1;
};

// The pause before words that follow these.
SpeechMs PauseAfter(Utterance::Kind kind);

}  // namespace platform
