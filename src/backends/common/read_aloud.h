#pragma once
// Reading aloud, on the platform's side: whether it is on, the speech log,
// and the voice that sounds the words, through the one queue that keeps
// answers whole and in order. It never touches the screen or the game
// clock, and nothing waits for the voice.
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "backends/common/speech_queue.h"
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

// What decides whether a run starts reading aloud.
struct ReadAloudStart {
  bool asked = false;        // --read-aloud
  bool quiet = false;        // --quiet
  bool hermetic = false;     // a replay or --headless: nothing of the player's
  std::optional<bool> kept;  // the player's last choice, if any was kept
  bool voiceExists = false;  // this backend can sound words
};

// On when asked; off when quiet or hermetic; else the kept choice; else on
// wherever there is a voice, so a child started from the menu hears it.
bool StartsReadingAloud(const ReadAloudStart& start);

class ReadAloud {
 public:
  // log and dropped may be null: no such log is written; voice may be
  // null: nothing sounds, the log is still written.
  ReadAloud(bool on, std::unique_ptr<SpeechLog> log, std::unique_ptr<Voice> voice,
            std::unique_ptr<SpeechLog> dropped = nullptr);
  ~ReadAloud();
  ReadAloud(const ReadAloud&) = delete;
  ReadAloud& operator=(const ReadAloud&) = delete;

  // While on: the log gets "<clockMs> <shown>" and the voice the words.
  void Say(const Utterance& utterance, std::uint64_t clockMs);
  // The R key: on with the words for on ("reading aloud"), or off after
  // those for off ("quiet"), as the game last set them; either cuts what is
  // sounding.
  void Toggle(std::uint64_t clockMs);
  void SetToggleWords(const ToggleWords& words) { toggleWords_ = words; }
  bool On() const { return on_; }
  // The run has started: the logs are emptied.
  void Start() {
    if (log_) log_->Start();
    if (dropped_) dropped_->Start();
  }
  // The game has ended: nothing more is said but the words sounding.
  void Finish(std::uint64_t clockMs);
  // Whether the voice is still saying something.
  bool Sounding() { return queue_ && queue_->Sounding(); }
  // The player plays by touch: the voice says "tap" for the mouse's buttons.
  void SpeakForTouch(bool touch) { touch_ = touch; }

 private:
  void Speak(const Utterance& utterance, std::uint64_t clockMs);
  void Cut(std::uint64_t clockMs);
  void LogLost(const std::vector<SpeechQueue::Lost>& lost, std::uint64_t clockMs);

  bool on_;
  bool touch_ = false;
  std::unique_ptr<SpeechLog> log_;
  std::unique_ptr<SpeechLog> dropped_;
  std::unique_ptr<Voice> voice_;
  std::optional<SpeechQueue> queue_;
  ToggleWords toggleWords_;
  std::uint64_t lastClockMs_ = 0;
};

}  // namespace platform
