/*
 * Feeds timed mouse, finger and query steps through PressRule and TouchButtons and compares the
 * button states the game would be given. Mouse reports go straight to the rule, while finger
 * events pass through TouchButtons, which decides between left and right button and passes the
 * press on to the same rule. Answers are collected one per query and shortened to runs, so that a
 * case can state its whole outcome in a short string. Times are offsets from a start taken once
 * per case, and the steps of a case are listed in time order.
 */
#include "backends/common/press_rule.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "backends/common/touch_buttons.h"

namespace platform {
namespace {

using std::chrono::milliseconds;
using Clock = PressRule::Clock;

// One step of a case: a mouse's buttons, a finger, or the game asking.
struct Step {
  enum Kind { Mouse, Down, Move, Up, Ask } kind;
  int ms;
  int value = 0;  // Mouse: buttons; Down, Move, Up: finger; Ask: queries
  // Whether the game is waiting for input when the event arrives; a press made while it is not may
  // be dropped.
  bool asking = true;
  GamePoint at{100, 50};
};

// These helpers fill Step by position, so the order of its fields must stay as it is: kind, ms,
// value, asking, at.
Step Buttons(int ms, int buttons, bool asking = true) { return {Step::Mouse, ms, buttons, asking}; }
Step Busy(int ms, int buttons) { return Buttons(ms, buttons, false); }
Step FingerDown(int ms, int finger, bool asking = true) { return {Step::Down, ms, finger, asking}; }
Step FingerTo(int ms, int finger, GamePoint at) { return {Step::Move, ms, finger, true, at}; }
Step FingerUp(int ms, int finger, bool asking = true) { return {Step::Up, ms, finger, asking}; }
Step Ask(int ms, int queries) { return {Step::Ask, ms, queries}; }

// The rule and the fingers as a backend drives them.
struct Input {
  // Read once, so that every step of a case is measured from the same moment and real time passing
  // between steps has no effect.
  Clock::time_point start = Clock::now();
  PressRule rule;
  TouchButtons touch;
  std::vector<MouseState> answers;

  void Run(const Step& step) {
    const Clock::time_point when = start + milliseconds{step.ms};
    switch (step.kind) {
      case Step::Mouse:
        rule.Report({100, 50, static_cast<std::uint16_t>(step.value)}, when, step.asking);
        break;
      case Step::Down: touch.Down(step.value, step.at, when, step.asking, rule); break;
      case Step::Move: touch.Move(step.value, step.at, when, step.asking, rule); break;
      case Step::Up: touch.Up(step.value, when, step.asking, rule); break;
      case Step::Ask:
        // The queries of a waiting game, each asked and answered at once.
        for (int i = 0; i < step.value; ++i) {
          // A finger that stays down sends no further events, so the passing of time has to be
          // checked before each answer; this is where a long press turns into the right button.
          touch.Due(when, true, rule);
          answers.push_back(rule.Answer(when, when));
        }
        break;
    }
  }
};

// The buttons answered, as runs: "1x16 0x4".
std::string Runs(const std::vector<MouseState>& answers) {
  std::string text;
  // Starting j at i means that each round takes in at least one answer, so the loop always ends.
  // Positions are ignored: only a change of buttons starts a new run.
  for (std::size_t i = 0; i < answers.size();) {
    std::size_t j = i;
    while (j < answers.size() && answers[j].buttons == answers[i].buttons) ++j;
    if (!text.empty()) text += ' ';
    text += std::to_string(answers[i].buttons) + "x" + std::to_string(j - i);
    i = j;
  }
  return text;
}

struct PressCase {
  const char* name;
  std::vector<Step> steps;
  const char* answered;
};

// A short click is stretched to this many queries. The expected strings below spell it out as 16,
// so they have to be changed along with the constant.
constexpr int kHold = PressRule::kHoldQueries;
constexpr int kLong = static_cast<int>(kLongPress.count());
constexpr int kGrace = static_cast<int>(kPressGrace.count());

// The run lengths in a case add up to its number of queries. Two clicks in one batch get 1 + 49:
// one answer before the clicks, 16 pressed, 16 released to keep the clicks apart, 16 pressed, and
// one released. In the case with a kept click and busy ones, the click at 20 ms is kept, the one
// at 900 is dropped, and the press at 1000 is still held when the game asks, which gives the last
// 1x1. The wobbling finger uses up the whole slop on both axes at once, so each axis is measured
// by itself.
const PressCase kCases[] = {
    {"a click while the game waits is seen though released at once",
     {Ask(0, 1), Buttons(5, 1), Buttons(6, 0), Ask(10, kHold + 4)},
     "0x1 1x16 0x4"},
    {"two clicks in one batch are two presses",
     {Ask(0, 1), Buttons(5, 1), Buttons(6, 0), Buttons(7, 1), Buttons(8, 0),
      Ask(10, 3 * kHold + 1)},
     "0x1 1x16 0x16 1x16 0x1"},
    {"a press held on is answered until its release",
     {Ask(0, 1), Buttons(5, 2), Ask(10, 3 * kHold), Buttons(900, 0), Ask(901, 2)},
     "0x1 2x48 0x2"},
    {"a click while the game is busy is dropped",
     {Ask(0, 1), Busy(500, 1), Busy(600, 0), Ask(1800, 20)},
     "0x21"},
    {"a press begun while busy and still held when the game asks is seen",
     {Ask(0, 1), Busy(500, 1), Ask(1800, 20)},
     "0x1 1x20"},
    {"a busy press released while the game asks is seen",
     {Ask(0, 1), Busy(500, 1), Buttons(1800, 0), Ask(1800, kHold + 1)},
     "0x1 1x16 0x1"},
    {"a click begun within the grace after the game asked is kept",
     {Ask(0, 1), Busy(kGrace - 10, 1), Busy(kGrace + 50, 0), Ask(1800, kHold + 1)},
     "0x1 1x16 0x1"},
    {"a click begun after the grace is dropped",
     {Ask(0, 1), Busy(kGrace + 10, 1), Busy(kGrace + 50, 0), Ask(1800, kHold + 1)},
     "0x18"},
    {"of a kept click and a busy one only the kept is seen",
     {Ask(0, 1), Busy(20, 1), Busy(40, 0), Busy(900, 1), Busy(950, 0), Busy(1000, 1),
      Ask(1800, 2 * kHold + 1)},
     "0x1 1x16 0x16 1x1"},
    {"a press seen is not seen again after the game went quiet",
     {Ask(0, 1), Buttons(5, 1), Buttons(6, 0), Ask(10, 5), Ask(10 + 28000, 3)},
     "0x1 1x5 0x3"},
    {"a press still held after the game went quiet is still pressed",
     {Ask(0, 1), Buttons(5, 1), Ask(10, 5), Ask(10 + 28000, 3)},
     "0x1 1x8"},
    {"the game's queries a grace apart are no quiet spell",
     {Ask(0, 1), Buttons(5, 1), Buttons(6, 0), Ask(10, 5), Ask(10 + kGrace, 12)},
     "0x1 1x16 0x1"},
    {"a tap is the left button, seen after the finger lifts",
     {Ask(0, 1), FingerDown(5, 1), Ask(20, 3), FingerUp(100, 1), Ask(101, kHold + 1)},
     "0x4 1x16 0x1"},
    {"a finger held still is the right button",
     {Ask(0, 1), FingerDown(5, 1), Ask(5 + kLong - 1, 2), Ask(5 + kLong, 3), FingerUp(2000, 1),
      Ask(2001, 1)},
     "0x3 2x3 0x1"},
    {"a long press lifted before the game looks again is still the right button",
     {Ask(0, 1), FingerDown(5, 1), FingerUp(5 + kLong + 50, 1), Ask(5 + kLong + 60, kHold + 1)},
     "0x1 2x16 0x1"},
    {"a second finger before the first is a button makes the right button",
     {Ask(0, 1), FingerDown(5, 1), FingerDown(40, 2), Ask(45, 2), FingerUp(90, 1), Ask(91, 2),
      FingerUp(95, 2), Ask(96, kHold - 3)},
     "0x1 2x16 0x1"},
    {"a second finger after the first became the left button changes nothing",
     {Ask(0, 1), FingerDown(5, 1), FingerTo(30, 1, {130, 50}), FingerDown(40, 2), Ask(45, 2),
      FingerUp(90, 2), FingerUp(95, 1), Ask(96, kHold - 1)},
     "0x1 1x16 0x1"},
    {"a finger that slides is the left button at once",
     {Ask(0, 1), FingerDown(5, 1), FingerTo(30, 1, {100 + kStillSlop + 1, 50}), Ask(31, 2)},
     "0x1 1x2"},
    {"a finger that wobbles within the slop stays undecided",
     {Ask(0, 1), FingerDown(5, 1), FingerTo(30, 1, {100 + kStillSlop, 50 - kStillSlop}),
      Ask(31, 2)},
     "0x3"},
    {"a tap while the game is busy is dropped",
     {Ask(0, 1), FingerDown(500, 1, false), FingerUp(580, 1, false), Ask(1800, 3)},
     "0x4"},
};

TEST(PressRule, AnswersEachCaseAsTheRuleSays) {
  for (const PressCase& c : kCases) {
    SCOPED_TRACE(c.name);
    Input input;
    // Rule and fingers keep their state between steps, so each case gets its own Input and its
    // steps run strictly in the order listed.
    for (const Step& step : c.steps) input.Run(step);
    EXPECT_EQ(Runs(input.answers), c.answered);
  }
}

TEST(PressRule, APressIsAnsweredWhereItHappenedAndMovesFollowIt) {
  Input input;
  input.Run(Ask(0, 1));
  input.rule.Report({10, 20, 1}, input.start + milliseconds{5}, true);
  input.rule.Report({30, 40, 1}, input.start + milliseconds{6}, true);  // a drag, in the batch
  input.rule.Report({50, 60, 0}, input.start + milliseconds{7}, true);
  input.Run(Ask(10, kHold + 1));
  // Index 0 is the query before the press. The whole batch came in before the next query, so the
  // first pressed answer already has the drag's position, not (10, 20).
  EXPECT_EQ(input.answers[1], (MouseState{30, 40, 1}));
  // After the 16 pressed answers the last query gets the release, at the place where the button
  // was let go.
  EXPECT_EQ(input.answers.back(), (MouseState{50, 60, 0}));
}

TEST(PressRule, ATapPressesWhereTheFingerWentDown) {
  Input input;
  input.Run(Ask(0, 1));
  input.touch.Down(1, {200, 30}, input.start + milliseconds{5}, true, input.rule);
  // A shift of 3 and 2 pixels stays within the slop, so this is still a tap, and the point where
  // the finger landed is what counts.
  input.touch.Move(1, {203, 32}, input.start + milliseconds{50}, true, input.rule);
  input.touch.Up(1, input.start + milliseconds{90}, true, input.rule);
  input.Run(Ask(100, 1));
  EXPECT_EQ(input.answers.back(), (MouseState{200, 30, 1}));
  // With the finger up no long press is due any more, so a backend has no deadline to wake up for.
  EXPECT_FALSE(input.touch.LongPressAt());
}

TEST(PressRule, AFingerDownIsALongPressAtAKnownTime) {
  Input input;
  EXPECT_FALSE(input.touch.LongPressAt());
  input.touch.Down(1, {200, 30}, input.start, true, input.rule);
  // The exact moment is given, so a waiting backend can sleep until then although no event will
  // arrive.
  EXPECT_EQ(input.touch.LongPressAt(), input.start + kLongPress);
  EXPECT_FALSE(input.rule.Pending());  // nothing to answer until it is a button
}

}  // namespace
}  // namespace platform
