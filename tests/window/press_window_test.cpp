// Presses in the real window, each sent through XTest as a quick click: the
// press and its release at once, as a touchpad's tap, a touch screen or
// xdotool's click sends them. A game is played by such clicks against the
// same commands played headless: each click goes once the window has said
// (in its speech log) all that the headless game said before that click.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "backends/common/replay_file.h"
#include "fixture_display.h"
#include "game_process.h"
#include "speech_lines.h"
#include "x_client.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using window::SpokenLine;

constexpr auto kSayTimeout = 20s;  // the longest animation is some 5 s; the machine may be busy

struct Press {
  std::uint64_t ms = 0;
  int x = 0, y = 0;
  std::uint16_t buttons = 0;
};

// Every press of a replay: where and which buttons, at what game time.
std::vector<Press> PressesOf(const platform::ReplayEvents& events) {
  std::vector<Press> presses;
  std::uint16_t held = 0;
  for (const platform::ReplayEvent& e : events) {
    if (e.state.buttons != 0 && held == 0) {
      presses.push_back({e.ms, e.state.x, e.state.y, e.state.buttons});
    }
    held = e.state.buttons;
  }
  return presses;
}

// How many lines the headless game had said before this time.
std::size_t SaidBefore(const std::vector<SpokenLine>& said, std::uint64_t ms) {
  std::size_t n = 0;
  while (n < said.size() && said[n].ms < ms) ++n;
  return n;
}

std::vector<std::string> TextsOf(const std::vector<SpokenLine>& lines, std::size_t count) {
  std::vector<std::string> texts;
  for (std::size_t i = 0; i < count && i < lines.size(); ++i) texts.push_back(lines[i].text);
  return texts;
}

class PressWindow : public window::FixtureDisplay<> {
 protected:
  void SetUp() override {
    FixtureDisplay::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // What the game says, played headless from the replay.
    const fs::path headless = Dir() / "headless.log";
    {
      window::GameProcess game(Args(headless, true), Display(), (Dir() / "headless.txt").string(),
                               Environment());
      ASSERT_EQ(game.WaitUntil(Clock::now() + 60s), 0);
    }
    said_ = window::SpokenLines(headless);
    presses_ = PressesOf(platform::LoadReplayFile(GLOAM_PLAYTHROUGH_REPLAY));
    ASSERT_GT(presses_.size(), 40u);
    // The same game in the window, played by hand.
    game_.emplace(Args(Log(), false), Display(), (Dir() / "window.txt").string(),
                  NoSoundEnvironment());
    const auto shown = X().FindGameWindow(game_->Pid(), 20s);
    ASSERT_TRUE(shown) << "no window appeared";
    window_ = *shown;
    const auto [px, py] = X().GameToWindow(window_, 160, 100);
    if (!X().MoveTo(window_, px, py)) GTEST_SKIP() << "no XTest to press with";
  }

  void TearDown() override {
    if (game_) X().AskToClose(window_);
  }

  fs::path Log() const { return Dir() / "window.log"; }

  std::vector<std::string> Args(const fs::path& log, bool headless) const {
    std::vector<std::string> args = {GLOAMBEAST_BINARY, "--data",       Data(),
                                     "--read-aloud",    "--speech-log", log.string()};
    if (headless) {
      args.insert(args.end(), {"--replay", GLOAM_PLAYTHROUGH_REPLAY, "--headless"});
    }
    return args;
  }

  // Until the window has said this many lines; false if it never does.
  bool WaitUntilSaid(std::size_t lines, Clock::duration timeout = kSayTimeout) {
    const auto deadline = Clock::now() + timeout;
    while (window::SpokenLines(Log()).size() < lines) {
      if (Clock::now() > deadline) return false;
      std::this_thread::sleep_for(10ms);
    }
    // The game goes on from saying it to asking for the next press.
    std::this_thread::sleep_for(100ms);
    return true;
  }

  void QuickClick(int gameX, int gameY, std::uint16_t buttons = 1) {
    const auto [wx, wy] = X().GameToWindow(window_, gameX, gameY);
    X().MoveTo(window_, wx, wy);
    const int button = buttons == 2 ? 3 : buttons == 4 ? 2 : 1;  // X numbers the right 3
    X().Button(button, true);
    X().Button(button, false);
  }

  // Plays the replay's presses [0, end) by quick clicks, each once the
  // window has said what the headless game had said by then.
  void PlayPresses(std::size_t end) {
    for (std::size_t i = 0; i < end; ++i) {
      const Press& p = presses_[i];
      const std::size_t due = SaidBefore(said_, p.ms);
      ASSERT_TRUE(WaitUntilSaid(due))
          << "before press " << i << " the window said " << window::SpokenLines(Log()).size()
          << " of " << due << " lines; the last: " << said_[due - 1].text;
      QuickClick(p.x, p.y, p.buttons);
    }
  }

  std::vector<SpokenLine> said_;
  std::vector<Press> presses_;
  std::optional<window::GameProcess> game_;
  window::WindowId window_ = 0;
};

TEST_F(PressWindow, AWholeGameByQuickClicksSeesEveryClickAndTheEndWaitsForANewOne) {
  PlayPresses(presses_.size() - 1);  // all but the press that ends the game
  if (HasFatalFailure()) return;
  ASSERT_TRUE(WaitUntilSaid(said_.size(), 60s));  // the winning sequence lasts some 28 s
  EXPECT_EQ(window::Texts(Log()), TextsOf(said_, said_.size()));
  EXPECT_EQ(said_.back().text, "PRESS MOUSE BOTTON TO END");
  // The click that caught the GLOAMBEAST does not end the game.
  std::this_thread::sleep_for(1500ms);
  EXPECT_FALSE(game_->WaitUntil(Clock::now())) << "the game ended without a new press";
  QuickClick(160, 100);
  EXPECT_EQ(game_->WaitUntil(Clock::now() + 10s), 0);
  game_.reset();
}

TEST_F(PressWindow, AClickDuringASlideIsDroppedAndTheAnswerShows) {
  const std::string answer = "NOW YOU HAVE THE KEY";
  std::size_t line = 0;
  while (line < said_.size() && said_[line].text != answer) ++line;
  ASSERT_LT(line, said_.size());
  // The press that takes the key: the last one before its answer.
  std::size_t take = 0;
  while (take + 1 < presses_.size() && presses_[take + 1].ms < said_[line].ms) ++take;
  PlayPresses(take + 1);
  if (HasFatalFailure()) return;
  // The key slides for 1.8 s; meanwhile Operate and then the way back.
  std::this_thread::sleep_for(400ms);
  QuickClick(285, 105);
  std::this_thread::sleep_for(150ms);
  QuickClick(165, 70);
  ASSERT_TRUE(WaitUntilSaid(line + 1));
  std::this_thread::sleep_for(1000ms);
  EXPECT_EQ(window::Texts(Log()), TextsOf(said_, line + 1));
}

}  // namespace
