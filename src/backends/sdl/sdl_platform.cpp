#include "backends/sdl/sdl_platform.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <limits>
#include <string>
#include <thread>
#include <utility>

#include "backends/desktop/saved_picture.h"
#include "backends/sdl/button_mask.h"
#include "platform/program_exit.h"
#include "platform/stop_signals.h"

namespace platform::sdl {
namespace {

using std::chrono::milliseconds;

// A waiting game polls without pausing. Each idle query gives the processor
// back for a millisecond; once nothing has moved, paused or been drawn for a
// while, it sleeps in SDL's event wait until the next event of the window or
// the mouse, a stop signal's (StopWake) or the window's next chore. A live
// game's clock only counts queries, so the long sleep costs it nothing.
constexpr milliseconds kIdleWait{1};

// How often the end of a game looks whether the voice is done.
constexpr milliseconds kSpeechEndPoll{20};

// How long a kept game is played through before the window has a turn.
constexpr milliseconds kCatchUpSlice{50};
// How long the title says where F12's picture went.
constexpr std::chrono::seconds kTitleLineShown{2};
// How long the window's own size changes go on after fullscreen is toggled.
constexpr milliseconds kFullscreenSettles{1000};

bool IsFullscreenKey(const SDL_Keysym& key) {
  if (key.sym == SDLK_F11) return true;
  const bool enter = key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER;
  return enter && (key.mod & KMOD_ALT) != 0;
}

}  // namespace

SdlPlatform::SdlPlatform(const WindowStart& start, std::unique_ptr<KeptSettings> kept,
                         MouseContract mouse, std::unique_ptr<ScreenshotWriter> screenshots,
                         std::unique_ptr<ReadAloud> readAloud, std::shared_ptr<SoundOut> sound,
                         std::optional<SteadyClock::duration> scanStep)
    : BackendBase(std::move(mouse), std::move(screenshots), std::move(readAloud), scanStep),
      window_(start),
      click_(std::move(sound)),
      kept_(std::move(kept)) {
  foreignClose_.Watch(window_.Handle());
}

SdlPlatform::~SdlPlatform() {
  // The voice goes first, fading out what it still says through the sound
  // the click shares.
  StopReadingAloud();
  if (foreignClose_.WindowGone()) session_.LeaveVideoToTheProcess();
}

MouseState SdlPlatform::Query() {
  EndIfReplayRanOut();
  if (Mouse().Resuming()) return ResumedQuery();
  if (Mouse().Replaying()) {
    PumpEvents();
    const MouseState answer = Mouse().Query(realMouse_);
    // The replay's pointer is the one shown, and the replay runs no faster
    // than it was played.
    pointer_ = GamePoint{answer.x, answer.y};
    SleepUntil(start_ + milliseconds{Mouse().Clock().Now()});
    return answer;
  }
  const auto asked = SteadyClock::now();
  asking_ = true;
  const bool drawn = PictureChanged(shown_, pointer_);
  if (!drawn) IdleWait();
  SDL_PumpEvents();
  const MouseState before = realMouse_;
  HandleQueuedEvents();
  const auto now = SteadyClock::now();
  fingers_.Due(now, true, presses_);
  realMouse_ = presses_.Answer(asked, now);
  asking_ = false;
  // A key that moved the highlight is shown as soon as a press would be.
  if (drawn || realMouse_ != before || std::exchange(highlightStirred_, false)) {
    idle_.Stir();
    PresentIfDue();
  }
  // A press or a release is answered at once: the game's next few tests of
  // the mouse run without a pause, so its highlight is drawn without delay.
  if (realMouse_.buttons != before.buttons) idle_.Hurry();
  return Mouse().Query(realMouse_);
}

MouseState SdlPlatform::ResumedQuery() {
  CatchUpNowAndThen();
  const MouseState answer = Mouse().Query(realMouse_);
  pointer_ = GamePoint{answer.x, answer.y};
  if (!Mouse().Resuming()) PresentIfDue();  // caught up: the child's mouse from now on
  return answer;
}

void SdlPlatform::CatchUpNowAndThen() {
  const auto now = SteadyClock::now();
  if (now - lastCatchUp_ < kCatchUpSlice) return;
  PumpEvents();
  PresentIfDue();
  lastCatchUp_ = now;
}

void SdlPlatform::IdleWait() {
  if (idle_.TakeEager() || presses_.Pending()) return;
  const auto now = SteadyClock::now();
  // A finger held down is woken for when it becomes the right button.
  const auto longPress = fingers_.LongPressAt();
  if (!idle_.Settled(now) || longPress) {
    std::this_thread::sleep_for(kIdleWait);
    return;
  }
  const auto chore = NextChore();
  WaitForEvent(chore ? std::optional{std::max<SteadyClock::duration>(*chore - now, kIdleWait)}
                     : std::nullopt);
}

void SdlPlatform::Pause(std::uint16_t ticks) {
  if (Mouse().Resuming()) {
    Mouse().Pause(ticks);
    CatchUpNowAndThen();
    return;
  }
  const auto deadline = pauses_.Deadline(SteadyClock::now(), ticks);
  Mouse().Pause(ticks);
  SleepUntil(deadline);
  idle_.Stir();  // an animation is under way
  EndIfReplayRanOut();
}

void SdlPlatform::Click() {
  if (Mouse().Resuming()) return;  // it clicked the first time
  PumpEvents();
  click_.Play();
  PresentIfDue();
}

void SdlPlatform::EnterGraphicsMode() {
  BackendBase::EnterGraphicsMode();
  ShowAgain();
  window_.Show();
}

void SdlPlatform::QuitBegins() {
  BackendBase::QuitBegins();
  FinishReadingAloud();
  const auto until = SteadyClock::now() + kMostSpeechLag;
  while (StillSpeaking() && SteadyClock::now() < until) {
    PumpEvents();  // a closed window or a signal still ends the run at once
    WaitForEvent(kSpeechEndPoll);
  }
}

void SdlPlatform::PumpEvents() {
  EndIfStopped();  // every wait of the window passes here
  SDL_PumpEvents();
  HandleQueuedEvents();
}

void SdlPlatform::HandleQueuedEvents() {
  SDL_Event event;
  while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1) {
    HandleEvent(event);
  }
  if (foreignClose_.WindowGone()) EndProgram(0);
  DoChoresDue();
  int x = 0;
  int y = 0;
  SDL_GetMouseState(&x, &y);
  if (GraphicsMode() && SDL_GetMouseFocus() != nullptr) window_.UpdateSystemPointer(x, y);
  if (!Mouse().Replaying() && !choiceHolds_) pointer_ = window_.ToGame(x, y);
}

void SdlPlatform::HandlePointerEvent(const SDL_Event& event) {
  // While scanning, a press anywhere is the switch, not a click.
  if (Pointerless().Scanning() && event.type != SDL_MOUSEMOTION) return;
  // SDL stamps an event as it takes it from the system, in its own ticks.
  const auto when = SteadyClock::now() - milliseconds{SDL_GetTicks() - event.common.timestamp};
  const auto report = [&](int x, int y) {
    const GamePoint at = window_.ToGame(x, y);
    presses_.Report(MouseState{at.x, at.y, buttonsHeld_}, when, asking_);
  };
  switch (event.type) {
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) return;  // a finger's, handled as one
      TouchInput(false);
      buttonsHeld_ = ButtonMask(event.motion.state);
      report(event.motion.x, event.motion.y);
      return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (event.button.which == SDL_TOUCH_MOUSEID) return;
      TouchInput(false);
      const std::uint16_t button = ButtonMask(SDL_BUTTON(event.button.button));
      if (event.type == SDL_MOUSEBUTTONDOWN) {
        buttonsHeld_ |= button;
      } else {
        buttonsHeld_ &= static_cast<std::uint16_t>(~button);
      }
      report(event.button.x, event.button.y);
      return;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      TouchInput(true);
      const int finger = static_cast<int>(event.tfinger.fingerId);
      const GamePoint at = window_.TouchToGame(event.tfinger.x, event.tfinger.y);
      if (event.type == SDL_FINGERDOWN) fingers_.Down(finger, at, when, asking_, presses_);
      if (event.type == SDL_FINGERMOTION) fingers_.Move(finger, at, when, asking_, presses_);
      if (event.type == SDL_FINGERUP) fingers_.Up(finger, when, asking_, presses_);
      return;
    }
    default: return;
  }
}

void SdlPlatform::HandleEvent(const SDL_Event& event) {
  if (foreignClose_.Destroys(event)) EndProgram(0);
  if (stopWake_.Is(event)) EndIfStopped();
  switch (event.type) {
    case SDL_QUIT: EndProgram(0);
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE: EndProgram(0);
        case SDL_WINDOWEVENT_MOVED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED: window_.UpdatePresentInterval(); break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          KeepWindowSize();
          ShowAgain();
          break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_RESTORED: ShowAgain(); break;
        default: break;
      }
      break;
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED: controllers_.Handle(event); break;
    case SDL_CONTROLLERBUTTONDOWN: {
      const auto command = CommandOfControllerButton(event.cbutton.button);
      // With one switch, every button is the switch.
      TakeCommand(Pointerless().Scanning() && command != Command::End ? Command::Choose : command);
      break;
    }
    case SDL_CONTROLLERAXISMOTION:
      TakeCommand(stick_.Moved(event.caxis.axis, event.caxis.value));
      break;
    case SDL_KEYDOWN:
      if (event.key.repeat != 0) break;
      TakeCommand(CommandOfKey(event.key.keysym, window_.Fullscreen()));
      if (IsFullscreenKey(event.key.keysym)) {
        window_.ToggleFullscreen();
        KeepFullscreen();
      }
      if (event.key.keysym.sym == SDLK_ESCAPE && window_.Fullscreen()) {
        window_.LeaveFullscreen();
        KeepFullscreen();
      }
      if (event.key.keysym.sym == SDLK_F12) SayInTitle(SavePicture(Screen(), Palette()));
      if (event.key.keysym.sym == SDLK_r) {
        ToggleReadAloud();
        if (kept_) kept_->SetReadAloud(ReadingAloud(), SteadyClock::now());
      }
      break;
    case SDL_RENDER_DEVICE_RESET:
      window_.RecreateTextures();
      ShowAgain();
      break;
    case SDL_RENDER_TARGETS_RESET: ShowAgain(); break;
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      // While scanning, a press anywhere (a mouse's or a finger's) is the switch.
      if (Pointerless().Scanning() && (event.type == SDL_MOUSEBUTTONDOWN)) {
        TakeCommand(Command::Choose);
      } else if (event.type != SDL_MOUSEBUTTONUP && event.type != SDL_FINGERUP) {
        DeviceStirred();
      }
      if (!Mouse().Replaying()) HandlePointerEvent(event);
      break;
    default: break;
  }
}

void SdlPlatform::WaitForEvent(std::optional<SteadyClock::duration> longest) {
  SDL_Event event;
  if (!longest) {
    if (SDL_WaitEvent(&event) != 0) HandleEvent(event);
    return;
  }
  const auto ms = std::chrono::duration_cast<milliseconds>(*longest).count();
  if (ms <= 0) {
    if (*longest > SteadyClock::duration::zero()) std::this_thread::sleep_for(*longest);
    return;
  }
  const auto timeout = std::min<long long>(ms, std::numeric_limits<int>::max());
  if (SDL_WaitEventTimeout(&event, static_cast<int>(timeout)) != 0) HandleEvent(event);
}

void SdlPlatform::SleepUntil(SteadyClock::time_point deadline) {
  for (;;) {
    PumpEvents();
    PresentIfDue();
    const auto now = SteadyClock::now();
    if (now >= deadline) return;
    const auto left = deadline - now;
    WaitForEvent(UntilPresentDue(PictureChanged(shown_, pointer_), now, lastPresent_,
                                 window_.PresentInterval(), left));
  }
}

bool SdlPlatform::PresentIfDue() {
  if (!PictureChanged(shown_, pointer_)) return false;
  const auto now = SteadyClock::now();
  if (!PresentDue(true, now, lastPresent_, window_.PresentInterval())) return false;
  window_.Present(shown_.Take(PictureNow(pointer_)));
  lastPresent_ = now;
  idle_.Stir(now);
  return true;
}

void SdlPlatform::ShowAgain() {
  shown_.Forget();
  window_.Forget();
}

std::optional<SteadyClock::time_point> SdlPlatform::NextChore() const {
  std::optional<SteadyClock::time_point> next = titleBack_;
  if (const auto step = Pointerless().NextStep(); step && (!next || *step < *next)) next = step;
  if (const auto save = kept_ ? kept_->Due() : std::nullopt; save && (!next || *save < *next)) {
    next = save;
  }
  return next;
}

void SdlPlatform::DoChoresDue() {
  const auto now = SteadyClock::now();
  if (kept_) kept_->SaveIfDue(now);
  if (!Mouse().Replaying()) Apply(Pointerless().Tick(now));
  if (titleBack_ && now >= *titleBack_) {
    window_.SetTitle(kWindowTitle);
    titleBack_.reset();
  }
}

void SdlPlatform::KeepFullscreen() {
  fullscreenChanged_ = SteadyClock::now();
  if (kept_) kept_->SetFullscreen(window_.Fullscreen(), *fullscreenChanged_);
}

void SdlPlatform::KeepWindowSize() {
  // Going into or out of fullscreen resizes the window too, at times more
  // than once and after the change: only a size it settles at is the
  // player's.
  const auto now = SteadyClock::now();
  if (fullscreenChanged_ && now - *fullscreenChanged_ < kFullscreenSettles) return;
  const auto size = window_.WindowedSize();
  if (kept_ && size) kept_->SetWindowSize(WindowSize{size->width, size->height}, now);
}

void SdlPlatform::TakeCommand(std::optional<Command> command) {
  // A replay plays only what it holds.
  if (!command || Mouse().Replaying()) return;
  Apply(Pointerless().Handle(*command, SteadyClock::now()));
  highlightStirred_ = true;
}

void SdlPlatform::Apply(const PointerlessOutcome& outcome) {
  if (outcome.say) Say(*outcome.say);
  if (outcome.say || outcome.press) highlightStirred_ = true;
  if (!outcome.press) return;
  // A choice comes as a quick click of the mouse would, through the same
  // rule; it is only offered while the game waits for one.
  const auto now = SteadyClock::now();
  presses_.Report(*outcome.press, now, true);
  presses_.Report(MouseState{outcome.press->x, outcome.press->y, 0}, now, true);
  pointer_ = GamePoint{outcome.press->x, outcome.press->y};
  choiceHolds_ = true;
  idle_.Stir();
}

void SdlPlatform::DeviceStirred() {
  Pointerless().PointerMoved();
  if (!presses_.Pending()) choiceHolds_ = false;
}

void SdlPlatform::SayInTitle(const std::string& line) {
  window_.SetTitle(std::string(kWindowTitle) + ": " + line);
  titleBack_ = SteadyClock::now() + kTitleLineShown;
}

}  // namespace platform::sdl
