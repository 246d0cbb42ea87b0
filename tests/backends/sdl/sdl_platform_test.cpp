// The backend in a real SDL window, on SDL's offscreen video driver and dummy
// audio driver (set for these tests by CMake), so it runs without a display.
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <stop_token>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "backends/common/mouse_contract.h"
#include "backends/sdl/sdl_backend.h"
#include "exit_code.h"
#include "platform/platform.h"
#include "temp_dir.h"

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

std::unique_ptr<Platform> OpenWindow(std::optional<ReplayInput> replay = std::nullopt,
                                     std::unique_ptr<Recorder> recorder = nullptr) {
  Options options;
  options.window.scale = 1;
  return MakeSdlBackend(options, MouseContract(std::move(replay), std::move(recorder)), nullptr,
                        nullptr, nullptr, [](std::string_view) {});
}

void PushQuit() {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  ASSERT_EQ(SDL_PushEvent(&quit), 1) << SDL_GetError();
}

// Sets environment variables for one scope and puts the old values back.
class ScopedEnvironment {
 public:
  void Set(const char* name, const char* value) {
    const char* old = std::getenv(name);
    saved_.push_back({name, old != nullptr ? std::optional<std::string>{old} : std::nullopt});
    if (value != nullptr) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  ~ScopedEnvironment() {
    for (const auto& [name, value] : saved_) {
      if (value) {
        setenv(name.c_str(), value->c_str(), 1);
      } else {
        unsetenv(name.c_str());
      }
    }
  }

 private:
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST(SdlPlatform, NoDisplayIsOneLineAndExitCodeOne) {
  struct Case {
    const char* what;
    const char* driver;  // SDL_VIDEODRIVER, null: not set
  };
  const Case cases[] = {
      {"a driver that does not exist", "no-such-display"},
      // SDL would fall back to drawing into memory; nobody could see the game.
      {"no display and no driver named", nullptr},
  };
  for (const Case& c : cases) {
    ScopedEnvironment env;
    env.Set("SDL_VIDEODRIVER", c.driver);
    env.Set("DISPLAY", nullptr);
    env.Set("WAYLAND_DISPLAY", nullptr);
    testing::internal::CaptureStderr();
    const std::optional<int> code = gloamtest::ExitCodeOf([] { OpenWindow(); });
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 1) << c.what;
    const auto line = err.find("gloambeast: cannot open a window: ");
    ASSERT_NE(line, std::string::npos) << c.what << ": " << err;
    EXPECT_EQ(err.find('\n', line), err.size() - 1) << c.what << ": " << err;
  }
}

// A settled window sleeps until an event comes; on a slow machine a test's
// queries without input could wait for ever, so events keep coming.
class EventsComing {
 public:
  EventsComing()
      : ticker_([](const std::stop_token& stop) {
          while (!stop.stop_requested()) {
            SDL_Event tick{};
            tick.type = SDL_USEREVENT;
            SDL_PushEvent(&tick);
            std::this_thread::sleep_for(milliseconds{20});
          }
        }) {}

 private:
  std::jthread ticker_;
};

TEST(SdlPlatform, LiveMouseStaysOnTheScreen) {
  auto backend = OpenWindow();
  const EventsComing events;
  backend->EnterGraphicsMode();
  backend->MouseShowCursor();
  backend->Screen().fill(7);
  for (int i = 0; i < 5; ++i) {
    EXPECT_LT(backend->MouseX(), 320);
    EXPECT_LT(backend->MouseY(), 200);
    EXPECT_LT(backend->MouseButtons(), 8);
  }
  for (const auto pixel : backend->Screen()) ASSERT_EQ(pixel, 7) << "the arrow is never drawn in";
}

TEST(SdlPlatform, PauseSleepsItsTicks) {
  auto backend = OpenWindow();
  backend->EnterGraphicsMode();
  const auto start = Clock::now();
  backend->Pause(5);
  const auto took = Clock::now() - start;
  EXPECT_GE(took, milliseconds{100});
  EXPECT_LT(took, milliseconds{1000});
}

TEST(SdlPlatform, ClosingTheWindowEndsTheRunWithCodeZero) {
  auto backend = OpenWindow();
  backend->EnterGraphicsMode();
  PushQuit();
  EXPECT_EQ(gloamtest::ExitCodeOf([&] { backend->MouseButtons(); }), 0)
      << "a query went on after the window closed";
  // Inside a long pause it ends at once, not when the pause is over.
  PushQuit();
  const auto start = Clock::now();
  EXPECT_EQ(gloamtest::ExitCodeOf([&] { backend->Pause(250); }), 0)  // five seconds
      << "the pause went on after the window closed";
  EXPECT_LT(Clock::now() - start, milliseconds{1000});
}

TEST(SdlPlatform, ReplayInTheWindowRunsInRealTime) {
  const auto start = Clock::now();
  auto backend = OpenWindow(ReplayInput({{0, {100, 50, 1}}, {150, {5, 6, 0}}}));
  backend->EnterGraphicsMode();
  EXPECT_EQ(backend->MouseX(), 100);
  EXPECT_EQ(backend->MouseY(), 50);
  EXPECT_EQ(backend->MouseButtons(), 1);
  // Each query is 1 ms of game time; the second state holds from 150 ms on
  // the game clock, which may not run ahead of the wall clock.
  int queries = 3;
  while (backend->MouseX() != 5) ASSERT_LT(++queries, 1000);
  EXPECT_GE(Clock::now() - start, milliseconds{150});
  EXPECT_EQ(backend->MouseButtons(), 0);
}

TEST(SdlPlatform, RecordsTheMouseTheGameSaw) {
  const gloamtest::TempDir dir;
  const auto file = dir.Path() / "record.txt";
  {
    auto backend = OpenWindow(std::nullopt, std::make_unique<Recorder>(file));
    backend->EnterGraphicsMode();
    backend->MouseX();
    backend->Pause(1);
    backend->MouseButtons();
  }
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  std::istringstream line(text.str());
  std::uint64_t ms = 99;
  int x = -1, y = -1, buttons = -1;
  ASSERT_TRUE(line >> ms >> x >> y >> buttons) << text.str();
  EXPECT_EQ(ms, 0u);
  EXPECT_TRUE(x >= 0 && x < 320 && y >= 0 && y < 200 && buttons >= 0 && buttons < 8);
}

void PushFinger(Uint32 type, SDL_FingerID finger, float x = 0.5F, float y = 0.5F) {
  SDL_Event event{};
  event.type = type;
  event.tfinger.touchId = 1;
  event.tfinger.fingerId = finger;
  event.tfinger.x = x;
  event.tfinger.y = y;
  ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

// The buttons the game sees over its queries, as runs: "0 1 0".
class ButtonRuns {
 public:
  explicit ButtonRuns(Platform& backend) : backend_(backend) {}

  // The game asks again and again for this long.
  ButtonRuns& Look(milliseconds over) {
    const auto end = Clock::now() + over;
    while (Clock::now() < end) {
      const int buttons = backend_.MouseButtons();
      if (buttons != last_) runs_ += (runs_.empty() ? "" : " ") + std::to_string(buttons);
      last_ = buttons;
    }
    return *this;
  }
  const std::string& Runs() const { return runs_; }

 private:
  Platform& backend_;
  std::string runs_;
  int last_ = -1;
};

TEST(SdlPlatform, FingersReachTheGameAsButtons) {
  using Fingers = std::vector<std::pair<Uint32, SDL_FingerID>>;
  struct Case {
    const char* what;
    Fingers before;     // events before the game looks
    milliseconds held;  // then the game looks this long
    Fingers after;      // and these, before it looks once more
    const char* seen;
  };
  const Case cases[] = {
      {"a tap", {{SDL_FINGERDOWN, 1}, {SDL_FINGERUP, 1}}, milliseconds{50}, {}, "1 0"},
      {"a finger held still",
       {{SDL_FINGERDOWN, 1}},
       milliseconds{800},
       {{SDL_FINGERUP, 1}},
       "0 2 0"},
      {"two fingers",
       {{SDL_FINGERDOWN, 1}, {SDL_FINGERDOWN, 2}},
       milliseconds{50},
       {{SDL_FINGERUP, 1}, {SDL_FINGERUP, 2}},
       "2 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto backend = OpenWindow();
    backend->EnterGraphicsMode();
    backend->MouseButtons();  // the game has asked
    ButtonRuns watch(*backend);
    for (const auto& [type, finger] : c.before) PushFinger(type, finger);
    watch.Look(c.held);
    for (const auto& [type, finger] : c.after) PushFinger(type, finger);
    EXPECT_EQ(watch.Look(milliseconds{50}).Runs(), c.seen);
  }
}

TEST(SdlPlatform, AFingersOwnMouseEventsAreNotASecondPress) {
  auto backend = OpenWindow();
  backend->EnterGraphicsMode();
  backend->MouseButtons();
  SDL_Event press{};
  press.type = SDL_MOUSEBUTTONDOWN;
  press.button.which = SDL_TOUCH_MOUSEID;
  press.button.button = SDL_BUTTON_LEFT;
  press.button.state = SDL_PRESSED;
  ASSERT_EQ(SDL_PushEvent(&press), 1) << SDL_GetError();
  ButtonRuns watch(*backend);
  EXPECT_EQ(watch.Look(milliseconds{50}).Runs(), "0");
  // The same from the mouse itself is a press.
  press.button.which = 0;
  ASSERT_EQ(SDL_PushEvent(&press), 1) << SDL_GetError();
  EXPECT_EQ(watch.Look(milliseconds{50}).Runs(), "0 1");
}

SDL_Event Key(SDL_Keycode key, Uint16 mod = KMOD_NONE) {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.keysym.sym = key;
  event.key.keysym.mod = mod;
  return event;
}

SDL_Event PadButton(Uint8 button) {
  SDL_Event event{};
  event.type = SDL_CONTROLLERBUTTONDOWN;
  event.cbutton.button = button;
  return event;
}

SDL_Event MousePress() {
  SDL_Event event{};
  event.type = SDL_MOUSEBUTTONDOWN;
  event.button.button = SDL_BUTTON_LEFT;
  return event;
}

// Two targets side by side and a third below, the last taking the right
// button; each case ends in a press at one centre.
TEST(SdlPlatform, KeysControllersAndTheSwitchChooseAsAPressAndAReleaseAtTheCentre) {
  const std::vector<Target> targets = {
      {10, 10, 30, 30, 1, {}}, {100, 10, 140, 30, 1, {}}, {100, 100, 140, 120, 2, {}}};
  struct Case {
    const char* what;
    std::optional<int> scanMs;
    std::vector<SDL_Event> events;
    MouseState press;
  };
  const Case cases[] = {
      {"Enter, once the highlight shows",
       std::nullopt,
       {Key(SDLK_TAB), Key(SDLK_RETURN)},
       {20, 20, 1}},
      {"Tab and Space",
       std::nullopt,
       {Key(SDLK_DOWN), Key(SDLK_TAB), Key(SDLK_SPACE)},
       {120, 20, 1}},
      {"Shift+Tab goes round backwards",
       std::nullopt,
       {Key(SDLK_TAB), Key(SDLK_TAB, KMOD_LSHIFT), Key(SDLK_RETURN)},
       {120, 110, 2}},
      {"arrows",
       std::nullopt,
       {Key(SDLK_RIGHT), Key(SDLK_RIGHT), Key(SDLK_DOWN), Key(SDLK_KP_ENTER)},
       {120, 110, 2}},
      {"Backspace is the right button where a target takes it",
       std::nullopt,
       {Key(SDLK_BACKSPACE)},
       {120, 110, 2}},
      {"the D-pad and A",
       std::nullopt,
       {PadButton(SDL_CONTROLLER_BUTTON_DPAD_RIGHT), PadButton(SDL_CONTROLLER_BUTTON_DPAD_RIGHT),
        PadButton(SDL_CONTROLLER_BUTTON_A)},
       {120, 20, 1}},
      {"B is the right button", std::nullopt, {PadButton(SDL_CONTROLLER_BUTTON_B)}, {120, 110, 2}},
      {"a press anywhere is the switch", 60000, {MousePress()}, {20, 20, 1}},
      {"any controller button is the switch",
       60000,
       {PadButton(SDL_CONTROLLER_BUTTON_Y)},
       {20, 20, 1}},
  };
  for (const Case& c : cases) {
    Options options;
    options.window.scale = 1;
    options.switchScanMs = c.scanMs;
    auto backend =
        MakeSdlBackend(options, MouseContract(std::nullopt, nullptr), nullptr, nullptr, nullptr);
    backend->EnterGraphicsMode();
    backend->Offer(targets);
    // The game asks just before the keys come, as it does while it waits: a
    // choice long after its last question would be a click it never saw.
    ASSERT_EQ(backend->MouseButtons(), 0);
    for (SDL_Event event : c.events) ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    // The press comes at the first query after the events, at the centre,
    // for enough queries that every test of it sees it; then the release.
    // A lost press fails in seconds: the next scan step is a minute away.
    int pressed = 0;
    MouseState answer;
    const auto deadline = Clock::now() + std::chrono::seconds{10};
    for (int i = 0; i < 100 && Clock::now() < deadline; ++i) {
      const std::uint16_t x = backend->MouseX();
      const std::uint16_t y = backend->MouseY();
      answer = MouseState{x, y, backend->MouseButtons()};
      if (answer.buttons == 0 && pressed > 0) break;
      if (answer.buttons != 0) {
        ++pressed;
        EXPECT_EQ(answer, c.press) << c.what;
      }
    }
    EXPECT_GE(pressed, 3) << c.what << ": the press must last for the game's tests of it";
    EXPECT_EQ(answer, (MouseState{c.press.x, c.press.y, 0})) << c.what << ": released in place";
    // Nothing is offered after a choice: another key chooses nothing.
    SDL_Event again = Key(SDLK_RETURN);
    SDL_PushEvent(&again);
    for (int i = 0; i < 40; ++i) ASSERT_EQ(backend->MouseButtons(), 0) << c.what;
  }
}

TEST(SdlPlatform, ReadingAloudSaysTheNameOfEachTargetTheHighlightComesTo) {
  const gloamtest::TempDir dir;
  const auto log = dir.Path() / "speech.log";
  {
    Options options;
    options.window.scale = 1;
    options.readAloud = true;
    auto backend = MakeSdlBackend(options, MouseContract(std::nullopt, nullptr), nullptr,
                                  OpenSpeechLog(log, {}), nullptr);
    backend->EnterGraphicsMode();
    const std::vector<Target> rows = {{121, 0, 209, 19, 1, {"OLD DOOR", "old door.", {}}},
                                      {121, 20, 209, 39, 1, {}},  // a label slid away
                                      {121, 40, 209, 59, 1, {"BLUE DOOR", "blue door.", {}}}};
    backend->Offer(rows);
    // The first key only shows the highlight; the second moves onto the
    // silent row, the third onto the blue door, the fourth round to the first.
    for (SDL_Keycode key : {SDLK_DOWN, SDLK_DOWN, SDLK_DOWN, SDLK_TAB}) {
      SDL_Event event = Key(key);
      ASSERT_EQ(SDL_PushEvent(&event), 1);
      backend->MouseButtons();
    }
  }
  std::ifstream in(log);
  std::vector<std::string> said;
  for (std::string line; std::getline(in, line);) said.push_back(line.substr(line.find(' ') + 1));
  EXPECT_EQ(said, (std::vector<std::string>{"BLUE DOOR", "OLD DOOR"}));
}

}  // namespace
}  // namespace platform
