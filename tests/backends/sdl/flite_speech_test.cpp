// The voice really speaks: every text the game reads aloud, through the real
// synthesizer into memory, gives sound of a length that fits its words,
// neither silence nor a word spelled out letter by letter.
#include "backends/sdl/flite_speech.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "game/spoken_text.h"
#include "game_texts.h"
#include "speech_sound.h"

namespace platform::sdl {
namespace {

Sound Synthesize(FliteSpeech& speech, const std::string& words) {
  return Measure(SamplesOf(speech, words), speech.SampleRate());
}

TEST(FliteSpeech, EveryTextOfTheGameSoundsForAsLongAsItsWords) {
  FliteSpeech speech;
  const auto texts = gloamtest::ReadGameTexts(GLOAM_GAME_TEXTS);
  ASSERT_GT(texts.size(), 90u);
  for (const auto& text : texts) {
    const std::vector<std::string_view> lines(text.begin(), text.end());
    const std::string words = game::SpokenText(lines);
    const int syllables = Syllables(words);
    const Sound sound = Synthesize(speech, words);
    // Slowed for children, a syllable takes a fifth to half a second; a
    // word spelled out letter by letter takes far longer than its syllables.
    EXPECT_GE(sound.seconds, 0.1 * syllables) << words;
    EXPECT_LE(sound.seconds, 0.3 + 0.55 * syllables) << words;
    EXPECT_GT(sound.rms, 800) << words << ": too quiet to be speech";
  }
}

TEST(FliteSpeech, StopsWhenTheListenerHasHadEnough) {
  FliteSpeech speech;
  int pieces = 0;
  speech.Synthesize("you throw your clock to the bad guy, but he jumps into the mouse hole.",
                    [&](std::span<const std::int16_t>) { return ++pieces < 2; });
  EXPECT_EQ(pieces, 2);
  // and speaks the next words in full after that
  EXPECT_GT(Synthesize(speech, "what a door!").seconds, 0.5);
}

}  // namespace
}  // namespace platform::sdl
