#pragma once
// The desktop's voice for the languages other than English: the espeak-ng
// program (GPL, so run, never linked), one run an utterance, its WAV read
// from its output as it comes. The words go in its argument vector, after
// "--", so no word is ever taken for an option and no shell sees them.
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backends/sdl/child_process.h"
#include "backends/sdl/speech_engine.h"

namespace platform::sdl {

inline constexpr std::string_view kEspeakProgram = "espeak-ng";

// espeak-ng's voice for one of the game's language codes ("pt-BR" ->
// "pt-br"); nothing for English, which is flite's, or an unknown code.
std::optional<std::string_view> EspeakVoice(std::string_view language);

// The program's arguments for the words, in the voice.
std::vector<std::string> EspeakArguments(std::string_view voice, std::string_view words);

class EspeakSpeech final : public SpeechEngine {
 public:
  EspeakSpeech(std::filesystem::path program, std::string_view voice)
      : program_(std::move(program)), voice_(voice) {}

  // espeak-ng's own rate, for every voice it has but mbrola's.
  int SampleRate() const override { return 22050; }
  // Throws std::runtime_error when the program cannot be run, fails
  // without a sound, or writes no WAV of ours.
  void Synthesize(std::string_view words, const Sink& onSamples) override;
  void Interrupt() override;
  void Close() override;

 private:
  std::filesystem::path program_;
  std::string voice_;
  std::mutex mutex_;
  const ChildProcess* running_ = nullptr;  // while its output is read
  // Synthesize's calls so far, and the last an Interrupt was meant for: one
  // that comes while its program is still starting stops it once started.
  std::uint64_t calls_ = 0, interrupted_ = 0;
  bool closed_ = false;
};

}  // namespace platform::sdl
