/*
 * Plays short sessions against PointerlessInput, with all times counted from one fixed start, so
 * nothing depends on a real clock. Offer hands in the targets the game is waiting on, Handle takes
 * a command and Tick the passing of time; their results carry a name to say or a mouse press when
 * there is one. Shown, Highlight and NextStep then tell what state the call left behind. A choice
 * uses up the offer, so another Offer must come before the next press.
 */
#include "backends/common/pointerless_input.h"

#include <gtest/gtest.h>

#include <vector>

namespace platform {
namespace {

using std::chrono::milliseconds;

// Coordinates come in as int so that the tables can use plain numbers, and are cast here because
// braces refuse to narrow a variable. The one name fills both strings of the Utterance.
Target Named(int x1, int y1, int x2, int y2, const char* name, std::uint16_t buttons = 1) {
  return Target{static_cast<std::int16_t>(x1),
                static_cast<std::int16_t>(y1),
                static_cast<std::int16_t>(x2),
                static_cast<std::int16_t>(y2),
                buttons,
                Utterance{name, name, Utterance::Kind::Text}};
}

const std::vector<Target> kVerbs = {Named(271, 91, 299, 119, "OPERATE"),
                                    Named(271, 120, 299, 149, "TAKE"),
                                    Named(271, 150, 299, 179, "USE")};
// The two boxes share rows 124 and 125 and take different buttons: 1 for CONTINUE, 2 for END.
const std::vector<Target> kAnswers = {Named(9, 114, 196, 125, "CONTINUE", 1),
                                      Named(9, 124, 156, 135, "END", 2)};
const SteadyClock::time_point kStart{};

TEST(PointerlessInput, TheFirstKeyShowsTheHighlightThenKeysMoveItAndNameWhereItGoes) {
  PointerlessInput input;
  input.Offer(kVerbs, kStart);
  EXPECT_EQ(input.Shown(), nullptr);  // a mouse player sees no highlight
  EXPECT_FALSE(input.Handle(Command::Down, kStart).say);
  ASSERT_NE(input.Shown(), nullptr);
  EXPECT_EQ(input.Shown()->name.shown, "OPERATE");
  const auto moved = input.Handle(Command::Down, kStart);
  ASSERT_TRUE(moved.say);
  EXPECT_EQ(moved.say->shown, "TAKE");
  EXPECT_FALSE(input.Handle(Command::Left, kStart).say);  // nothing that way
  EXPECT_EQ(input.Highlight(), (HighlightBox{271, 120, 299, 149}));
  input.PointerMoved();
  EXPECT_EQ(input.Highlight(), std::nullopt);
}

TEST(PointerlessInput, AChoiceIsAPressAtTheCentreAndLeavesNothingHighlightedUntilTheNextOffer) {
  PointerlessInput input;
  input.Offer(kVerbs, kStart);
  EXPECT_FALSE(input.Handle(Command::Choose, kStart).press);  // shows where it is first
  input.Handle(Command::Next, kStart);
  const auto chosen = input.Handle(Command::Choose, kStart);
  ASSERT_TRUE(chosen.press);
  // TAKE spans 271-299 by 120-149, so its centre is (285, 134.5), and the half is dropped.
  EXPECT_EQ(*chosen.press, (MouseState{285, 134, 1}));
  EXPECT_EQ(input.Shown(), nullptr);
  // The offer is used up, so a repeated key cannot press a second time before the game asks again.
  EXPECT_FALSE(input.Handle(Command::Choose, kStart).press);
  input.Offer(kVerbs, kStart);
  // Keys are already in use, so the new offer shows its highlight without another key, back on the
  // first target and not on TAKE.
  EXPECT_EQ(input.Shown()->name.shown, "OPERATE");
}

TEST(PointerlessInput, OneTargetIsChosenByTheFirstKey) {
  PointerlessInput input;
  const std::vector<Target> anywhere = {Named(0, 0, 319, 199, "")};
  input.Offer(anywhere, kStart);
  const auto chosen = input.Handle(Command::Choose, kStart);
  ASSERT_TRUE(chosen.press);
  EXPECT_EQ(*chosen.press, (MouseState{159, 99, 1}));
}

TEST(PointerlessInput, EndIsTheRightButtonOnlyWhereATargetTakesIt) {
  PointerlessInput input;
  input.Offer(kVerbs, kStart);
  EXPECT_FALSE(input.Handle(Command::End, kStart).press);
  input.Offer(kAnswers, kStart);
  const auto end = input.Handle(Command::End, kStart);
  ASSERT_TRUE(end.press);
  // The press lands on the target that takes button 2: (9 + 156) / 2 gives 82 and (124 + 135) / 2
  // gives 129, both rounded down.
  EXPECT_EQ(*end.press, (MouseState{82, 129, 2}));
  input.Offer(kAnswers, kStart);
  const auto goOn = input.Handle(Command::Choose, kStart);
  ASSERT_TRUE(goOn.press);
  EXPECT_EQ(goOn.press->buttons, 1);
}

TEST(PointerlessInput, ScanningStepsOnByItselfHoldsWhileNothingIsOfferedAndRestartsEachOffer) {
  PointerlessInput input(milliseconds{500});
  EXPECT_EQ(input.NextStep(), std::nullopt);
  input.Offer(kVerbs, kStart);
  EXPECT_EQ(input.Shown()->name.shown, "OPERATE");  // a scan is always shown
  EXPECT_EQ(input.NextStep(), kStart + milliseconds{500});
  // The step is due at exactly 500 ms; one millisecond earlier nothing may move.
  EXPECT_FALSE(input.Tick(kStart + milliseconds{499}).say);
  const auto step = input.Tick(kStart + milliseconds{500});
  ASSERT_TRUE(step.say);
  EXPECT_EQ(step.say->shown, "TAKE");
  EXPECT_EQ(input.Tick(kStart + milliseconds{1000}).say->shown, "USE");
  EXPECT_EQ(input.Tick(kStart + milliseconds{1500}).say->shown, "OPERATE");  // round again
  // Without a scan this call hides the highlight, but a switch user would be lost without it, so
  // scanning keeps it.
  input.PointerMoved();
  EXPECT_NE(input.Shown(), nullptr);
  // The switch chooses at once, even before any key was used.
  const auto chosen = input.Handle(Command::Choose, kStart + milliseconds{1600});
  ASSERT_TRUE(chosen.press);
  // The step at 1500 ms went round to OPERATE, whose middle row is (91 + 119) / 2 = 105.
  EXPECT_EQ(chosen.press->y, 105);
  EXPECT_EQ(input.NextStep(), std::nullopt);  // the game animates: the scan holds
  EXPECT_FALSE(input.Tick(kStart + milliseconds{5000}).say);
  input.Offer(kVerbs, kStart + milliseconds{9000});
  EXPECT_EQ(input.Shown()->name.shown, "OPERATE");
  EXPECT_EQ(input.NextStep(), kStart + milliseconds{9500});
}

TEST(PointerlessInput, ScanningTurnedOnAndOffWhileTheGameWaits) {
  PointerlessInput input;
  input.Offer(kVerbs, kStart);
  EXPECT_EQ(input.Shown(), nullptr);
  EXPECT_FALSE(input.Tick(kStart + milliseconds{5000}).say);
  input.SetScanStep(milliseconds{2000}, kStart + milliseconds{5000});
  EXPECT_EQ(input.Shown()->name.shown, "OPERATE");
  // The first step counts from the moment scanning is turned on, 5000 + 2000, and not from the
  // offer at 0.
  EXPECT_EQ(input.NextStep(), kStart + milliseconds{7000});
  EXPECT_EQ(input.Tick(kStart + milliseconds{7000}).say->shown, "TAKE");
  input.SetScanStep(std::nullopt, kStart + milliseconds{7100});
  EXPECT_EQ(input.NextStep(), std::nullopt);
  EXPECT_FALSE(input.Tick(kStart + milliseconds{9000}).say);
  EXPECT_EQ(input.Shown(), nullptr);  // no key used: the highlight goes with the scan
  // Off, the switch is a key again: the first only shows the highlight.
  EXPECT_FALSE(input.Handle(Command::Choose, kStart + milliseconds{9100}).press);
  // The scan had reached TAKE before it was turned off, and that place is kept while the highlight
  // is hidden.
  EXPECT_EQ(input.Shown()->name.shown, "TAKE");
}

TEST(PointerlessInput, ATargetWithoutANameMovesSilently) {
  PointerlessInput input;
  const std::vector<Target> rows = {Named(121, 0, 209, 19, "RED DOOR"),
                                    Named(121, 20, 209, 39, "")};
  input.Offer(rows, kStart);
  input.Handle(Command::Next, kStart);
  EXPECT_FALSE(input.Handle(Command::Next, kStart).say);
  // Silence alone could also mean that the key did nothing; the row's top edge proves that the
  // highlight moved.
  EXPECT_EQ(input.Shown()->y1, 20);
}

}  // namespace
}  // namespace platform
