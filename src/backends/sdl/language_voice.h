#pragma once
// Which synthesizer speaks the language of the run.
#include <memory>
#include <string_view>

#include "backends/sdl/speech_engine.h"

namespace platform::sdl {

// English: flite, linked. Another language: espeak-ng's voice for it,
// looked for on PATH now. Nothing, after one line on stderr saying so,
// when the desktop has no voice for it.
std::unique_ptr<SpeechEngine> VoiceForLanguage(std::string_view language);

}  // namespace platform::sdl
