// Closing the game's real window, at any moment of the game, ends the
// program at once with exit code 0: during the title walk, a slide, the
// glimpse, the quit confirmation and the winning sequence; and so does
// destroying it from outside, during an animation and while the game waits. "At once" here
// means well before the animation under way would have ended; the 100 ms
// the game aims for is measured on a quiet machine by
// scripts/measure/close_time.sh, not asserted on a busy one. Each case
// starts its own Xvfb and plays the moments replay in the window in real
// time, then closes the window as a window manager does.
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>

#include "backends/common/replay_file.h"
#include "fixture_data.h"
#include "game_process.h"
#include "temp_dir.h"
#include "text_files.h"
#include "x_client.h"
#include "xvfb_server.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Shorter than every animation closed in (the slide's 1.8 s at the least), so
// a close that waits for the animation fails; the time itself is measured by
// scripts/measure/close_time.sh, not here, because a busy machine (the rest
// of the suite beside it) stretches it. Under the sanitizers the leak check
// at exit is not the game's time either; and the system's GL and sound
// libraries, which SDL unloads before that check, leave allocations it can no
// longer name. The game's own leaks are checked by the headless tests, which
// load none of them.
constexpr auto kExitLimit = 1500ms;

struct Moment {
  const char* name;
  std::chrono::milliseconds after;  // from the moment's last replay event
  bool destroy = false;             // destroyed from outside rather than closed
};

struct Mark {
  std::uint64_t ms = 0;
  int answers = -1;
};

// The "# moment NAME ANSWERS" line of the replay: the time of the event
// before it and the answers shown by the close.
Mark FindMark(const fs::path& replay, const std::string& name) {
  std::ifstream in(replay);
  std::string line;
  Mark mark;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string first, second, moment;
    if (line.starts_with("# moment ")) {
      words >> first >> second >> moment;
      if (moment == name && (words >> mark.answers)) return mark;
    } else if (!line.empty() && line[0] != '#') {
      words >> mark.ms;
    }
  }
  return {};
}

// The program of this build, or another one named in GLOAMBEAST (to try a
// change of the window code against the same moments).
std::string Program() {
  const char* other = std::getenv("GLOAMBEAST");
  return other != nullptr ? other : GLOAMBEAST_BINARY;
}

std::string Output(const fs::path& file) {
  std::ifstream in(file);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

int FilesIn(const fs::path& dir) {
  std::error_code error;
  int count = 0;
  for (auto it = fs::directory_iterator(dir, error); !error && it != fs::directory_iterator(); ++it)
    ++count;
  return count;
}

void PrintTo(const Moment& moment, std::ostream* os) {
  *os << moment.name << (moment.destroy ? " destroyed" : "");
}

// A virtual display, a client of it, the moment's mark in the replay and
// the test pictures: what every window test starts from.
struct Stage {
  std::optional<window::XvfbServer> server;
  std::optional<window::XClient> x;
  Mark mark;
  gloamtest::TempDir dir;
};

void SetUpStage(const Moment& moment, Stage& stage) {
  std::string why;
  if (auto started = window::XvfbServer::Start(why)) stage.server.emplace(std::move(*started));
  if (!stage.server) GTEST_SKIP() << "no virtual display: " << why;
  if (auto x = window::XClient::Open(stage.server->Display())) stage.x.emplace(std::move(*x));
  ASSERT_TRUE(stage.x) << "cannot connect to " << stage.server->Display();
  stage.mark = FindMark(GLOAM_MOMENTS_REPLAY, moment.name);
  ASSERT_GE(stage.mark.answers, 0) << "no moment " << moment.name << " in the replay";
  fixture::WriteFixtureData(stage.dir.Path() / "data");
}

class WindowLife : public ::testing::TestWithParam<Moment> {};

TEST_P(WindowLife, ClosingEndsTheProgramAtOnceWithExitCodeZero) {
  const Moment& moment = GetParam();
  Stage stage;
  SetUpStage(moment, stage);
  if (IsSkipped() || HasFatalFailure()) return;
  auto& [server, x, mark, dir] = stage;
  const fs::path shots = dir.Path() / "shots";
  window::GameProcess game({Program(), "--replay", GLOAM_MOMENTS_REPLAY, "--data",
                            (dir.Path() / "data").string(), "--screenshots", shots.string()},
                           server->Display(), (dir.Path() / "output.txt").string(),
                           window::GameEnvironment());

  const std::optional<window::WindowId> shown = x->FindGameWindow(game.Pid(), 20s);
  ASSERT_TRUE(shown) << "no window appeared";
  EXPECT_EQ(x->ClassOf(*shown), GLOAM_APP_ID) << "the menu entry would not know its window";
  // The game clock starts with the window; a replay is played in real time.
  const auto due = Clock::now() + std::chrono::milliseconds(mark.ms) + moment.after;
  ASSERT_FALSE(game.WaitUntil(due)) << "the game ended before the moment";
  // A busy machine (the sanitizers, the rest of the suite) can leave the game
  // behind the wall clock: then the moment is when its last answer is shown.
  const auto latest = Clock::now() + 30s;
  while (FilesIn(shots) < mark.answers && Clock::now() < latest) {
    ASSERT_FALSE(game.WaitUntil(Clock::now() + 20ms)) << "the game ended before the moment";
  }

  if (moment.destroy) {
    x->Destroy(*shown);
  } else {
    x->AskToClose(*shown);
  }
  const auto asked = Clock::now();
  Clock::time_point ended;
  const std::optional<int> code = game.WaitUntil(asked + 10s, &ended);
  ASSERT_TRUE(code) << "the program did not end after the window was closed";
  EXPECT_EQ(*code, 0) << Output(dir.Path() / "output.txt");
  const auto took = std::chrono::duration_cast<std::chrono::microseconds>(ended - asked);
  EXPECT_LE(took, kExitLimit) << "took " << took.count() << " us to end";
  EXPECT_EQ(FilesIn(shots), mark.answers) << "the window was not closed at the moment meant";
  std::cout << moment.name << (moment.destroy ? "-destroyed" : "") << ": ended " << took.count()
            << " us after the close\n";
}

// SIGINT and SIGTERM end a game in a window as they do without one: by the
// signal, in the middle of the slide's long wait, with the recording whole.
TEST(WindowSignal, EndsTheProgramByThatSignalWithTheRecordingWhole) {
  const Moment moment{"slide", 900ms};
  Stage stage;
  SetUpStage(moment, stage);
  if (IsSkipped() || HasFatalFailure()) return;
  auto& [server, x, mark, dir] = stage;
  const fs::path recording = dir.Path() / "run.replay";
  for (const int signal : {SIGINT, SIGTERM}) {
    SCOPED_TRACE(signal);
    window::GameProcess game({Program(), "--replay", GLOAM_MOMENTS_REPLAY, "--data",
                              (dir.Path() / "data").string(), "--record", recording.string()},
                             server->Display(), (dir.Path() / "output.txt").string(),
                             window::GameEnvironment());
    ASSERT_TRUE(x->FindGameWindow(game.Pid(), 20s)) << "no window appeared";
    const auto due = Clock::now() + std::chrono::milliseconds(mark.ms) + moment.after;
    ASSERT_FALSE(game.WaitUntil(due)) << "the game ended before the moment";
    ::kill(game.Pid(), signal);
    const auto sent = Clock::now();
    Clock::time_point ended;
    const std::optional<int> code = game.WaitUntil(sent + 10s, &ended);
    ASSERT_TRUE(code) << "the program did not end after the signal";
    EXPECT_EQ(*code, 128 + signal);
    const auto took = std::chrono::duration_cast<std::chrono::microseconds>(ended - sent);
    EXPECT_LE(took, kExitLimit) << "took " << took.count() << " us to end";
    std::cout << "signal " << signal << ": ended " << took.count() << " us after it\n";
    const std::string text = gloamtest::ReadText(recording);
    EXPECT_TRUE(text.ends_with('\n')) << "a torn last line";
    EXPECT_EQ(platform::ParseReplay(text).errorLine, 0u);
  }
}

// A game waiting for a click sleeps in the window's event wait with no
// timeout at all; the signal still reaches it, as an event of its own.
TEST(WindowSignal, EndsAGameAsleepWaitingForAClick) {
  const Moment moment{"title", 0ms};
  Stage stage;
  SetUpStage(moment, stage);
  if (IsSkipped() || HasFatalFailure()) return;
  auto& [server, x, mark, dir] = stage;
  for (const int signal : {SIGINT, SIGTERM}) {
    SCOPED_TRACE(signal);
    window::GameProcess game({Program(), "--data", (dir.Path() / "data").string()},
                             server->Display(), (dir.Path() / "output.txt").string(),
                             window::GameEnvironment());
    const std::optional<window::WindowId> shown = x->FindGameWindow(game.Pid(), 20s);
    ASSERT_TRUE(shown) << "no window appeared";
    // A click hurries the title; the play screen then waits, long enough
    // to have settled into the sleep.
    const auto [cx, cy] = x->GameToWindow(*shown, 160, 100);
    if (!x->MoveTo(*shown, cx, cy)) GTEST_SKIP() << "built without XTest";
    std::this_thread::sleep_for(500ms);
    x->Button(1, true);
    std::this_thread::sleep_for(60ms);
    x->Button(1, false);
    ASSERT_FALSE(game.WaitUntil(Clock::now() + 2s)) << "the game ended by itself";
    ::kill(game.Pid(), signal);
    const auto sent = Clock::now();
    Clock::time_point ended;
    const std::optional<int> code = game.WaitUntil(sent + 10s, &ended);
    ASSERT_TRUE(code) << "the sleeping game did not end after the signal";
    EXPECT_EQ(*code, 128 + signal);
    const auto took = std::chrono::duration_cast<std::chrono::microseconds>(ended - sent);
    EXPECT_LE(took, kExitLimit) << "took " << took.count() << " us to end";
    std::cout << "signal " << signal << " while asleep: ended " << took.count() << " us after it\n";
  }
}

INSTANTIATE_TEST_SUITE_P(Moments, WindowLife,
                         ::testing::Values(Moment{"title", 1500ms}, Moment{"quit", 300ms},
                                           Moment{"slide", 900ms}, Moment{"glimpse", 1000ms},
                                           Moment{"win", 9400ms}, Moment{"quit", 300ms, true},
                                           Moment{"slide", 900ms, true}),
                         [](const auto& info) {
                           return std::string(info.param.name) +
                                  (info.param.destroy ? "_destroyed" : "");
                         });

// A display of its own, a connection to it, and a folder with the pictures
// and room for the player's own files.
class PlayersFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string why;
    std::optional<window::XvfbServer> started = window::XvfbServer::Start(why);
    if (!started) GTEST_SKIP() << "no virtual display: " << why;
    server.emplace(std::move(*started));
    std::optional<window::XClient> connected = window::XClient::Open(server->Display());
    ASSERT_TRUE(connected) << "cannot connect to " << server->Display();
    x.emplace(std::move(*connected));
    fixture::WriteFixtureData(dir.Path() / "data");
  }

  std::optional<window::XvfbServer> server;
  std::optional<window::XClient> x;
  gloamtest::TempDir dir;
};

// F12 saves the picture into the pictures folder's gloambeast/ and the title
// says so for two seconds. A replay keeps no settings: F11 writes none.
TEST_F(PlayersFiles, F12SavesIntoThePicturesFolderAndTheTitleSaysWhere) {
  const fs::path pictures = dir.Path() / "pictures";
  const fs::path config = dir.Path() / "config";
  auto environment = window::GameEnvironment();
  environment.push_back({"XDG_PICTURES_DIR", pictures.string()});
  environment.push_back({"XDG_CONFIG_HOME", config.string()});
  window::GameProcess game(
      {Program(), "--replay", GLOAM_MOMENTS_REPLAY, "--data", (dir.Path() / "data").string()},
      server->Display(), (dir.Path() / "output.txt").string(), environment);
  const std::optional<window::WindowId> shown = x->FindGameWindow(game.Pid(), 20s);
  ASSERT_TRUE(shown) << "no window appeared";
  // Keys go to the window under the pointer (there is no window manager).
  if (!x->MoveTo(*shown, 10, 10)) GTEST_SKIP() << "built without XTest";
  std::this_thread::sleep_for(300ms);
  ASSERT_TRUE(x->Key("F11"));
  ASSERT_TRUE(x->Key("F12"));

  // The title changes once the picture is written.
  const auto deadline = Clock::now() + 5s;
  while (x->Title(*shown) == "Gloambeast" && Clock::now() < deadline)
    std::this_thread::sleep_for(10ms);
  const fs::path folder = pictures / "gloambeast";
  ASSERT_EQ(FilesIn(folder), 1) << Output(dir.Path() / "output.txt");
  const fs::path picture = fs::directory_iterator(folder)->path();
  EXPECT_TRUE(picture.filename().string().starts_with("gloambeast-")) << picture;
  EXPECT_EQ(picture.extension(), ".png");
  EXPECT_GT(fs::file_size(picture), 100u);
  const std::string title = x->Title(*shown);
  EXPECT_TRUE(title.starts_with("Gloambeast: picture saved as ")) << title;
  EXPECT_NE(title.find(picture.filename().string()), std::string::npos) << title;

  std::this_thread::sleep_for(2500ms);
  EXPECT_EQ(x->Title(*shown), "Gloambeast");
  x->AskToClose(*shown);
  const std::optional<int> code = game.WaitUntil(Clock::now() + 10s);
  ASSERT_TRUE(code);
  EXPECT_EQ(*code, 0) << Output(dir.Path() / "output.txt");
  EXPECT_FALSE(fs::exists(config / "gloambeast")) << "a replay wrote settings";
}

// A live game keeps its settings: the size the player leaves the window at
// is the next game's, and fullscreen is written as it is toggled; a
// malformed settings file is skipped with one line.
TEST_F(PlayersFiles, TheWindowSizeSticksAndABadFileIsSkipped) {
  const fs::path config = dir.Path() / "config";
  const fs::path settings = config / "gloambeast" / "settings";
  auto environment = window::GameEnvironment();
  environment.push_back({"XDG_CONFIG_HOME", config.string()});
  environment.push_back({"XDG_STATE_HOME", (dir.Path() / "state").string()});
  environment.push_back({"SDL_AUDIODRIVER", "dummy"});  // a machine with its sound
  const fs::path output = dir.Path() / "output.txt";
  // The size the window comes to: the resize is answered a moment later.
  const auto sizeComesTo = [&](window::WindowId shown, std::pair<int, int> size) {
    const auto deadline = Clock::now() + 3s;
    while (x->Size(shown) != size && Clock::now() < deadline) std::this_thread::sleep_for(10ms);
    return x->Size(shown) == size;
  };
  // One game with the real mouse: `during` plays with its window, then it is closed.
  const auto play = [&](const std::function<void(window::WindowId)>& during) {
    window::GameProcess game({Program(), "--data", (dir.Path() / "data").string()},
                             server->Display(), output.string(), environment);
    const std::optional<window::WindowId> shown = x->FindGameWindow(game.Pid(), 20s);
    ASSERT_TRUE(shown) << "no window appeared";
    during(*shown);
    x->AskToClose(*shown);
    const std::optional<int> code = game.WaitUntil(Clock::now() + 10s);
    ASSERT_TRUE(code);
    EXPECT_EQ(*code, 0) << Output(output);
  };

  play([&](window::WindowId shown) {
    EXPECT_TRUE(sizeComesTo(shown, {960, 720}));
    x->Resize(shown, 800, 560);
    EXPECT_TRUE(sizeComesTo(shown, {800, 560}));
    std::this_thread::sleep_for(800ms);  // saved once it has held
    EXPECT_EQ(Output(settings).find("fullscreen"), std::string::npos) << Output(settings);
    EXPECT_NE(Output(settings).find("window 800 560\n"), std::string::npos) << Output(settings);
    if (!x->MoveTo(shown, 10, 10)) return;  // built without XTest
    x->Key("F11");
    std::this_thread::sleep_for(800ms);
    EXPECT_NE(Output(settings).find("fullscreen yes\n"), std::string::npos) << Output(settings);
    x->Key("Escape");
  });
  EXPECT_NE(Output(settings).find("window 800 560\n"), std::string::npos) << Output(settings);
  EXPECT_EQ(Output(output), "");  // a start with good settings says nothing

  play([&](window::WindowId shown) { EXPECT_TRUE(sizeComesTo(shown, {800, 560})); });

  { std::ofstream(settings) << "window big\n"; }
  play([&](window::WindowId shown) { EXPECT_TRUE(sizeComesTo(shown, {960, 720})); });
  const std::string said = Output(output);
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  EXPECT_NE(said.find("settings"), std::string::npos) << said;
}

}  // namespace
