// Closing the game's real window, at any moment of the game, ends the
// program at once with exit code 0: during the title walk, a slide, the
// glimpse, the quit confirmation and the winning sequence; and so does
// destroying it from outside, during an animation and while the game waits.
// "At once" is what the game shows: nothing after the moment of the close,
// and well within the winning sequence's long rest; the 100 ms the game aims
// for is measured on a quiet machine by scripts/measure/close_time.sh, not
// asserted on a busy one. Each case starts its own Xvfb and plays the
// moments replay in the window in real time, then closes the window as a
// window manager does.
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
#include "fixture_display.h"
#include "game_process.h"
#include "text_files.h"
#include "x_client.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// What the end takes on a machine as busy as it gets while the whole suite
// runs beside other builds (seen up to 3.1 s, against some 50 ms when
// quiet), and shorter than what is left of the winning sequence (some
// 18 s), so a close that waits for the animation fails. A close during a
// shorter animation that waited for its end would show its answer.
constexpr auto kExitLimit = 6s;
// Until a game that has not ended counts as never ending.
constexpr auto kHung = 30s;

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

// What the cases here share beside the display and the pictures: the
// game's output and the moments' marks in the replay.
template <typename Base = ::testing::Test>
class WindowCase : public window::FixtureDisplay<Base> {
 protected:
  std::string OutputFile() const { return (this->Dir() / "output.txt").string(); }

  static void Find(const Moment& moment, Mark& mark) {
    mark = FindMark(GLOAM_MOMENTS_REPLAY, moment.name);
    ASSERT_GE(mark.answers, 0) << "no moment " << moment.name << " in the replay";
  }
};

class WindowLife : public WindowCase<::testing::TestWithParam<Moment>> {};
class WindowSignal : public WindowCase<> {};

// Sends the signal and expects the game to end by it within the limit.
void EndsBySignal(window::GameProcess& game, int signal, const std::string& when) {
  ::kill(game.Pid(), signal);
  const auto sent = Clock::now();
  Clock::time_point ended;
  const std::optional<int> code = game.WaitUntil(sent + kHung, &ended);
  ASSERT_TRUE(code) << "the game did not end after the signal" << when;
  EXPECT_EQ(*code, 128 + signal);
  const auto took = std::chrono::duration_cast<std::chrono::microseconds>(ended - sent);
  EXPECT_LE(took, kExitLimit) << "took " << took.count() << " us to end";
  std::cout << "signal " << signal << when << ": ended " << took.count() << " us after it\n";
}

// Whether the game runs SDL's audio thread of an open playback device.
bool SoundThreadRuns(pid_t pid) {
  std::error_code error;
  for (const auto& task : fs::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
    std::ifstream comm(task.path() / "comm");
    std::string name;
    if (std::getline(comm, name) && name.starts_with("SDLAudioP")) return true;
  }
  return false;
}

bool WaitFor(const std::function<bool()>& holds, Clock::duration limit) {
  const auto until = Clock::now() + limit;
  while (!holds()) {
    if (Clock::now() > until) return false;
    std::this_thread::sleep_for(20ms);
  }
  return true;
}

TEST_P(WindowLife, ClosingEndsTheProgramAtOnceWithExitCodeZero) {
  const Moment& moment = GetParam();
  Mark mark;
  Find(moment, mark);
  if (HasFatalFailure()) return;
  window::XClient& x = X();
  const fs::path shots = Dir() / "shots";
  window::GameProcess game({Program(), "--replay", GLOAM_MOMENTS_REPLAY, "--data", Data(),
                            "--screenshots", shots.string()},
                           Display(), OutputFile(), Environment());

  const std::optional<window::WindowId> shown = x.FindGameWindow(game.Pid(), 20s);
  ASSERT_TRUE(shown) << "no window appeared";
  EXPECT_EQ(x.ClassOf(*shown), GLOAM_APP_ID) << "the menu entry would not know its window";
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
    x.Destroy(*shown);
  } else {
    x.AskToClose(*shown);
  }
  const auto asked = Clock::now();
  Clock::time_point ended;
  const std::optional<int> code = game.WaitUntil(asked + kHung, &ended);
  ASSERT_TRUE(code) << "the program did not end after the window was closed";
  EXPECT_EQ(*code, 0) << Output(OutputFile());
  const auto took = std::chrono::duration_cast<std::chrono::microseconds>(ended - asked);
  EXPECT_LE(took, kExitLimit) << "took " << took.count() << " us to end";
  EXPECT_EQ(FilesIn(shots), mark.answers) << "the game went on after the close";
  std::cout << moment.name << (moment.destroy ? "-destroyed" : "") << ": ended " << took.count()
            << " us after the close\n";
}

// SIGINT and SIGTERM end a game in a window as they do without one: by the
// signal, in the middle of the slide's long wait, with the recording whole.
TEST_F(WindowSignal, EndsTheProgramByThatSignalWithTheRecordingWhole) {
  const Moment moment{"slide", 900ms};
  Mark mark;
  Find(moment, mark);
  if (HasFatalFailure()) return;
  const fs::path recording = Dir() / "run.replay";
  for (const int signal : {SIGINT, SIGTERM}) {
    SCOPED_TRACE(signal);
    window::GameProcess game({Program(), "--replay", GLOAM_MOMENTS_REPLAY, "--data", Data(),
                              "--record", recording.string()},
                             Display(), OutputFile(), Environment());
    ASSERT_TRUE(X().FindGameWindow(game.Pid(), 20s)) << "no window appeared";
    const auto due = Clock::now() + std::chrono::milliseconds(mark.ms) + moment.after;
    ASSERT_FALSE(game.WaitUntil(due)) << "the game ended before the moment";
    EndsBySignal(game, signal, "");
    if (HasFatalFailure()) return;
    const std::string text = gloamtest::ReadText(recording);
    EXPECT_TRUE(text.ends_with('\n')) << "a torn last line";
    EXPECT_EQ(platform::ParseReplay(text).errorLine, 0u);
  }
}

// A game waiting for a click sleeps in the window's event wait with no
// timeout at all; the signal still reaches it, as an event of its own.
TEST_F(WindowSignal, EndsAGameAsleepWaitingForAClick) {
  window::XClient& x = X();
  for (const int signal : {SIGINT, SIGTERM}) {
    SCOPED_TRACE(signal);
    window::GameProcess game({Program(), "--data", Data()}, Display(), OutputFile(), Environment());
    const std::optional<window::WindowId> shown = x.FindGameWindow(game.Pid(), 20s);
    ASSERT_TRUE(shown) << "no window appeared";
    // A click hurries the title; the play screen then waits, long enough
    // to have settled into the sleep.
    const auto [cx, cy] = x.GameToWindow(*shown, 160, 100);
    if (!x.MoveTo(*shown, cx, cy)) GTEST_SKIP() << "built without XTest";
    std::this_thread::sleep_for(500ms);
    x.Button(1, true);
    std::this_thread::sleep_for(60ms);
    x.Button(1, false);
    ASSERT_FALSE(game.WaitUntil(Clock::now() + 2s)) << "the game ended by itself";
    EndsBySignal(game, signal, " while asleep");
  }
}

// Once the words have been said and the sound has closed for the quiet, the
// signal still ends the game at once.
TEST_F(WindowSignal, EndsAGameWhoseSoundHasGoneQuiet) {
  window::GameProcess game(
      {Program(), "--data", Data(), "--read-aloud"}, Display(), OutputFile(),
      Environment({{"SDL_AUDIODRIVER", "disk"}, {"SDL_DISKAUDIOFILE", "/dev/null"}}));
  ASSERT_TRUE(X().FindGameWindow(game.Pid(), 20s)) << "no window appeared";
  ASSERT_TRUE(WaitFor([&] { return SoundThreadRuns(game.Pid()); }, 20s))
      << "the title's name was never heard";
  ASSERT_TRUE(WaitFor([&] { return !SoundThreadRuns(game.Pid()); }, 30s))
      << "the sound never closed in the quiet";
  std::this_thread::sleep_for(300ms);
  ASSERT_FALSE(game.WaitUntil(Clock::now())) << "the game ended by itself";
  EndsBySignal(game, SIGTERM, " after the sound closed");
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

// The player's own files: the pictures F12 saves and the settings kept.
class PlayersFiles : public WindowCase<> {};

// F12 saves the picture into the pictures folder's gloambeast/ and the title
// says so for two seconds. A replay keeps no settings: F11 writes none.
TEST_F(PlayersFiles, F12SavesIntoThePicturesFolderAndTheTitleSaysWhere) {
  window::XClient& x = X();
  const fs::path& pictures = Folders().pictures;
  const fs::path& config = Folders().config;
  window::GameProcess game({Program(), "--replay", GLOAM_MOMENTS_REPLAY, "--data", Data()},
                           Display(), OutputFile(), Environment());
  const std::optional<window::WindowId> shown = x.FindGameWindow(game.Pid(), 20s);
  ASSERT_TRUE(shown) << "no window appeared";
  // Keys go to the window under the pointer (there is no window manager).
  if (!x.MoveTo(*shown, 10, 10)) GTEST_SKIP() << "built without XTest";
  std::this_thread::sleep_for(300ms);
  ASSERT_TRUE(x.Key("F11"));
  ASSERT_TRUE(x.Key("F12"));

  // The title changes once the picture is written.
  const auto deadline = Clock::now() + 5s;
  while (x.Title(*shown) == "Gloambeast" && Clock::now() < deadline)
    std::this_thread::sleep_for(10ms);
  const fs::path folder = pictures / "gloambeast";
  ASSERT_EQ(FilesIn(folder), 1) << Output(OutputFile());
  const fs::path picture = fs::directory_iterator(folder)->path();
  EXPECT_TRUE(picture.filename().string().starts_with("gloambeast-")) << picture;
  EXPECT_EQ(picture.extension(), ".png");
  EXPECT_GT(fs::file_size(picture), 100u);
  const std::string title = x.Title(*shown);
  EXPECT_TRUE(title.starts_with("Gloambeast: picture saved as ")) << title;
  EXPECT_NE(title.find(picture.filename().string()), std::string::npos) << title;

  std::this_thread::sleep_for(2500ms);
  EXPECT_EQ(x.Title(*shown), "Gloambeast");
  x.AskToClose(*shown);
  const std::optional<int> code = game.WaitUntil(Clock::now() + 10s);
  ASSERT_TRUE(code);
  EXPECT_EQ(*code, 0) << Output(OutputFile());
  EXPECT_FALSE(fs::exists(config / "gloambeast")) << "a replay wrote settings";
}

// A live game keeps its settings: the size the player leaves the window at
// is the next game's, and fullscreen is written as it is toggled; a
// malformed settings file is skipped with one line.
TEST_F(PlayersFiles, TheWindowSizeSticksAndABadFileIsSkipped) {
  window::XClient& x = X();
  const fs::path settings = Folders().config / "gloambeast" / "settings";
  // A machine with its sound.
  const auto environment = Environment({{"SDL_AUDIODRIVER", "dummy"}});
  const fs::path output = OutputFile();
  // The size the window comes to: the resize is answered a moment later.
  const auto sizeComesTo = [&x](window::WindowId shown, std::pair<int, int> size) {
    const auto deadline = Clock::now() + 3s;
    while (x.Size(shown) != size && Clock::now() < deadline) std::this_thread::sleep_for(10ms);
    return x.Size(shown) == size;
  };
  // One game with the real mouse: `during` plays with its window, then it is closed.
  const auto play = [&](const std::function<void(window::WindowId)>& during) {
    window::GameProcess game({Program(), "--data", Data()}, Display(), output.string(),
                             environment);
    const std::optional<window::WindowId> shown = x.FindGameWindow(game.Pid(), 20s);
    ASSERT_TRUE(shown) << "no window appeared";
    during(*shown);
    x.AskToClose(*shown);
    const std::optional<int> code = game.WaitUntil(Clock::now() + 10s);
    ASSERT_TRUE(code);
    EXPECT_EQ(*code, 0) << Output(output);
  };

  play([&](window::WindowId shown) {
    EXPECT_TRUE(sizeComesTo(shown, {960, 720}));
    x.Resize(shown, 800, 560);
    EXPECT_TRUE(sizeComesTo(shown, {800, 560}));
    std::this_thread::sleep_for(800ms);  // saved once it has held
    EXPECT_EQ(Output(settings).find("fullscreen"), std::string::npos) << Output(settings);
    EXPECT_NE(Output(settings).find("window 800 560\n"), std::string::npos) << Output(settings);
    if (!x.MoveTo(shown, 10, 10)) return;  // built without XTest
    x.Key("F11");
    std::this_thread::sleep_for(800ms);
    EXPECT_NE(Output(settings).find("fullscreen yes\n"), std::string::npos) << Output(settings);
    x.Key("Escape");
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
