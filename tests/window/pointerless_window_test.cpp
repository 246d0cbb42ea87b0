// Play without a pointer in the real window: whole games by keys alone and by
// one switch, sent as X key events, each step waiting for the highlight to
// stand where the player looks for it. The recording of each replays
// headless to the same screenshots, which are also those of the same game
// played with the mouse: the highlight is never in the game's pictures.
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "all_targets.h"
#include "game_process.h"
#include "test_display.h"
#include "x_client.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using platform::Target;

using Areas = gloamtest::AllTargets;

const std::map<std::string, int> kVerbIndex = {{"Operate", 0}, {"Take", 1}, {"Use", 2}};
const std::map<std::string, int> kObjectIndex = {{"Hotspot1", 0}, {"Hotspot2", 1},  {"Hotspot3", 2},
                                                 {"Hotspot4", 3}, {"ClockItem", 4}, {"KeyItem", 5},
                                                 {"RopeItem", 6}, {"CoinItem", 7}};

// The verb commands of a replay list and the lists it includes, in order;
// its clicks, presses and waits are the mouse's and are left out.
void ReadCommands(const fs::path& list, std::vector<std::vector<std::string>>& commands) {
  std::ifstream in(list);
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line.substr(0, line.find('#')));
    std::vector<std::string> command;
    for (std::string word; words >> word;) command.push_back(word);
    if (command.empty()) continue;
    if (command[0] == "include") {
      ReadCommands(list.parent_path() / command[1], commands);
    } else if (kVerbIndex.contains(command[0])) {
      commands.push_back(command);
    }
  }
}

std::vector<std::vector<std::string>> Commands(const std::string& name) {
  std::vector<std::vector<std::string>> commands;
  ReadCommands(fs::path(GLOAM_REPLAY_LISTS) / (name + ".list"), commands);
  return commands;
}

std::vector<std::string> Files(const fs::path& dir) {
  std::vector<std::string> contents;
  std::vector<fs::path> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path());
  std::sort(names.begin(), names.end());
  for (const fs::path& name : names) {
    std::ifstream in(name, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    contents.push_back(bytes.str());
  }
  return contents;
}

// The player at the keyboard or the switch, looking at the window.
class Player {
 public:
  Player(window::XClient& x, window::WindowId window, fs::path recording)
      : x_(x), window_(window), recording_(std::move(recording)) {}

  // From now on the player's keys are the buttons of the virtual pad that
  // reads the file: the D-pad for the arrows, A for Return, B for BackSpace.
  void TakePad(fs::path pad) { pad_ = std::move(pad); }

  // Whether the highlight frames the area: lamp yellow on its edge and black
  // just inside it, on both sides (where the arrow never is).
  bool Framed(const Target& t) {
    const int y = (t.y1 + t.y2) / 2;
    return Yellow(t.x1, y) && Yellow(t.x2, y) && Black(t.x1 + 2, y) && Black(t.x2 - 2, y);
  }
  ::testing::AssertionResult WaitFor(const Target& t, bool framed, Clock::duration longest = 20s) {
    for (const auto end = Clock::now() + longest; Clock::now() < end;) {
      if (Framed(t) == framed) return ::testing::AssertionSuccess();
      std::this_thread::sleep_for(1ms);
    }
    return ::testing::AssertionFailure()
           << "the highlight did not " << (framed ? "come to" : "leave") << " (" << t.x1 << ","
           << t.y1 << ")-(" << t.x2 << "," << t.y2 << ")";
  }
  // Waits until the highlight comes onto the area afresh (a scan that is
  // there already may be about to step on).
  ::testing::AssertionResult WaitForArrival(const Target& t) {
    if (Framed(t)) {
      if (auto left = WaitFor(t, false); !left) return left;
    }
    return WaitFor(t, true, 60s);
  }
  void Key(const std::string& keysym) {
    if (pad_.empty()) {
      ASSERT_TRUE(x_.Key(keysym));
      return;
    }
    const std::map<std::string, int> buttons = {
        {"Down", SDL_CONTROLLER_BUTTON_DPAD_DOWN},   {"Up", SDL_CONTROLLER_BUTTON_DPAD_UP},
        {"Right", SDL_CONTROLLER_BUTTON_DPAD_RIGHT}, {"Left", SDL_CONTROLLER_BUTTON_DPAD_LEFT},
        {"Return", SDL_CONTROLLER_BUTTON_A},         {"BackSpace", SDL_CONTROLLER_BUTTON_B}};
    ASSERT_TRUE(buttons.contains(keysym)) << keysym;
    for (const int pressed : {1, 0}) {
      std::ofstream(pad_, std::ios::app) << buttons.at(keysym) << ' ' << pressed << '\n';
      // Held for longer than the game may go without looking, under load.
      std::this_thread::sleep_for(150ms);
    }
  }
  // The presses the game has answered so far, as its recording holds them.
  int Presses() const {
    std::ifstream in(recording_);
    int presses = 0;
    bool down = false;
    for (std::string line; std::getline(in, line);) {
      std::istringstream fields(line);
      long ms = 0, x = 0, y = 0, buttons = 0;
      if (!(fields >> ms >> x >> y >> buttons)) continue;
      if (buttons != 0 && !down) ++presses;
      down = buttons != 0;
    }
    return presses;
  }
  // The press anywhere of the title, the play screen and the endings: the
  // highlight frames the whole picture before and after it, so the game's
  // recording tells when it was taken.
  void ChooseAnywhere(const Target& anywhere, const std::string& keysym = "Return") {
    const int before = Presses();
    ASSERT_TRUE(WaitFor(anywhere, true));
    Key(keysym);
    for (const auto end = Clock::now() + 20s; Presses() == before;
         std::this_thread::sleep_for(1ms)) {
      ASSERT_LT(Clock::now(), end) << "the press anywhere was not taken";
    }
  }
  // The key while the highlight frames the area, then until it has left it.
  void ChooseAt(const Target& t, const std::string& keysym = "Return") {
    ASSERT_TRUE(WaitFor(t, true));
    Key(keysym);
    ASSERT_TRUE(WaitFor(t, false));
  }

 private:
  window::Rgb At(int gx, int gy) {
    const auto [wx, wy] = x_.GameToWindow(window_, gx, gy);
    return x_.Pixel(window_, wx, wy);
  }
  bool Yellow(int gx, int gy) {
    const window::Rgb c = At(gx, gy);
    return c.r > 200 && c.g > 160 && c.b < 140;
  }
  bool Black(int gx, int gy) {
    const window::Rgb c = At(gx, gy);
    return c.r < 40 && c.g < 40 && c.b < 40;
  }

  window::XClient& x_;
  window::WindowId window_;
  fs::path recording_;
  fs::path pad_;
};

// Keys alone: Down to the verb or the row, Right from a pocket's row to the
// pocket, Enter.
void PlayByKeys(Player& player, const Areas& areas,
                const std::vector<std::vector<std::string>>& commands) {
  for (const auto& command : commands) {
    if (::testing::Test::HasFatalFailure()) return;
    const int verb = kVerbIndex.at(command[0]);
    ASSERT_TRUE(player.WaitFor(areas.verbs[0], true)) << command[0];
    for (int i = 1; i <= verb; ++i) {
      player.Key("Down");
      ASSERT_TRUE(player.WaitFor(areas.verbs[static_cast<std::size_t>(i)], true));
    }
    player.ChooseAt(areas.verbs[static_cast<std::size_t>(verb)]);
    for (std::size_t k = 1; k < command.size(); ++k) {
      const int object = kObjectIndex.at(command[k]);
      const int row = object % 4;
      ASSERT_TRUE(player.WaitFor(areas.objects[0], true)) << command[k];
      for (int i = 1; i <= row; ++i) {
        player.Key("Down");
        ASSERT_TRUE(player.WaitFor(areas.objects[static_cast<std::size_t>(i)], true));
      }
      if (object >= 4) player.Key("Right");
      player.ChooseAt(areas.objects[static_cast<std::size_t>(object)]);
    }
  }
}

// One switch: Space as the scan comes onto each target wanted.
void PlayBySwitch(Player& player, const Areas& areas,
                  const std::vector<std::vector<std::string>>& commands) {
  const auto choose = [&](const Target& t) {
    ASSERT_TRUE(player.WaitForArrival(t));
    player.Key("space");
    ASSERT_TRUE(player.WaitFor(t, false));
  };
  for (const auto& command : commands) {
    if (::testing::Test::HasFatalFailure()) return;
    choose(areas.verbs[static_cast<std::size_t>(kVerbIndex.at(command[0]))]);
    for (std::size_t k = 1; k < command.size(); ++k) {
      choose(areas.objects[static_cast<std::size_t>(kObjectIndex.at(command[k]))]);
    }
  }
}

class PointerlessWindow : public window::TestDisplay<> {
 protected:
  fs::path Folder(const std::string& name) const {
    fs::create_directories(Dir() / name);
    return Dir() / name;
  }

  // Plays a game in the window with --record and --screenshots; play is
  // handed the player once the title shows. Files() reads the screenshots.
  template <typename Play>
  void PlayInWindow(std::vector<std::string> extra, Play play,
                    window::GameProcess::Environment more = {}) {
    std::vector<std::string> args = {GLOAMBEAST_BINARY,
                                     "--data",
                                     GLOAM_DATA_DIR,
                                     "--scale",
                                     "3",
                                     "--record",
                                     (Dir() / "game.replay").string(),
                                     "--screenshots",
                                     Folder("window").string()};
    args.insert(args.end(), extra.begin(), extra.end());
    window::GameProcess::Environment environment = NoSoundEnvironment();
    environment.insert(environment.end(), more.begin(), more.end());
    window::GameProcess game(args, Display(), (Dir() / "output.txt").string(), environment);
    const std::optional<window::WindowId> shown = X().FindGameWindow(game.Pid(), 20s);
    ASSERT_TRUE(shown) << "no window appeared";
    // The keys go to the window under the pointer; the pointer stays put.
    const auto [px, py] = X().GameToWindow(*shown, 160, 100);
    if (!X().MoveTo(*shown, px, py)) GTEST_SKIP() << "no XTest to press keys with";
    Player player(X(), *shown, Dir() / "game.replay");
    play(player, gloamtest::TargetsAsLaidOut());
    if (HasFatalFailure()) return;
    EXPECT_EQ(game.WaitUntil(Clock::now() + 60s), 0);
  }

  // The recording replayed headless, and the same game played with the
  // mouse, show what the window showed.
  void ExpectScreenshotsOf(const std::string& mouseReplay) {
    const auto headless = [&](const fs::path& replay, const std::string& into) {
      window::GameProcess run({GLOAMBEAST_BINARY, "--data", GLOAM_DATA_DIR, "--headless",
                               "--replay", replay.string(), "--screenshots", Folder(into).string()},
                              Display(), (Dir() / (into + ".txt")).string(), Environment());
      EXPECT_EQ(run.WaitUntil(Clock::now() + 60s), 0) << into;
      return Files(Dir() / into);
    };
    const std::vector<std::string> shown = Files(Dir() / "window");
    EXPECT_GT(shown.size(), 3u);
    EXPECT_TRUE(headless(Dir() / "game.replay", "replayed") == shown)
        << "the recording replays differently";
    EXPECT_TRUE(headless(fs::path(GLOAM_REPLAYS) / (mouseReplay + ".replay"), "mouse") == shown)
        << "the game by mouse shows other pictures";
  }
};

TEST_F(PointerlessWindow, AWinningGameByKeysAloneReplaysToTheSameScreenshots) {
  PlayInWindow({}, [this](Player& player, const Areas& areas) {
    // Tab shows the highlight; then the title's walk right, its walk up and
    // the play screen take a press each.
    player.Key("Tab");
    for (int i = 0; i < 3 && !::testing::Test::HasFatalFailure(); ++i) {
      player.ChooseAnywhere(areas.anywhere);
    }
    PlayByKeys(player, areas, Commands("playthrough"));
    // The ending waits for a press once the child has walked off.
    ASSERT_TRUE(player.WaitFor(areas.anywhere, true, 120s))
        << Files(Dir() / "window").size() << " screenshots by then";
    player.Key("Return");
  });
  if (!HasFatalFailure()) ExpectScreenshotsOf("playthrough");
}

// Operate on the way out, "continue" by the left button, then out again and
// "end" by the right one: the moves of the give-up replay.
void GiveUp(Player& player, const Areas& areas) {
  for (int i = 0; i < 3 && !::testing::Test::HasFatalFailure(); ++i) {
    player.ChooseAnywhere(areas.anywhere);
  }
  PlayByKeys(player, areas, {{"Operate", "Hotspot4"}});
  if (::testing::Test::HasFatalFailure()) return;
  player.ChooseAt(areas.goOn);
  PlayByKeys(player, areas, {{"Operate", "Hotspot3"}, {"Operate", "Hotspot4"}});
  if (::testing::Test::HasFatalFailure()) return;
  ASSERT_TRUE(player.WaitFor(areas.goOn, true));
  player.Key("BackSpace");
  ASSERT_TRUE(player.WaitFor(areas.anywhere, true));
  player.Key("Return");
}

TEST_F(PointerlessWindow, GivingUpByKeysAloneReplaysToTheSameScreenshots) {
  PlayInWindow({}, [](Player& player, const Areas& areas) {
    player.Key("Tab");  // shows the highlight
    GiveUp(player, areas);
  });
  if (!HasFatalFailure()) ExpectScreenshotsOf("give_up");
}

// A controller as SDL gives it, from a virtual joystick plugged into the
// game: its D-pad moves, A chooses and B answers "end".
TEST_F(PointerlessWindow, GivingUpByAGameControllerReplaysToTheSameScreenshots) {
  const fs::path pad = Dir() / "pad";
  std::ofstream{pad};
  window::GameProcess::Environment environment = {{"LD_PRELOAD", GLOAM_VIRTUAL_PAD},
                                                  {"GLOAM_VIRTUAL_PAD", pad.string()}};
  // The pad's library comes before the sanitizers' runtime.
  for (auto& [name, value] : Environment()) {
    if (name == "ASAN_OPTIONS") environment.emplace_back(name, value + ":verify_asan_link_order=0");
  }
  PlayInWindow(
      {},
      [&](Player& player, const Areas& areas) {
        fs::path ready = pad;
        ready += ".ready";
        for (const auto end = Clock::now() + 20s; !fs::exists(ready) || fs::file_size(ready) == 0;
             std::this_thread::sleep_for(5ms)) {
          ASSERT_LT(Clock::now(), end) << "the virtual pad never came";
        }
        std::ifstream in(ready);
        std::string said;
        std::getline(in, said);
        ASSERT_EQ(said, "plugged");
        player.TakePad(pad);
        player.Key("Down");  // shows the highlight
        GiveUp(player, areas);
      },
      environment);
  if (!HasFatalFailure()) ExpectScreenshotsOf("give_up");
}

TEST_F(PointerlessWindow, AWinningGameByOneSwitchAtAShortScan) {
  PlayInWindow({"--switch-scan=0.5"}, [this](Player& player, const Areas& areas) {
    // A scan shows the highlight from the start.
    for (int i = 0; i < 3 && !::testing::Test::HasFatalFailure(); ++i) {
      player.ChooseAnywhere(areas.anywhere, "space");
    }
    PlayBySwitch(player, areas, Commands("playthrough"));
    ASSERT_TRUE(player.WaitFor(areas.anywhere, true, 120s))
        << Files(Dir() / "window").size() << " screenshots by then";
    player.Key("space");
  });
  if (!HasFatalFailure()) ExpectScreenshotsOf("playthrough");
}

}  // namespace
