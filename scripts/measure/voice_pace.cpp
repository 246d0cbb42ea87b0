// The other languages' voice at its pace: every answer of four words or
// more of a language, as the game hands it to espeak-ng, in words a minute
// from its first to its last audible sample; the median and the range.
//   voice_pace LANGUAGE...
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "backends/sdl/child_process.h"
#include "backends/sdl/espeak_speech.h"
#include "game/spoken_text.h"
#include "game/translation_table.h"
#include "game/translations.h"
#include "speech_sound.h"

int main(int argc, char** argv) {
  namespace sdl = platform::sdl;
  const auto program = sdl::ProgramOnPath(sdl::kEspeakProgram, std::getenv("PATH"));
  if (!program) return 69;
  for (int k = 1; k < argc; ++k) {
    const std::string language = argv[k];
    const auto voice = sdl::EspeakVoice(language);
    if (!voice) return 64;
    sdl::EspeakSpeech speech(*program, *voice);
    game::SetLanguage(language);
    std::vector<double> paces;
    for (const game::TranslationTable& table : game::TranslationTables()) {
      if (table.code != language) continue;
      for (const game::Translation& entry : table.entries) {
        const std::string words =
            game::SpokenText(game::TranslatedLines(entry.context, entry.english), language);
        std::istringstream split(words);
        int count = 0;
        for (std::string word; split >> word;) ++count;
        if (count < 4) continue;
        const double seconds =
            sdl::Measure(sdl::SamplesOf(speech, words), speech.SampleRate()).seconds;
        if (seconds > 0) paces.push_back(count / seconds * 60);
      }
    }
    if (paces.empty()) return 65;
    std::sort(paces.begin(), paces.end());
    std::printf("%-5s %3zu answers: median %.0f words a minute (%.0f-%.0f)\n", language.c_str(),
                paces.size(), paces[paces.size() / 2], paces.front(), paces.back());
  }
  return 0;
}
