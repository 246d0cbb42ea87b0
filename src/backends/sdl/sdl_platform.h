#pragma once
// The Platform of a run in a window. Every wait of the game (a mouse query,
// a pause, a click) handles the window's events and shows what the game drew
// since the last wait, at most once per display refresh and game tick.
#include <SDL.h>

#include <memory>
#include <optional>
#include <string>

#include "backends/common/backend_base.h"
#include "backends/common/idle_watch.h"
#include "backends/common/mouse_contract.h"
#include "backends/common/pause_schedule.h"
#include "backends/common/present_pacing.h"
#include "backends/common/press_rule.h"
#include "backends/common/shown_picture.h"
#include "backends/common/touch_buttons.h"
#include "backends/desktop/kept_settings.h"
#include "backends/desktop/screenshots.h"
#include "backends/sdl/click_player.h"
#include "backends/sdl/foreign_close.h"
#include "backends/sdl/game_controllers.h"
#include "backends/sdl/game_window.h"
#include "backends/sdl/pointerless_keys.h"
#include "backends/sdl/sdl_handles.h"
#include "backends/sdl/stop_wake.h"

namespace platform::sdl {

class SdlPlatform final : public BackendBase {
 public:
  // Throws DisplayError when no window opens. kept may be null: a replay
  // keeps no settings. scanStep: one-switch scanning at this step.
  SdlPlatform(const WindowStart& start, std::unique_ptr<KeptSettings> kept, MouseContract mouse,
              std::unique_ptr<ScreenshotWriter> screenshots, std::unique_ptr<ReadAloud> readAloud,
              std::shared_ptr<SoundOut> sound,
              std::optional<SteadyClock::duration> scanStep = std::nullopt);
  ~SdlPlatform() override;
  SdlPlatform(const SdlPlatform&) = delete;
  SdlPlatform& operator=(const SdlPlatform&) = delete;

  void Pause(std::uint16_t ticks) override;
  void Click() override;
  void EnterGraphicsMode() override;
  // The game has ended: the words sounding are heard to their end (the
  // last lines of an ending), the window still alive meanwhile.
  void QuitBegins() override;

 private:
  MouseState Query() override;
  // A query of the kept game being gone on with: played through as fast as
  // headless, the window kept alive and shown now and then.
  MouseState ResumedQuery();
  void CatchUpNowAndThen();
  // The pause of a query that finds nothing to show.
  void IdleWait();
  // Handles every queued event: closing ends the run, the keys of the
  // window (fullscreen, screenshot, reading aloud), and in a live game the
  // pointer moves.
  void PumpEvents();
  // The same without asking the system for new events first; the pointer
  // follows the mouse afterwards.
  void HandleQueuedEvents();
  void HandleEvent(const SDL_Event& event);
  // A press, release or move of the mouse or a finger, for the press rule.
  void HandlePointerEvent(const SDL_Event& event);
  // Waits for an event at most this long (with none, until one comes),
  // handling it.
  void WaitForEvent(std::optional<SteadyClock::duration> longest);
  // The window's own timers: a settings save falling due, the title put back.
  std::optional<SteadyClock::time_point> NextChore() const;
  void DoChoresDue();
  // The player changed the window: its settings follow.
  void KeepFullscreen();
  void KeepWindowSize();
  // Sleeps until the deadline, keeping the window alive meanwhile.
  void SleepUntil(SteadyClock::time_point deadline);
  // Shows a changed picture if a refresh and a tick have passed; true if it did.
  bool PresentIfDue();
  // The window lost what it showed: the whole picture goes out again.
  void ShowAgain();
  // Shows a line in the title bar for a while.
  void SayInTitle(const std::string& line);
  // Play without a pointer: a key, a controller or the switch, and what it
  // does; a scan step falling due.
  void TakeCommand(std::optional<Command> command);
  void Apply(const PointerlessOutcome& outcome);
  // The device's pointer moved or pressed: a choice's place gives way to it.
  void DeviceStirred();

  SdlSession session_;              // first in, last out: video ends after everything else
  StopWake stopWake_;               // a stop signal's event, for waits with no timeout
  ForeignCloseWatch foreignClose_;  // outlives the window, to take its last errors
  GameWindow window_;
  ClickPlayer click_;
  std::unique_ptr<KeptSettings> kept_;
  std::optional<SteadyClock::time_point> titleBack_;          // when the title says its name again
  std::optional<SteadyClock::time_point> fullscreenChanged_;  // by the player, last
  ShownPicture shown_;
  MouseState realMouse_;  // the mouse as last answered
  PressRule presses_;
  TouchButtons fingers_;
  std::uint16_t buttonsHeld_ = 0;  // by the mouse, as of the last event handled
  bool asking_ = false;            // the game waits in a query
  GameControllers controllers_;
  StickSteps stick_;
  bool choiceHolds_ = false;       // the arrow stays at the last choice until the device stirs
  bool highlightStirred_ = false;  // a command or a scan step since the last query
  GamePoint pointer_;              // where the arrow is: the real mouse, the replay's or a choice's
  SteadyClock::time_point start_ = SteadyClock::now();
  SteadyClock::time_point lastCatchUp_{};
  SteadyClock::time_point lastPresent_{};
  PauseSchedule pauses_;
  IdleWatch idle_;  // the queries that do not pause, and the last move, press, pause or showing
};

}  // namespace platform::sdl
