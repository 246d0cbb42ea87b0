#pragma once
// The Platform of a run in the page. The game's loop blocks as it does on
// the desktop; every wait of it (an idle mouse query, a pause) gives the
// browser its turn, and shows what the game drew since the last one. A
// replay runs as --headless does, or in real time without it, and hands
// its screenshots to the page.
#include <chrono>
#include <memory>

#include "backends/common/backend_base.h"
#include "backends/common/command_line.h"
#include "backends/common/idle_watch.h"
#include "backends/common/mouse_contract.h"
#include "backends/common/pause_schedule.h"
#include "backends/common/press_rule.h"
#include "backends/common/read_aloud.h"
#include "backends/common/rgba_frame.h"
#include "backends/common/screenshot_sink.h"
#include "backends/common/shown_picture.h"
#include "backends/common/touch_buttons.h"
#include "platform/platform.h"

namespace platform::web {

using SteadyClock = std::chrono::steady_clock;

class WebPlatform final : public BackendBase {
 public:
  // fast: no real waiting (a replay run headless). screenshots may be null.
  // scanStep: one-switch scanning at this step.
  WebPlatform(MouseContract mouse, std::unique_ptr<ScreenshotSink> screenshots, bool fast,
              std::unique_ptr<ReadAloud> readAloud,
              std::optional<SteadyClock::duration> scanStep = std::nullopt);

  void Pause(std::uint16_t ticks) override;
  void Click() override;
  void EnterGraphicsMode() override;
  void LeaveGraphicsMode() override;
  // The game has ended: the words sounding are heard to their end, unless
  // the replay runs as fast as it can.
  void QuitBegins() override;

 private:
  MouseState Query() override;
  MouseState LiveQuery();
  // A replay's query, or a kept game's while it is played through.
  MouseState ReplayedQuery();
  // The kept game is played through: the child's pointer takes over where
  // its last event left the arrow.
  void HandOver(const MouseState& last);
  // No real waiting: a headless replay, or a kept game played through.
  bool Fast() const { return fast_ || Mouse().Resuming(); }
  // The pause of a query that finds nothing to show.
  void IdleWait();
  // Takes the page's pointer events, in game pixels, to the press rule;
  // asking: the game waits in a query.
  void TakePointerEvents(bool asking);
  // A command of play without a pointer, and the choice it makes put on the
  // pointer's path; a scan step falling due.
  void TakeCommand(Command command);
  void Apply(const PointerlessOutcome& outcome);
  // The speaker button and the R key, pressed while the page had its turn.
  void TakeReadAloudToggles();
  // The page's one-switch setting, changed while the game runs.
  void TakeScanStepChange();
  void SleepUntil(SteadyClock::time_point deadline);
  // A fast replay still lets the page breathe now and then.
  void YieldNowAndThen();
  void ShowIfChanged();

  bool fast_;
  ShownPicture shown_;
  RgbaFrame canvas_;  // what the canvas holds
  PressRule presses_;
  TouchButtons fingers_;
  MouseState realMouse_;           // the pointer as last answered from the page
  std::uint16_t pageButtons_ = 0;  // the buttons of the page's last pointer event
  GamePoint arrow_;                // where our arrow is: the real pointer, or the replay's
  PauseSchedule pauses_;
  SteadyClock::time_point start_ = SteadyClock::now();
  IdleWatch idle_;  // the queries that do not wait, and the last move, press, pause, frame
  SteadyClock::time_point lastYield_ = SteadyClock::now();
};

// The backend for the page's command line: --replay NAME (the bytes the
// page fetched, NAME in its messages), with --headless to run it as fast as
// the browser goes; --read-aloud, or reading aloud left on by the game
// before; --switch-scan. A game by hand goes on with the game the page kept,
// if any, and is kept in turn, unless --record NAME hands its recording to
// the page, with screenshots for the page.
std::unique_ptr<Platform> MakeWebBackend(const Options& options);

}  // namespace platform::web
