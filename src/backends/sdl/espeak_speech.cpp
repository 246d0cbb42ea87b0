#include "backends/sdl/espeak_speech.h"

#include <array>
#include <chrono>
#include <stdexcept>

#include "backends/sdl/wav_stream.h"

namespace platform::sdl {
namespace {

using std::chrono::milliseconds;

// The game's language codes and espeak-ng's voices for them.
struct VoiceOf {
  std::string_view language, voice;
};
constexpr std::array kVoices = {VoiceOf{"es", "es"}, VoiceOf{"fr", "fr"}, VoiceOf{"de", "de"},
                                VoiceOf{"it", "it"}, VoiceOf{"pt-BR", "pt-br"}};

// espeak-ng's words a minute, down from its 175 for grown-ups: about the
// syllables a second of flite's pace for children. The answers' medians
// come to 113 (Portuguese) to 161 words a minute (French, of short words).
constexpr std::string_view kWordsAMinute = "100";

// The program makes an utterance in a few tens of milliseconds; one that
// is silent this long has hung, and what it said so far is all it says.
constexpr milliseconds kHangs{2000};
// After its output ends it exits at once; it is given this long.
constexpr milliseconds kExits{500};

// Takes the child being read while it is read, for Interrupt to find; a
// child whose words were interrupted while it started, or started as the
// voice closed, is ended at once. Made with the mutex held.
class Reading {
 public:
  Reading(std::mutex& mutex, const ChildProcess*& running, const ChildProcess& child, bool stopped)
      : mutex_(mutex), running_(running) {
    running_ = &child;
    if (stopped) child.Kill();
  }
  ~Reading() {
    const std::lock_guard lock(mutex_);
    running_ = nullptr;
  }
  Reading(const Reading&) = delete;
  Reading& operator=(const Reading&) = delete;

 private:
  std::mutex& mutex_;
  const ChildProcess*& running_;
};

}  // namespace

std::optional<std::string_view> EspeakVoice(std::string_view language) {
  for (const VoiceOf& known : kVoices) {
    if (known.language == language) return known.voice;
  }
  return std::nullopt;
}

std::vector<std::string> EspeakArguments(std::string_view voice, std::string_view words) {
  // -b 1: the words are UTF-8; -z: no pause after the last sentence.
  return {"-v", std::string(voice), "-s", std::string(kWordsAMinute), "-b", "1",
          "-z", "--stdout",         "--", std::string(words)};
}

void EspeakSpeech::Synthesize(std::string_view words, const Sink& onSamples) {
  std::uint64_t call = 0;
  {
    const std::lock_guard lock(mutex_);
    call = ++calls_;
  }
  ChildProcess child(program_, EspeakArguments(voice_, words));
  WavStream wav(SampleRate());
  bool wanted = true;
  bool ended = false;
  {
    std::unique_lock lock(mutex_);
    const Reading reading(mutex_, running_, child, closed_ || interrupted_ == call);
    lock.unlock();
    std::array<std::byte, 4096> bytes{};
    while (wanted) {
      const std::optional<std::size_t> got = child.Read(bytes, kHangs);
      if (!got || *got == 0) {
        ended = got.has_value();
        break;
      }
      wanted = wav.Take(std::span(bytes.data(), *got), onSamples);
    }
  }
  if (!wanted || !ended) return;  // killed on the way out
  const std::optional<int> code = child.Finish(kExits);
  if (code && *code != 0 && !wav.Begun()) {
    throw std::runtime_error(program_.string() + " -v " + voice_ + " failed with exit code " +
                             std::to_string(*code));
  }
}

void EspeakSpeech::Interrupt() {
  const std::lock_guard lock(mutex_);
  interrupted_ = calls_;
  if (running_ != nullptr) running_->Kill();
}

void EspeakSpeech::Close() {
  const std::lock_guard lock(mutex_);
  closed_ = true;
  if (running_ != nullptr) running_->Kill();
}

}  // namespace platform::sdl
