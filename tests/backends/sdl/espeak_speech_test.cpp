// The other languages' voice, the espeak-ng program: with stand-ins for it,
// its WAV is streamed to the sink, a failure or a sound of another kind is
// an error, and a program that hangs is given up, or stopped at once by an
// interrupt, and never left running. With the real program, every text of
// each language sounds for as long as its words.
#include "backends/sdl/espeak_speech.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "backends/common/languages.h"
#include "game/spoken_text.h"
#include "game/translation_table.h"
#include "game/translations.h"
#include "speech_sound.h"
#include "stand_in_program.h"
#include "temp_dir.h"

namespace platform::sdl {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Samples = std::vector<std::int16_t>;
namespace fs = std::filesystem;

// A WAV of espeak-ng's kind, as it writes one to a pipe, and its samples.
const Samples kSamples = {0, 300, -300, 12000, -12000, 7};

fs::path WriteWav(const gloamtest::TempDir& dir) {
  std::vector<std::uint8_t> bytes;
  const auto put = [&](std::uint32_t value, int size) {
    for (int k = 0; k < size; ++k) bytes.push_back(static_cast<std::uint8_t>(value >> (8 * k)));
  };
  const auto tag = [&](std::string_view t) { bytes.insert(bytes.end(), t.begin(), t.end()); };
  tag("RIFF");
  put(0x7ffff024, 4);
  tag("WAVEfmt ");
  put(16, 4);
  put(1, 2);
  put(1, 2);
  put(22050, 4);
  put(44100, 4);
  put(2, 2);
  put(16, 2);
  tag("data");
  put(0x7ffff000, 4);
  for (std::int16_t s : kSamples) put(static_cast<std::uint16_t>(s), 2);
  return dir.Write("sound.wav", bytes);
}

std::vector<std::string> Lines(const fs::path& file) {
  std::vector<std::string> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line, '\0');) lines.push_back(line);
  return lines;
}

TEST(EspeakSpeech, TheProgramGetsTheVoiceAndTheWordsAndItsSoundIsHandedOn) {
  gloamtest::TempDir dir;
  const fs::path wav = WriteWav(dir), args = dir.Path() / "args";
  const auto program = gloamtest::StandInProgram(
      dir.Path(), "espeak-ng",
      "printf '%s\\0' \"$@\" > " + args.string() + "; exec cat " + wav.string());
  EspeakSpeech speech(program, "pt-br");
  EXPECT_EQ(SamplesOf(speech, "-z --help $(id) ação"), kSamples);
  const std::vector<std::string> got = Lines(args);
  ASSERT_GE(got.size(), 4u);
  EXPECT_EQ(got[0], "-v");
  EXPECT_EQ(got[1], "pt-br");
  // The words last, after the end of the options, as one argument.
  EXPECT_EQ(got[got.size() - 2], "--");
  EXPECT_EQ(got.back(), "-z --help $(id) ação");
}

TEST(EspeakSpeech, AFailureOrASoundOfAnotherKindIsAnError) {
  gloamtest::TempDir dir;
  for (const char* body : {"echo 'Error: no such voice' >&2; exit 1",
                           "echo 'Error: The specified espeak-ng voice does not exist.'"}) {
    EspeakSpeech speech(gloamtest::StandInProgram(dir.Path(), "espeak-ng", body), "de");
    EXPECT_THROW(SamplesOf(speech, "hallo"), std::runtime_error) << body;
  }
  EspeakSpeech missing(dir.Path() / "nowhere" / "espeak-ng", "de");
  EXPECT_THROW(SamplesOf(missing, "hallo"), std::runtime_error);
}

TEST(EspeakSpeech, AProgramThatHangsIsGivenUpWithWhatItSaidAndReaped) {
  gloamtest::TempDir dir;
  const fs::path wav = WriteWav(dir), pid = dir.Path() / "pid";
  EspeakSpeech speech(gloamtest::StandInProgram(dir.Path(), "espeak-ng",
                                                "echo $$ > " + pid.string() + "; cat " +
                                                    wav.string() + "; exec /bin/sleep 30"),
                      "de");
  const auto start = Clock::now();
  EXPECT_EQ(SamplesOf(speech, "hallo"), kSamples);
  EXPECT_LT(Clock::now() - start, 10s);
  EXPECT_FALSE(gloamtest::ProcessThere(gloamtest::PidIn(pid)));
}

TEST(EspeakSpeech, AnInterruptStopsTheWordsAtOnce) {
  gloamtest::TempDir dir;
  const fs::path pid = dir.Path() / "pid";
  EspeakSpeech speech(
      gloamtest::StandInProgram(dir.Path(), "espeak-ng",
                                "echo $$ > " + pid.string() + "; exec /bin/sleep 30"),
      "de");
  // Again and again: the first may come before the program has begun.
  std::atomic<bool> done = false;
  std::thread interrupter([&] {
    while (!done) {
      if (gloamtest::PidIn(pid) > 0) speech.Interrupt();
      std::this_thread::sleep_for(5ms);
    }
  });
  const auto start = Clock::now();
  EXPECT_EQ(SamplesOf(speech, "hallo"), Samples{});
  // Well before a hung program is given up.
  EXPECT_LT(Clock::now() - start, 1500ms);
  done = true;
  interrupter.join();
  EXPECT_FALSE(gloamtest::ProcessThere(gloamtest::PidIn(pid)));
}

TEST(EspeakSpeech, OnceClosedItMakesNothingMore) {
  gloamtest::TempDir dir;
  EspeakSpeech speech(gloamtest::StandInProgram(dir.Path(), "espeak-ng", "exec /bin/sleep 30"),
                      "de");
  speech.Close();
  const auto start = Clock::now();
  EXPECT_EQ(SamplesOf(speech, "hallo"), Samples{});
  EXPECT_LT(Clock::now() - start, 1500ms);
}

// Every language but English, which is flite's.
class EspeakLanguage : public testing::TestWithParam<std::string_view> {};

TEST_P(EspeakLanguage, EveryTextOfTheLanguageSoundsForAsLongAsItsWords) {
  const auto program = ProgramOnPath(kEspeakProgram, std::getenv("PATH"));
  if (!program) GTEST_SKIP() << "espeak-ng is not installed (apt-get install espeak-ng)";
  const std::string_view code = GetParam();
  const auto voice = EspeakVoice(code);
  ASSERT_TRUE(voice);
  EspeakSpeech speech(*program, *voice);
  game::SetLanguage(code);
  int texts = 0;
  for (const game::TranslationTable& table : game::TranslationTables()) {
    if (table.code != code) continue;
    for (const game::Translation& entry : table.entries) {
      const auto lines = game::TranslatedLines(entry.context, entry.english);
      const std::string words = game::SpokenText(lines, code);
      if (words.empty()) continue;
      const int syllables = Syllables(words);
      const Sound sound = Measure(SamplesOf(speech, words), speech.SampleRate());
      // At a child's pace a syllable takes a tenth to half a second; a word
      // spelled out letter by letter takes far longer than its syllables.
      EXPECT_GE(sound.seconds, 0.08 * syllables) << words;
      EXPECT_LE(sound.seconds, 0.3 + 0.55 * syllables) << words;
      EXPECT_GT(sound.rms, 800) << words << ": too quiet to be speech";
      ++texts;
    }
  }
  game::SetLanguage("en");
  EXPECT_GT(texts, 90);
}

INSTANTIATE_TEST_SUITE_P(EachLanguage, EspeakLanguage,
                         testing::ValuesIn(kLanguageCodes.begin() + 1, kLanguageCodes.end()),
                         [](const auto& info) {
                           std::string name(info.param);
                           std::erase(name, '-');
                           return name;
                         });

}  // namespace
}  // namespace platform::sdl
