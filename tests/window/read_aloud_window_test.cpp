// Reading aloud in the real window, with no sound device: the speech log is
// the headless one, byte for byte, the game says once that it has no sound, and
// R turns reading aloud off and on with a word each time.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "fixture_display.h"
#include "game_process.h"
#include "speech_lines.h"
#include "x_client.h"

namespace {

namespace fs = std::filesystem;
using window::Texts;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Reads in binary so that two logs can be compared byte for byte. A file that cannot be opened
// gives an empty string, not an error.
std::string FileText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Each search resumes one character after the last match's start, so overlapping matches count
// too: "aa" is found twice in "aaa".
int Count(const std::string& text, const std::string& part) {
  int n = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

class ReadAloudWindow : public window::FixtureDisplay<> {
 protected:
  // Both games get the same replay and data, so their logs can differ only through the window, the
  // environment or the timing. Each needs its own log path, as the two logs are compared
  // afterwards.
  std::vector<std::string> Args(bool headless, const fs::path& log) const {
    std::vector<std::string> args = {GLOAMBEAST_BINARY, "--replay",  GLOAM_READ_ALOUD_REPLAY,
                                     "--data",          Data(),      "--read-aloud",
                                     "--speech-log",    log.string()};
    if (headless) args.push_back("--headless");
    return args;
  }
};

TEST_F(ReadAloudWindow, SaysWhatTheHeadlessGameSaysAndThatItIsSilent) {
  const fs::path headless = Dir() / "headless.log", shown = Dir() / "window.log";
  {
    // The inner scope ends this game's object before the windowed one starts.
    window::GameProcess game(Args(true, headless), Display(), (Dir() / "headless.txt").string(),
                             Environment());
    EXPECT_EQ(game.WaitUntil(Clock::now() + 30s), 0);
  }
  window::GameProcess game(Args(false, shown), Display(), (Dir() / "output.txt").string(),
                           NoSoundEnvironment());
  ASSERT_TRUE(X().FindGameWindow(game.Pid(), 20s)) << "no window appeared";
  EXPECT_EQ(game.WaitUntil(Clock::now() + 60s), 0);
  // Each log line begins with its clock time, so this holds the window to the headless game's
  // milliseconds as well as its words.
  EXPECT_EQ(FileText(shown), FileText(headless));
  // Two missing or empty logs would also compare equal; asking for at least nine lines rules that
  // out.
  EXPECT_GT(Texts(shown).size(), 8u);
  EXPECT_EQ(Count(FileText(Dir() / "output.txt"), "no sound device opens"), 1)
      << FileText(Dir() / "output.txt");
}

TEST_F(ReadAloudWindow, RTurnsItOffAndOnWithAWord) {
  const fs::path log = Dir() / "window.log";
  window::GameProcess game(Args(false, log), Display(), (Dir() / "output.txt").string(),
                           NoSoundEnvironment());
  const std::optional<window::WindowId> shown = X().FindGameWindow(game.Pid(), 20s);
  ASSERT_TRUE(shown) << "no window appeared";
  // Both key presses are timed from this one point, so the time spent moving the pointer or
  // sending the first key does not push the second one later.
  const auto start = Clock::now();  // the game clock starts with the window
  const auto [px, py] = X().GameToWindow(*shown, 160, 100);
  // With no window manager, keys go to the window under the pointer, so it must be inside before R
  // is pressed.
  if (!X().MoveTo(*shown, px, py)) GTEST_SKIP() << "no XTest to press keys with";
  std::this_thread::sleep_until(start + 4700ms);  // after door 2's answer
  ASSERT_TRUE(X().Key("r"));
  std::this_thread::sleep_until(start + 6400ms);  // after door 3's, before the question
  ASSERT_TRUE(X().Key("r"));
  EXPECT_EQ(game.WaitUntil(Clock::now() + 60s), 0);
  // QUIET is followed directly by READING ALOUD: what door 3 answers between the two presses must
  // not reach the log.
  const std::vector<std::string> expected = {
      "GLOAMBEAST",
      "CLICK TO BEGIN PICK A BUTTON ON THE RIGHT, THEN A THING IN THE LIST. WITH THE KEY BUTTON "
      "PICK TWO - WHAT TO USE, THEN WHERE. POCKETS",
      "OPERATE",
      "RED DOOR",
      "SUDDENLY YOU OPEN THE DOOR",
      "QUIET",
      "READING ALOUD",
      "OPERATE",
      "GO TO BED",
      "DO YOU REALLY WANT TO END LEFT BUTTON  - CONTINUE RIGHT BUTTON - END",
      "YOU DECIDE TO SOLVE THE MYSTERY ANOTHER DAY PRESS MOUSE BUTTON TO END"};
  EXPECT_EQ(Texts(log), expected);
}

}  // namespace
