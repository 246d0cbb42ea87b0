// Measures the game's real window from outside, on the display in DISPLAY:
//
//   gloam_window_probe startup RUNS -- GAME ARGS...
//       process start to the window, and to the first frame showing
//       anything (the title picture: the screen is black until then)
//   gloam_window_probe idle SECONDS -- GAME ARGS...
//       processor time the game uses while it waits for a command, over
//       SECONDS (three clicks first end the title and the play screen)
//   gloam_window_probe latency PRESSES -- GAME ARGS...
//       from a press on the Operate button (sent through XTest) to the
//       frame in the window showing the button framed
//   gloam_window_probe energy SECONDS -- GAME ARGS...
//       the whole process's processor time, as a task manager counts it:
//       during the title's walk, then SECONDS waiting on the play screen
//       and SECONDS waiting in the start room
//   gloam_window_probe sigterm RUNS -- GAME ARGS...
//       from SIGTERM, sent while the game waits in the start room, to the
//       end of the program
//   gloam_window_probe highlight KEYS -- GAME ARGS...
//       from an arrow key (Down, then Up, in turn) to the frame showing the
//       highlight of play without a pointer on the next verb
//
// The game must be started with the real mouse (no --replay) for idle and
// latency. Times in milliseconds; figures on standard output.
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "all_targets.h"
#include "game_process.h"
#include "temp_dir.h"
#include "x_client.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

[[noreturn]] void Stop(const char* why) {
  std::fprintf(stderr, "gloam_window_probe: %s\n", why);
  std::exit(1);
}

struct Session {
  window::XClient x;
  std::optional<window::GameProcess> game;
  window::WindowId window = 0;
};

std::string DisplayName() {
  const char* display = std::getenv("DISPLAY");
  if (display == nullptr) Stop("DISPLAY is not set");
  return display;
}

void Launch(Session& s, const std::vector<std::string>& game) {
  // The game measured starts from its defaults, whatever the one measuring
  // keeps, and keeps nothing of theirs: it gets player's folders of its own.
  static const gloamtest::TempDir folders;
  s.game.emplace(game, DisplayName(), "/dev/null",
                 window::GameEnvironment(window::PlayerFolders(folders.Path())));
  const auto found = s.x.FindGameWindow(s.game->Pid(), 20s);
  if (!found) Stop("no game window appeared");
  s.window = *found;
}

void ClickAt(Session& s, int gameX, int gameY) {
  const auto [x, y] = s.x.GameToWindow(s.window, gameX, gameY);
  if (!s.x.MoveTo(s.window, x, y)) Stop("built without XTest: no pointer to move");
  s.x.Button(1, true);
  std::this_thread::sleep_for(60ms);
  s.x.Button(1, false);
}

// Past the title's two walks and the play screen, into the command loop.
void IntoTheStartRoom(Session& s) {
  std::this_thread::sleep_for(1500ms);
  for (int i = 0; i < 3; ++i) {
    ClickAt(s, 160, 100);
    std::this_thread::sleep_for(400ms);
  }
  std::this_thread::sleep_for(1000ms);
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

void Close(Session& s) {
  s.x.AskToClose(s.window);
  if (!s.game->WaitUntil(Clock::now() + 5s)) Stop("the game did not end when closed");
}

int Startup(Session& s, int runs, const std::vector<std::string>& game) {
  std::vector<double> toWindow, toPicture;
  for (int run = 0; run < runs; ++run) {
    Launch(s, game);
    toWindow.push_back(Ms(Clock::now() - s.game->Started()));
    const auto deadline = Clock::now() + 20s;
    while (!s.x.ShowsAnything(s.window))
      if (Clock::now() > deadline) Stop("the window stayed black");
    toPicture.push_back(Ms(Clock::now() - s.game->Started()));
    Close(s);
    s.game.reset();
  }
  std::printf(
      "startup: %d runs; window mapped after %.1f ms, title picture shown after %.1f ms "
      "(medians; fastest %.1f, slowest %.1f)\n",
      runs, Median(toWindow), Median(toPicture),
      *std::min_element(toPicture.begin(), toPicture.end()),
      *std::max_element(toPicture.begin(), toPicture.end()));
  return 0;
}

int Idle(Session& s, double seconds, const std::vector<std::string>& game) {
  Launch(s, game);
  IntoTheStartRoom(s);
  const auto cpuBefore = s.game->CpuTime();
  const auto before = Clock::now();
  std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
  const auto cpu = s.game->CpuTime() - cpuBefore;
  const auto wall = Clock::now() - before;
  std::printf(
      "idle: %.3f s of processor time in %.3f s waiting for a command: %.2f%% of one core\n",
      std::chrono::duration<double>(cpu).count(), std::chrono::duration<double>(wall).count(),
      100.0 * std::chrono::duration<double>(cpu).count() /
          std::chrono::duration<double>(wall).count());
  Close(s);
  return 0;
}

double PercentOfACore(std::chrono::nanoseconds cpu, Clock::duration wall) {
  return 100.0 * std::chrono::duration<double>(cpu).count() /
         std::chrono::duration<double>(wall).count();
}

// The whole process's share of a core over a span, starting now.
double WholeProcessOver(Session& s, Clock::duration span) {
  const auto cpuBefore = s.game->CpuTime();
  const auto before = Clock::now();
  std::this_thread::sleep_for(span);
  return PercentOfACore(s.game->CpuTime() - cpuBefore, Clock::now() - before);
}

int Energy(Session& s, double seconds, const std::vector<std::string>& game) {
  Launch(s, game);
  // The walk across takes about eight seconds; five of them are measured.
  std::this_thread::sleep_for(500ms);
  const double walk = WholeProcessOver(s, 5s);
  ClickAt(s, 160, 100);
  std::this_thread::sleep_for(1000ms);
  const auto span =
      std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
  const double playScreen = WholeProcessOver(s, span);
  ClickAt(s, 160, 100);
  std::this_thread::sleep_for(1000ms);
  const double room = WholeProcessOver(s, span);
  std::printf(
      "energy: whole process, %% of one core: title walk %.2f%% (5 s), waiting on the play "
      "screen %.3f%% and in the start room %.3f%% (%.0f s each)\n",
      walk, playScreen, room, seconds);
  Close(s);
  return 0;
}

int Sigterm(Session& s, int runs, const std::vector<std::string>& game) {
  std::vector<double> times;
  for (int run = 0; run < runs; ++run) {
    Launch(s, game);
    IntoTheStartRoom(s);
    ::kill(s.game->Pid(), SIGTERM);
    const auto sent = Clock::now();
    Clock::time_point ended;
    if (!s.game->WaitUntil(sent + 5s, &ended)) Stop("the game did not end on SIGTERM");
    times.push_back(Ms(ended - sent));
    s.game.reset();
  }
  std::printf("sigterm: %d runs; SIGTERM to exit: median %.1f ms, fastest %.1f, slowest %.1f\n",
              runs, Median(times), *std::min_element(times.begin(), times.end()),
              *std::max_element(times.begin(), times.end()));
  return 0;
}

int Latency(Session& s, int presses, const std::vector<std::string>& game) {
  Launch(s, game);
  IntoTheStartRoom(s);
  // The top edge of the Operate button's frame, (270,90)-(300,90).
  const auto [frameX, frameY] = s.x.GameToWindow(s.window, 285, 90);
  const auto [verbX, verbY] = s.x.GameToWindow(s.window, 285, 105);
  std::vector<double> latencies;
  for (int i = 0; i < presses; ++i) {
    s.x.MoveTo(s.window, verbX, verbY);
    std::this_thread::sleep_for(100ms);
    const window::Rgb unframed = s.x.Pixel(s.window, frameX, frameY);
    s.x.Button(1, true);
    const auto pressed = Clock::now();
    while (s.x.Pixel(s.window, frameX, frameY) == unframed)
      if (Clock::now() - pressed > 2s) Stop("the verb was never framed");
    latencies.push_back(Ms(Clock::now() - pressed));
    std::this_thread::sleep_for(40ms);
    s.x.Button(1, false);
    std::this_thread::sleep_for(100ms);
    ClickAt(s, 165, 50);  // Hotspot3: door 3 is locked, the answer has no animation
    std::this_thread::sleep_for(300ms);
  }
  std::printf(
      "latency: %d presses; press to framed verb in the window: median %.2f ms, "
      "fastest %.2f, slowest %.2f\n",
      presses, Median(latencies), *std::min_element(latencies.begin(), latencies.end()),
      *std::max_element(latencies.begin(), latencies.end()));
  Close(s);
  return 0;
}

int Highlight(Session& s, int keys, const std::vector<std::string>& game) {
  Launch(s, game);
  IntoTheStartRoom(s);
  if (!s.x.Key("Tab")) Stop("built without XTest: no keys to press");  // shows the highlight
  std::this_thread::sleep_for(300ms);
  // The highlight's outer ring on the left edge of Operate's and Take's areas.
  const std::vector<platform::Target> verbs = gloamtest::TargetsAsLaidOut().verbs;
  const auto [operateX, operateY] = s.x.GameToWindow(s.window, verbs[0].x1, verbs[0].CentreY());
  const auto [takeX, takeY] = s.x.GameToWindow(s.window, verbs[1].x1, verbs[1].CentreY());
  const window::Rgb unlit = s.x.Pixel(s.window, takeX, takeY);
  const window::Rgb lit = s.x.Pixel(s.window, operateX, operateY);
  if (lit == unlit) Stop("no highlight on Operate after Tab");
  std::vector<double> latencies;
  for (int i = 0; i < keys; ++i) {
    const bool down = i % 2 == 0;
    const auto [x, y] = down ? std::pair{takeX, takeY} : std::pair{operateX, operateY};
    const auto sent = Clock::now();
    s.x.Key(down ? "Down" : "Up");
    while (s.x.Pixel(s.window, x, y) != lit)
      if (Clock::now() - sent > 2s) Stop("the highlight never moved");
    latencies.push_back(Ms(Clock::now() - sent));
    std::this_thread::sleep_for(150ms);
  }
  std::printf(
      "highlight: %d keys; key to the highlight moved in the window: median %.2f ms, "
      "fastest %.2f, slowest %.2f\n",
      keys, Median(latencies), *std::min_element(latencies.begin(), latencies.end()),
      *std::max_element(latencies.begin(), latencies.end()));
  Close(s);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5 || std::string(argv[3]) != "--")
    Stop(
        "usage: gloam_window_probe startup|idle|latency|energy|sigterm|highlight N -- GAME "
        "ARGS...");
  const std::string mode = argv[1];
  const double amount = std::atof(argv[2]);
  const std::vector<std::string> game(argv + 4, argv + argc);
  std::optional<window::XClient> x = window::XClient::Open(DisplayName());
  if (!x) Stop("cannot connect to the display");
  Session s{std::move(*x), std::nullopt, 0};
  if (mode == "startup") return Startup(s, static_cast<int>(amount), game);
  if (mode == "idle") return Idle(s, amount, game);
  if (mode == "latency") return Latency(s, static_cast<int>(amount), game);
  if (mode == "energy") return Energy(s, amount, game);
  if (mode == "sigterm") return Sigterm(s, static_cast<int>(amount), game);
  if (mode == "highlight") return Highlight(s, static_cast<int>(amount), game);
  Stop("unknown mode");
}
