/*
 * Writes each utterance to the speech log and hands it to the queue that feeds the voice. Say and
 * Toggle meet in Speak, which logs first and queues second; what the queue reports as lost goes
 * through LogLost to the second log. Without a voice there is no queue, and words reach only the
 * speech log.
 */
#include "backends/common/read_aloud.h"

#include <string>
#include <utility>

#include "backends/common/touch_words.h"

namespace platform {

bool StartsReadingAloud(const ReadAloudStart& start) {
  if (start.asked) return true;
  if (start.quiet || start.hermetic) return false;
  return start.kept.value_or(start.voiceExists);
}

ReadAloud::ReadAloud(bool on, std::unique_ptr<SpeechLog> log, std::unique_ptr<Voice> voice,
                     std::unique_ptr<SpeechLog> dropped)
    : on_(on), log_(std::move(log)), dropped_(std::move(dropped)), voice_(std::move(voice)) {
  // voice_ is declared before queue_, so the queue is destroyed first, while the voice still
  // exists.
  if (voice_) queue_.emplace(*voice_);
}

ReadAloud::~ReadAloud() {
  // The run is over: what still sounds fades out. Its loss goes to the log
  // only if that can still be written.
  if (!queue_) return;
  const auto lost = queue_->Cut();
  try {
    // A destructor gets no clock, so the loss carries the time of the last Speak, Finish or Cut.
    LogLost(lost, lastClockMs_);
  } catch (...) {  // NOLINT(bugprone-empty-catch): the exit code is already chosen
  }
}

void ReadAloud::Say(const Utterance& utterance, std::uint64_t clockMs) {
  if (on_) Speak(utterance, clockMs);
}

void ReadAloud::Toggle(std::uint64_t clockMs) {
  Cut(clockMs);
  on_ = !on_;
  const Utterance& words = on_ ? toggleWords_.on : toggleWords_.off;
  // Speak, not Say: on_ is already false when turning off, and Say would swallow the words.
  if (!words.shown.empty()) Speak(words, clockMs);
}

void ReadAloud::Speak(const Utterance& utterance, std::uint64_t clockMs) {
  lastClockMs_ = clockMs;
  if (log_) log_->Write(clockMs, utterance.shown);
  if (!queue_) return;
  Utterance said = utterance;
  if (touch_) said.spoken = TouchWords(utterance.spoken);
  LogLost(queue_->Say(said), clockMs);
}

void ReadAloud::Finish(std::uint64_t clockMs) {
  lastClockMs_ = clockMs;
  if (queue_) LogLost(queue_->DropWaiting(), clockMs);
}

void ReadAloud::Cut(std::uint64_t clockMs) {
  lastClockMs_ = clockMs;
  if (queue_) LogLost(queue_->Cut(), clockMs);
}

void ReadAloud::LogLost(const std::vector<SpeechQueue::Lost>& lost, std::uint64_t clockMs) {
  if (!dropped_) return;
  for (const SpeechQueue::Lost& words : lost) {
    dropped_->Write(clockMs, std::string(words.cut ? "cut " : "dropped ") + words.shown);
  }
}

}  // namespace platform
