#include "backends/common/read_aloud.h"

#include <utility>

namespace platform {

ReadAloud::ReadAloud(bool on, std::unique_ptr<SpeechLog> log, std::unique_ptr<Voice> voice)
    : on_(on), log_(std::move(log)), voice_(std::move(voice)) {}

void ReadAloud::Say(const Utterance& utterance, std::uint64_t clockMs) {
  if (on_) Speak(utterance, clockMs);
}

void ReadAloud::Toggle(std::uint64_t clockMs) {
  if (on_) {
    Speak({"QUIET", "quiet"}, clockMs);
    on_ = false;
  } else {
    on_ = true;
    Speak({"READING ALOUD", "reading aloud"}, clockMs);
  }
}

void ReadAloud::Speak(const Utterance& utterance, std::uint64_t clockMs) {
  if (log_) log_->Write(clockMs, utterance.shown);
  if (voice_) voice_->Speak(utterance.spoken, utterance.kind);
}

}  // namespace platform
