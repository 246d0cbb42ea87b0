// --continue in the real window: the game kept in the state folder is played
// through and shows what the headless replay of it shows, screenshot for
// screenshot; closing the window keeps it, an ending removes it, a broken
// one is dropped with one line, and a replay never reads or writes it.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "fixture_display.h"
#include "game_process.h"
#include "text_files.h"
#include "x_client.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// The first lines of a replay file.
std::string FirstLines(const fs::path& file, int count) {
  std::istringstream in(gloamtest::ReadText(file));
  std::string text;
  for (std::string line; count > 0 && std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    text += line.substr(0, line.find('#')) + "\n";
    --count;
  }
  return text;
}

std::vector<fs::path> Pictures(const fs::path& folder) {
  std::vector<fs::path> pictures;
  if (fs::exists(folder)) {
    for (const auto& entry : fs::directory_iterator(folder)) {
      if (entry.path().extension() == ".png") pictures.push_back(entry.path());
    }
  }
  std::sort(pictures.begin(), pictures.end());
  return pictures;
}

class ContinueWindow : public window::FixtureDisplay<> {
 protected:
  void Keep(const std::string& text) {
    fs::create_directories(kept.parent_path());
    gloamtest::WriteText(kept, text);
  }

  std::vector<std::string> Args(std::vector<std::string> more) const {
    std::vector<std::string> args = {GLOAMBEAST_BINARY, "--data", Data()};
    args.insert(args.end(), more.begin(), more.end());
    return args;
  }

  const window::GameProcess::Environment environment = Environment({{"SDL_AUDIODRIVER", "dummy"}});
  const fs::path kept = Folders().state / "gloambeast" / "game.replay";
  const fs::path output = Dir() / "output.txt";
};

TEST_F(ContinueWindow, GoesOnShowingWhatTheHeadlessReplayOfTheKeptGameShows) {
  // Part of a game, and what the game itself records of it: what it keeps.
  const fs::path replay = Dir() / "part.replay", recorded = Dir() / "recorded.replay";
  const fs::path headless = Dir() / "headless";
  gloamtest::WriteText(replay, FirstLines(GLOAM_MOMENTS_REPLAY, 90));
  {
    window::GameProcess run(Args({"--replay", replay.string(), "--headless", "--screenshots",
                                  headless.string(), "--record", recorded.string()}),
                            Display(), output.string(), environment);
    EXPECT_EQ(run.WaitUntil(Clock::now() + 30s), 124) << gloamtest::ReadText(output);
  }
  EXPECT_FALSE(fs::exists(Folders().state)) << "a replay touched the kept game";
  // Every answer but the last picture, taken where the replay ran out.
  std::vector<fs::path> expected = Pictures(headless);
  ASSERT_GT(expected.size(), 3u);
  expected.pop_back();

  const std::string game = gloamtest::ReadText(recorded);
  Keep(game);
  const fs::path shots = Dir() / "window";
  window::GameProcess run(Args({"--continue", "--screenshots", shots.string()}), Display(),
                          output.string(), environment);
  const std::optional<window::WindowId> shown = X().FindGameWindow(run.Pid(), 20s);
  ASSERT_TRUE(shown) << "no window appeared";
  const auto deadline = Clock::now() + 20s;
  while (Pictures(shots).size() < expected.size() && Clock::now() < deadline) {
    std::this_thread::sleep_for(50ms);
  }
  std::this_thread::sleep_for(500ms);
  const std::vector<fs::path> pictures = Pictures(shots);
  ASSERT_EQ(pictures.size(), expected.size()) << "the window did not catch up with the kept game";
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(gloamtest::ReadText(pictures[i]), gloamtest::ReadText(expected[i])) << pictures[i];
  }
  X().AskToClose(*shown);
  EXPECT_EQ(run.WaitUntil(Clock::now() + 10s), 0) << gloamtest::ReadText(output);
  // Closed unfinished: kept again, as it was and with what came after.
  EXPECT_TRUE(gloamtest::ReadText(kept).starts_with(game)) << gloamtest::ReadText(kept);
  EXPECT_EQ(gloamtest::ReadText(output), "");
}

TEST_F(ContinueWindow, AnEndingRemovesTheKeptGameAndABrokenOneIsDropped) {
  Keep(gloamtest::ReadText(GLOAM_READ_ALOUD_REPLAY));
  {
    window::GameProcess run(Args({"--continue"}), Display(), output.string(), environment);
    EXPECT_EQ(run.WaitUntil(Clock::now() + 60s), 0) << gloamtest::ReadText(output);
  }
  EXPECT_FALSE(fs::exists(kept)) << "the ending left the kept game";

  Keep("0 0 0 0\n10 400 0 1\n");
  window::GameProcess run(Args({"--continue"}), Display(), output.string(), environment);
  const std::optional<window::WindowId> shown = X().FindGameWindow(run.Pid(), 20s);
  ASSERT_TRUE(shown) << "no window appeared";
  std::this_thread::sleep_for(1s);
  X().AskToClose(*shown);
  EXPECT_EQ(run.WaitUntil(Clock::now() + 10s), 0);
  const std::string said = gloamtest::ReadText(output);
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  EXPECT_NE(said.find("line 2: x is not 0-319"), std::string::npos) << said;
  // A new game is kept in its place.
  const std::string now = gloamtest::ReadText(kept);
  EXPECT_FALSE(now.empty());
  EXPECT_EQ(now.find("400"), std::string::npos) << now;
}

}  // namespace
