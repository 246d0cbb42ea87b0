/*
 * Picks the synthesizer for a language code: "en" gets flite, and another code needs both an
 * espeak-ng voice and the program on PATH. If either is missing it warns and returns null, so the
 * result must be checked.
 */
#include "backends/sdl/language_voice.h"

#include <cstdlib>
#include <string>

#include "backends/sdl/child_process.h"
#include "backends/sdl/espeak_speech.h"
#include "backends/sdl/flite_speech.h"
#include "platform/program_exit.h"

namespace platform::sdl {

std::unique_ptr<SpeechEngine> VoiceForLanguage(std::string_view language) {
  if (language == "en") return std::make_unique<FliteSpeech>();
  const std::optional<std::string_view> voice = EspeakVoice(language);
  const auto program = ProgramOnPath(kEspeakProgram, std::getenv("PATH"));
  if (voice && program) return std::make_unique<EspeakSpeech>(*program, *voice);
  Warn("no voice for " + std::string(language) + " (install " + std::string(kEspeakProgram) +
       "); reading aloud is silent");
  return nullptr;
}

}  // namespace platform::sdl
