#include "backends/web/web_platform.h"

#include <algorithm>
#include <cerrno>
#include <optional>
#include <string>
#include <utility>

#include "backends/common/click_sound.h"
#include "backends/common/recorder.h"
#include "backends/common/replay_file.h"
#include "backends/common/rgb_picture.h"
#include "backends/common/view_geometry.h"
#include "backends/web/kept_game.h"
#include "backends/web/page.h"
#include "backends/web/page_voice.h"

namespace platform::web {
namespace {

using std::chrono::milliseconds;

// How often the end of a game looks whether the voice is done.
constexpr int kSpeechEndPoll = 20;

// How long a fast replay runs before the page gets a turn.
constexpr milliseconds kFastRunSlice{50};
// The click's rate; the page's sound resamples it.
constexpr int kClickRate = 48000;

// A replay's screenshots, handed to the page for its result.
class PageScreenshots final : public ScreenshotSink {
 public:
  void Take(const Surface& screen, const DacPalette& palette) override {
    page::AddScreenshot(SurfaceToRgb(screen, palette));
    ++taken_;
  }
  int Taken() const override { return taken_; }

 private:
  int taken_ = 0;
};

// --record's lines go to the page, which offers them (the page has no files).
class PageRecord final : public MouseRecording {
  void Write(std::string_view line) override { page::RecordLine(line); }
};

}  // namespace

WebPlatform::WebPlatform(MouseContract mouse, std::unique_ptr<ScreenshotSink> screenshots,
                         bool fast, std::unique_ptr<ReadAloud> readAloud,
                         std::optional<SteadyClock::duration> scanStep)
    : BackendBase(std::move(mouse), std::move(screenshots), std::move(readAloud), scanStep),
      fast_(fast) {
  Screen().fill(0);
  page::SetClick(ClickSamples(kClickRate), kClickRate);
  page::ShowReadAloud(ReadingAloud());
}

MouseState WebPlatform::Query() {
  EndIfReplayRanOut();
  if (!Mouse().Replaying() && !Mouse().Resuming()) return LiveQuery();
  return ReplayedQuery();
}

MouseState WebPlatform::ReplayedQuery() {
  const bool resuming = Mouse().Resuming();
  const MouseState answer = Mouse().Query(MouseState{});
  arrow_ = GamePoint{answer.x, answer.y};
  if (resuming && !Mouse().Resuming()) {
    HandOver(answer);
  } else if (Fast()) {
    YieldNowAndThen();
  } else {
    SleepUntil(start_ + milliseconds{Mouse().Clock().Now()});
  }
  return answer;
}

void WebPlatform::HandOver(const MouseState& last) {
  page::KeptGameResumed();
  // As the child left it: no arrow after a finger, until a mouse moves.
  if (page::KeptGameByTouch()) TouchInput(true);
  realMouse_ = MouseState{last.x, last.y, 0};
  presses_.Report(realMouse_, SteadyClock::now(), true);
  idle_.Stir();
  ShowIfChanged();
}

MouseState WebPlatform::LiveQuery() {
  const auto asked = SteadyClock::now();
  const bool drawn = PictureChanged(shown_, arrow_);
  if (drawn) {
    ShowIfChanged();
  } else {
    IdleWait();
  }
  TakePointerEvents(true);
  const MouseState before = realMouse_;
  const auto now = SteadyClock::now();
  fingers_.Due(now, true, presses_);
  realMouse_ = presses_.Answer(asked, now);
  arrow_ = GamePoint{realMouse_.x, realMouse_.y};
  if (realMouse_ != before) idle_.Stir();
  // A press or a release is answered at once: the game's next few tests of
  // the mouse run without a wait, so its highlight is drawn without delay.
  if (realMouse_.buttons != before.buttons) idle_.Hurry();
  return Mouse().Query(realMouse_);
}

void WebPlatform::IdleWait() {
  if (idle_.TakeEager()) return;
  // A change still queued is answered without waiting.
  if (presses_.Pending()) return;
  const auto now = SteadyClock::now();
  // A scan step falling due wakes the page too; else only an event does.
  int longestMs = -1;
  if (const auto step = Pointerless().NextStep()) {
    longestMs = static_cast<int>(
        std::max(milliseconds{0}, std::chrono::ceil<milliseconds>(*step - now)).count());
  }
  // A finger held down is looked at every frame, to become the right button
  // in time.
  page::WaitForInput(!idle_.Settled(now) || fingers_.LongPressAt(), longestMs);
}

void WebPlatform::TakePointerEvents(bool asking) {
  using Kind = page::PointerEvent::Kind;
  page::PointerEvent event;
  while (page::NextPointerEvent(event)) {
    const Size canvas = page::CanvasPixels();
    const Rect box = LetterboxRect(canvas, false);
    const GamePoint at = MapMouseToGame(canvas, canvas, box, event.x, event.y);
    const auto when = SteadyClock::now() - milliseconds{event.ageMs};
    page::ShowSystemPointer(!OverPicture(canvas, canvas, box, event.x, event.y));
    TouchInput(event.kind != Kind::Mouse);
    Pointerless().PointerMoved();
    if (Pointerless().Scanning()) {
      // A tap anywhere is the switch, not a click.
      const bool pressed = event.kind == Kind::FingerDown ||
                           (event.kind == Kind::Mouse && event.buttons != 0 && pageButtons_ == 0);
      if (event.kind == Kind::Mouse) {
        pageButtons_ = event.buttons;
        presses_.Report(MouseState{at.x, at.y, 0}, when, asking);
      }
      if (pressed) TakeCommand(Command::Choose);
      continue;
    }
    if (event.kind == Kind::Mouse) pageButtons_ = event.buttons;
    switch (event.kind) {
      case Kind::Mouse: presses_.Report(MouseState{at.x, at.y, event.buttons}, when, asking); break;
      case Kind::FingerDown: fingers_.Down(event.finger, at, when, asking, presses_); break;
      case Kind::FingerMove: fingers_.Move(event.finger, at, when, asking, presses_); break;
      case Kind::FingerUp: fingers_.Up(event.finger, when, asking, presses_); break;
    }
  }
  TakeScanStepChange();
  for (int command = 0; page::NextCommand(command);) TakeCommand(static_cast<Command>(command));
  Apply(Pointerless().Tick(SteadyClock::now()));
  TakeReadAloudToggles();
}

void WebPlatform::TakeCommand(Command command) {
  Apply(Pointerless().Handle(command, SteadyClock::now()));
}

void WebPlatform::Apply(const PointerlessOutcome& outcome) {
  if (outcome.say) Say(*outcome.say);
  if (!outcome.press) return;
  // As a quick click of the mouse would come, through the same rule; a
  // choice is only offered while the game waits for one.
  const auto now = SteadyClock::now();
  presses_.Report(*outcome.press, now, true);
  presses_.Report(MouseState{outcome.press->x, outcome.press->y, 0}, now, true);
  idle_.Stir();
}

void WebPlatform::TakeScanStepChange() {
  const std::optional<milliseconds> step = page::ScanStepChanged();
  if (!step) return;
  std::optional<SteadyClock::duration> scanStep;
  if (step->count() > 0) scanStep = *step;
  Pointerless().SetScanStep(scanStep, SteadyClock::now());
}

void WebPlatform::TakeReadAloudToggles() {
  if (!page::ReadAloudToggled()) return;
  ToggleReadAloud();
  page::ShowReadAloud(ReadingAloud());
}

void WebPlatform::Pause(std::uint16_t ticks) {
  const bool fast = Fast();
  Mouse().Pause(ticks);
  if (fast) {
    YieldNowAndThen();
  } else {
    SleepUntil(pauses_.Deadline(SteadyClock::now(), ticks));
    idle_.Stir();
    idle_.Hurry();
  }
  EndIfReplayRanOut();
}

void WebPlatform::QuitBegins() {
  BackendBase::QuitBegins();
  FinishReadingAloud();
  if (fast_) return;
  const auto until = SteadyClock::now() + kMostSpeechLag;
  while (StillSpeaking() && SteadyClock::now() < until) page::Sleep(kSpeechEndPoll);
}

void WebPlatform::SleepUntil(SteadyClock::time_point deadline) {
  for (;;) {
    ShowIfChanged();
    const auto left = deadline - SteadyClock::now();
    if (left <= SteadyClock::duration::zero()) return;
    // Whole milliseconds, rounded up: the loop wakes on or after the deadline.
    const auto ms = std::chrono::ceil<milliseconds>(left).count();
    page::Sleep(static_cast<int>(ms));
    if (Mouse().Replaying()) {
      TakeReadAloudToggles();
    } else {
      TakePointerEvents(false);
    }
  }
}

void WebPlatform::YieldNowAndThen() {
  const auto now = SteadyClock::now();
  if (now - lastYield_ < kFastRunSlice) return;
  ShowIfChanged();
  page::Sleep(0);
  TakeReadAloudToggles();
  lastYield_ = SteadyClock::now();
}

void WebPlatform::Click() {
  if (!Mouse().Replaying() && !Mouse().Resuming()) page::Click();
  ShowIfChanged();
}

void WebPlatform::EnterGraphicsMode() {
  BackendBase::EnterGraphicsMode();
  shown_.Forget();
}

void WebPlatform::LeaveGraphicsMode() {
  // The last picture stays on the page, under the end of the game.
  ShowIfChanged();
  BackendBase::LeaveGraphicsMode();
}

void WebPlatform::ShowIfChanged() {
  if (!PictureChanged(shown_, arrow_)) return;
  const ChangedRect changed = canvas_.Take(shown_.Take(PictureNow(arrow_)));
  page::Show(canvas_, changed);
  idle_.Stir();
  idle_.Hurry();
}

std::unique_ptr<Platform> MakeWebBackend(const Options& options) {
  std::optional<ReplayInput> replay;
  if (options.replay) {
    // The page fetched it; its name is the one the page gave.
    const std::string name = options.replay->string();
    const std::optional<std::string> bytes = page::ReplayBytes();
    if (!bytes) EndUnreadableReplay(name, ENOENT);
    replay.emplace(ReplayFromText(name, *bytes));
  }
  // A replay's screenshots go to the page; a game played by hand takes none.
  std::unique_ptr<ScreenshotSink> screenshots;
  if (replay) screenshots = std::make_unique<PageScreenshots>();
  // A game by hand goes on with the game the page kept and is kept in turn;
  // one recorded with --record (the page's tests) is neither, and takes its
  // screenshots too, for the page to compare with the recording's replay.
  std::unique_ptr<MouseRecording> recording;
  ReplayEvents resume;
  if (options.record) {
    recording = std::make_unique<PageRecord>();
    screenshots = std::make_unique<PageScreenshots>();
  } else if (!replay) {
    recording = std::make_unique<PageRecording>();
    resume = TakeKeptGame();
  }
  MouseContract mouse(std::move(replay), std::move(recording), std::move(resume));
  // The page keeps no speech log: it has no files to show.
  const ReadAloudStart start{options.readAloud, options.quiet, options.replay.has_value(),
                             page::ReadAloudShown(), page::HasSpeech()};
  auto readAloud = std::make_unique<ReadAloud>(StartsReadingAloud(start), nullptr,
                                               std::make_unique<PageVoice>());
  std::optional<SteadyClock::duration> scanStep;
  if (options.switchScanMs) scanStep = milliseconds{*options.switchScanMs};
  return std::make_unique<WebPlatform>(std::move(mouse), std::move(screenshots), options.headless,
                                       std::move(readAloud), scanStep);
}

}  // namespace platform::web
