// The window's voice in another language, heard: German played in a real
// window through SDL's disk sound driver sounds for as long as espeak-ng
// makes of the words, and the program gets the German voice and the words
// of the speech log, which is the headless one to the byte. Without the
// program one line says so and the game plays on quiet; a program that
// hangs never outlives the game.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "backends/sdl/child_process.h"
#include "backends/sdl/espeak_speech.h"
#include "fixture_display.h"
#include "game_process.h"
#include "run_program.h"
#include "speech_lines.h"
#include "speech_sound.h"
#include "stand_in_program.h"
#include "text_files.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

std::vector<std::string> FileLines(const fs::path& file) {
  std::vector<std::string> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// What the disk driver plays into a FIFO, the device's 48 kHz mono samples,
// read as they come (a FIFO, since the driver empties a file each time the
// device opens again).
class SoundCapture {
 public:
  static constexpr int kRate = 48000;

  explicit SoundCapture(const fs::path& fifo) {
    ::mkfifo(fifo.c_str(), 0600);
    fd_ = ::open(fifo.c_str(), O_RDWR);  // never at an end while the game reopens it
    reader_ = std::thread([this] { Read(); });
  }
  ~SoundCapture() { Stop(); }
  SoundCapture(const SoundCapture&) = delete;
  SoundCapture& operator=(const SoundCapture&) = delete;

  std::vector<std::int16_t> Stop() {
    if (reader_.joinable()) {
      stop_ = true;
      reader_.join();
      ::close(fd_);
    }
    std::vector<std::int16_t> samples(bytes_.size() / 2);
    std::memcpy(samples.data(), bytes_.data(), samples.size() * 2);
    return samples;
  }

 private:
  void Read() {
    char piece[65536];
    while (!stop_) {
      pollfd ready{fd_, POLLIN, 0};
      if (::poll(&ready, 1, 50) <= 0) continue;
      const ssize_t got = ::read(fd_, piece, sizeof piece);
      if (got > 0) bytes_.insert(bytes_.end(), piece, piece + got);
    }
  }

  int fd_ = -1;
  std::atomic<bool> stop_ = false;
  std::vector<char> bytes_;
  std::thread reader_;
};

// Letters only, in lower case, the marked ones too: the words of a shown
// text and of its spoken form alike.
std::string Letters(std::string_view text) {
  std::string letters;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const auto c = static_cast<unsigned char>(text[at]);
    if (std::isalpha(c)) {
      letters += static_cast<char>(std::tolower(c));
    } else if (c == 0xc3 && at + 1 < text.size()) {
      const auto next = static_cast<unsigned char>(text[++at]);
      letters += static_cast<char>(c);
      letters += static_cast<char>(next >= 0x80 && next <= 0x9e ? next + 0x20 : next);
    }
  }
  return letters;
}

// The German game in a window of its own, the speech log and the drops
// beside the test's other files.
class LanguageVoiceWindow : public window::FixtureDisplay<> {
 protected:
  std::vector<std::string> GermanGame(const char* replay, const fs::path& log) const {
    return {GLOAMBEAST_BINARY,
            "--replay",
            replay,
            "--data",
            Data(),
            "--language",
            "de",
            "--read-aloud",
            "--speech-log",
            log.string(),
            "--speech-drops",
            (Dir() / "drops.log").string()};
  }

  // The speech log of the same game played headless.
  std::string HeadlessLog(const char* replay) const {
    const fs::path log = Dir() / "headless.log";
    std::vector<std::string> args = GermanGame(replay, log);
    args.push_back("--headless");
    const gloamtest::Ending ending = gloamtest::RunProgram(args);
    EXPECT_TRUE(ending.exited && ending.code == 0) << ending.how;
    return gloamtest::ReadText(log);
  }

  // The environment with the test's folder of programs first on PATH, or
  // alone on it, and the sound driver.
  window::GameProcess::Environment With(bool programsAlone,
                                        window::GameProcess::Environment sound) const {
    const char* path = std::getenv("PATH");
    const std::string programs = (Dir() / "bin").string();
    sound.emplace_back("PATH", programsAlone || path == nullptr ? programs : programs + ":" + path);
    return Environment(sound);
  }

  std::string Output() const { return gloamtest::ReadText(Dir() / "output.txt"); }
};

TEST_F(LanguageVoiceWindow, GermanIsHeardAsTheProgramMakesTheWordsOfTheLog) {
  const auto espeak = platform::sdl::ProgramOnPath("espeak-ng", std::getenv("PATH"));
  if (!espeak) GTEST_SKIP() << "espeak-ng is not installed (apt-get install espeak-ng)";
  const fs::path shown = Dir() / "window.log";
  const std::string headless = HeadlessLog(GLOAM_SPOKEN_SLOWLY_REPLAY);
  // The real program, behind a stand-in that writes down what it was given.
  const fs::path given = Dir() / "given";
  gloamtest::StandInProgram(Dir() / "bin", "espeak-ng",
                            "for word; do last=$word; done\n"
                            "printf '%s\\t%s\\n' \"$2\" \"$last\" >> " +
                                given.string() + "\nexec " + espeak->string() + " \"$@\"");
  SoundCapture capture(Dir() / "sound.fifo");
  {
    window::GameProcess game(GermanGame(GLOAM_SPOKEN_SLOWLY_REPLAY, shown), Display(),
                             (Dir() / "output.txt").string(),
                             With(false, {{"SDL_AUDIODRIVER", "disk"},
                                          {"SDL_DISKAUDIOFILE", (Dir() / "sound.fifo").string()}}));
    ASSERT_TRUE(X().FindGameWindow(game.Pid(), 20s)) << "no window appeared";
    ASSERT_EQ(game.WaitUntil(Clock::now() + 120s), 0) << Output();
  }
  const std::vector<std::int16_t> heard = capture.Stop();

  EXPECT_EQ(gloamtest::ReadText(shown), headless);
  EXPECT_EQ(gloamtest::ReadText(Dir() / "drops.log"), "") << "at this pace every word is said";
  const std::vector<std::string> shownTexts = window::Texts(shown);
  const std::vector<std::string> givenLines = FileLines(given);
  ASSERT_EQ(givenLines.size(), shownTexts.size()) << gloamtest::ReadText(given);
  platform::sdl::EspeakSpeech speech(*espeak, "de");
  double made = 0;
  for (std::size_t k = 0; k < givenLines.size(); ++k) {
    const std::size_t tab = givenLines[k].find('\t');
    ASSERT_NE(tab, std::string::npos);
    EXPECT_EQ(givenLines[k].substr(0, tab), "de");
    const std::string words = givenLines[k].substr(tab + 1);
    EXPECT_EQ(Letters(words), Letters(shownTexts[k])) << words;
    made +=
        platform::sdl::VoicedSeconds(platform::sdl::SamplesOf(speech, words), speech.SampleRate());
  }
  // All of it heard, and nothing else: the same voiced time as the
  // program's own sound of the words.
  const double voiced = platform::sdl::VoicedSeconds(heard, SoundCapture::kRate);
  EXPECT_GT(made, 10.0);
  EXPECT_GT(voiced, 0.85 * made) << "heard " << voiced << " s of " << made << " s";
  EXPECT_LT(voiced, 1.15 * made) << "heard " << voiced << " s of " << made << " s";
}

TEST_F(LanguageVoiceWindow, WithoutTheProgramOneLineSaysSoAndTheGamePlaysOnQuiet) {
  const fs::path shown = Dir() / "window.log";
  const std::string headless = HeadlessLog(GLOAM_READ_ALOUD_REPLAY);
  fs::create_directories(Dir() / "bin");
  window::GameProcess game(GermanGame(GLOAM_READ_ALOUD_REPLAY, shown), Display(),
                           (Dir() / "output.txt").string(),
                           With(true, {{"SDL_AUDIODRIVER", "dummy"}}));
  ASSERT_TRUE(X().FindGameWindow(game.Pid(), 20s)) << "no window appeared";
  EXPECT_EQ(game.WaitUntil(Clock::now() + 60s), 0);
  EXPECT_EQ(gloamtest::ReadText(shown), headless);
  const std::string output = Output();
  const std::string line =
      "gloambeast: no voice for de (install espeak-ng); reading aloud is silent\n";
  EXPECT_NE(output.find(line), std::string::npos) << output;
  EXPECT_EQ(output.find(line), output.rfind(line)) << "said more than once: " << output;
}

TEST_F(LanguageVoiceWindow, AProgramThatHangsNeverOutlivesTheGame) {
  const fs::path pids = Dir() / "pids";
  gloamtest::StandInProgram(Dir() / "bin", "espeak-ng",
                            "echo $$ >> " + pids.string() + "; exec /bin/sleep 60");
  const fs::path shown = Dir() / "window.log";
  window::GameProcess game(GermanGame(GLOAM_READ_ALOUD_REPLAY, shown), Display(),
                           (Dir() / "output.txt").string(),
                           With(false, {{"SDL_AUDIODRIVER", "dummy"}}));
  ASSERT_TRUE(X().FindGameWindow(game.Pid(), 20s)) << "no window appeared";
  // The replay's own length, and the end's wait for the voice at most.
  EXPECT_EQ(game.WaitUntil(Clock::now() + 60s), 0) << Output();
  const std::vector<std::string> ran = FileLines(pids);
  EXPECT_FALSE(ran.empty()) << "the stand-in never ran";
  for (const std::string& pid : ran) {
    EXPECT_FALSE(gloamtest::ProcessThere(std::stoi(pid))) << "voice program " << pid << " lives on";
  }
  EXPECT_EQ(gloamtest::ReadText(shown), HeadlessLog(GLOAM_READ_ALOUD_REPLAY));
}

}  // namespace
