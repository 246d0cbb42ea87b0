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

#include "fixture_data.h"
#include "game_process.h"
#include "speech_lines.h"
#include "temp_dir.h"
#include "x_client.h"
#include "xvfb_server.h"

namespace {

namespace fs = std::filesystem;
using window::Texts;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

std::string FileText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

int Count(const std::string& text, const std::string& part) {
  int n = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// No sound driver SDL knows: the click and the voice find no device.
window::GameProcess::Environment NoSound() {
  window::GameProcess::Environment environment = window::GameEnvironment();
  environment.emplace_back("SDL_AUDIODRIVER", "none-here");
  return environment;
}

std::vector<std::string> Args(const fs::path& dir, bool headless, const fs::path& log) {
  std::vector<std::string> args = {
      GLOAMBEAST_BINARY,       "--replay",     GLOAM_READ_ALOUD_REPLAY, "--data",
      (dir / "data").string(), "--read-aloud", "--speech-log",          log.string()};
  if (headless) args.push_back("--headless");
  return args;
}

#define START_DISPLAY()                                                        \
  std::string why;                                                             \
  std::optional<window::XvfbServer> server = window::XvfbServer::Start(why);   \
  if (!server) GTEST_SKIP() << "no virtual display: " << why;                  \
  std::optional<window::XClient> x = window::XClient::Open(server->Display()); \
  ASSERT_TRUE(x) << "cannot connect to " << server->Display();                 \
  gloamtest::TempDir dir;                                                      \
  fixture::WriteFixtureData(dir.Path() / "data")

TEST(ReadAloudWindow, SaysWhatTheHeadlessGameSaysAndThatItIsSilent) {
  START_DISPLAY();
  const fs::path headless = dir.Path() / "headless.log", shown = dir.Path() / "window.log";
  {
    window::GameProcess game(Args(dir.Path(), true, headless), server->Display(),
                             (dir.Path() / "headless.txt").string(), window::GameEnvironment());
    EXPECT_EQ(game.WaitUntil(Clock::now() + 30s), 0);
  }
  window::GameProcess game(Args(dir.Path(), false, shown), server->Display(),
                           (dir.Path() / "output.txt").string(), NoSound());
  ASSERT_TRUE(x->FindGameWindow(game.Pid(), 20s)) << "no window appeared";
  EXPECT_EQ(game.WaitUntil(Clock::now() + 60s), 0);
  EXPECT_EQ(FileText(shown), FileText(headless));
  EXPECT_GT(Texts(shown).size(), 8u);
  EXPECT_EQ(Count(FileText(dir.Path() / "output.txt"), "no sound device opens"), 1)
      << FileText(dir.Path() / "output.txt");
}

TEST(ReadAloudWindow, RTurnsItOffAndOnWithAWord) {
  START_DISPLAY();
  const fs::path log = dir.Path() / "window.log";
  window::GameProcess game(Args(dir.Path(), false, log), server->Display(),
                           (dir.Path() / "output.txt").string(), NoSound());
  const std::optional<window::WindowId> shown = x->FindGameWindow(game.Pid(), 20s);
  ASSERT_TRUE(shown) << "no window appeared";
  const auto start = Clock::now();  // the game clock starts with the window
  const auto [px, py] = x->GameToWindow(*shown, 160, 100);
  if (!x->MoveTo(*shown, px, py)) GTEST_SKIP() << "no XTest to press keys with";
  std::this_thread::sleep_until(start + 4700ms);  // after door 2's answer
  ASSERT_TRUE(x->Key("r"));
  std::this_thread::sleep_until(start + 6400ms);  // after door 3's, before the question
  ASSERT_TRUE(x->Key("r"));
  EXPECT_EQ(game.WaitUntil(Clock::now() + 60s), 0);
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
