#pragma once
// Reading aloud, on the platform's side: whether it is on, the speech log,
// and the voice that sounds the words. Off unless --read-aloud or the R key
// turns it on; it never touches the screen or the game clock.
#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/platform.h"

namespace platform {

// Where each thing read aloud is written down, for tests and parents: the
// desktop's --speech-log file; a backend without files has none.
class SpeechLog {
 public:
  virtual ~SpeechLog() = default;
  // The run has started, its checks all passed: a file is emptied now.
  virtual void Start() = 0;
  virtual void Write(std::uint64_t clockMs, std::string_view shown) = 0;
};

// How words become sound: a synthesizer, the browser's speech, or nothing.
class Voice {
 public:
  virtual ~Voice() = default;
  // Starts speaking the words and returns at once. Whatever is still being
  // spoken stops, unless it is a pick, which the words then follow.
  virtual void Speak(std::string_view words, Utterance::Kind kind) = 0;
};

class ReadAloud {
 public:
  // log may be null: no log is written; voice may be null: nothing sounds,
  // the log is still written.
  ReadAloud(bool on, std::unique_ptr<SpeechLog> log, std::unique_ptr<Voice> voice);

  // While on: the log gets "<clockMs> <shown>" and the voice the words.
  void Say(const Utterance& utterance, std::uint64_t clockMs);
  // The R key: on with "reading aloud", or off after "quiet".
  void Toggle(std::uint64_t clockMs);
  bool On() const { return on_; }
  // The run has started: the log is emptied.
  void Start() {
    if (log_) log_->Start();
  }

 private:
  void Speak(const Utterance& utterance, std::uint64_t clockMs);

  bool on_;
  std::unique_ptr<SpeechLog> log_;
  std::unique_ptr<Voice> voice_;
};

}  // namespace platform
