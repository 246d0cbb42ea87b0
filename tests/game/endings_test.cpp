// The quit confirmation, giving up, and the winning sequence.
#include <algorithm>
#include <optional>

#include "fixture_data.h"
#include "game/assets.h"
#include "game/command_loop.h"
#include "game/startup.h"
#include "game_harness.h"
#include "winning_panels.h"

namespace gametest {
namespace {

using enum Verb;
using enum ObjectId;
using Lines = gloamtest::PanelLines;

const Lines kQuestion = {"DO YOU REALLY WANT TO END", "", "LEFT BUTTON  - CONTINUE",
                         "RIGHT BUTTON - END", ""};
const Lines kContinue = {"CONTINUE PLAYING", "", "", "", ""};
const Lines kGiveUp = {"YOU DECIDE TO SOLVE THE MYSTERY", "ANOTHER DAY", "",
                       "PRESS MOUSE BUTTON TO END", ""};

// The masks are sums of button bits: 1 is left, 2 right and 4 middle, so 3 is left and right
// together.
struct Answer {
  const char* name;
  std::vector<int> masks;  // the buttons held in turn after the question
  bool ends;
};

class QuitConfirmation : public GameTest, public testing::WithParamInterface<Answer> {};

TEST_P(QuitConfirmation, OnlyTheRightButtonAloneEndsAndOnlyTheLeftAloneContinues) {
  Mouse mouse;
  mouse.Command(Operate, Hotspot4);
  // The masks follow one another with no release in between unless the case has a 0, so {3, 2}
  // means both pressed and then the left let go.
  for (int mask : GetParam().masks) mouse.Hold(200, 150, mask, 300);
  // The give-up ending needs a release and a new press before it exits; when play goes on, these
  // two are left over.
  mouse.Hold(200, 150, 0, 300).Hold(200, 150, 1, 300);  // a last press, for the ending
  Install(mouse.Events());
  StartInRoom(RoomId::StartRoom);
  SetStory({.progress = 3, .hasKey = 1});
  game::ReadCommand();

  testing::internal::CaptureStdout();
  // ExitCodeOf gives the code if the turn ends the program and nullopt if DispatchTurn returns.
  const std::optional<int> code = ExitCodeOf([] { game::DispatchTurn(); });
  const std::string out = testing::internal::GetCapturedStdout();

  ASSERT_EQ(Backend().shown.size(), 2u);
  EXPECT_EQ(Backend().shown[0].lines, kQuestion);
  if (GetParam().ends) {
    EXPECT_EQ(code, 0);
    EXPECT_EQ(out, std::string(game::CreditLine()) + "\n");
    EXPECT_EQ(Backend().shown[1].lines, kGiveUp);
    EXPECT_TRUE(Holds(1, 0, game::Asset::picNight));
    // Region takes in both its corners: 122 to 210 is 89 columns and 0 to 80 is 81 rows. They must
    // be blank beside the night picture, which here starts one pixel further right than in the
    // winning sequence.
    EXPECT_EQ(Region(122, 0, 210, 80), std::vector<std::uint8_t>(89 * 81, 0));
  } else {
    EXPECT_EQ(code, std::nullopt) << "the game goes on";
    EXPECT_EQ(Backend().shown[1].lines, kContinue);
    // Asking the question must cost nothing: key and progress are as they were set.
    EXPECT_EQ(StoryNow(), (Story{.progress = 3, .hasKey = 1}));
    EXPECT_EQ(game::gameState.room, RoomId::StartRoom);
  }
  EXPECT_TRUE(Backend().CursorShown());
}

// A mask decides when it is exactly 1 or 2. In {5, 1} the middle button spoils the left one at
// first, and letting it go leaves 1, which continues; {4, 0, 2} passes over the middle press and
// ends.
INSTANTIATE_TEST_SUITE_P(Buttons, QuitConfirmation,
                         testing::Values(Answer{"left", {1}, false}, Answer{"right", {2}, true},
                                         Answer{"both_then_left_released", {3, 2}, true},
                                         Answer{"both_then_right_released", {3, 1}, false},
                                         Answer{"middle_then_left", {4, 0, 1}, false},
                                         Answer{"middle_then_right", {4, 0, 2}, true},
                                         Answer{"left_and_middle_then_left", {5, 1}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

class GiveUpTest : public GameTest {};

// The press that ends the question is not the one that ends the game.
TEST_F(GiveUpTest, WaitsForAFreshPressAfterTheRightButton) {
  // The right button is held for 3000 ms and then let go, with no press after it. Were the held
  // button taken for the ending's press, the code would be 0.
  Install(
      Mouse().Command(Operate, Hotspot4).Hold(200, 150, 2, 3000).Hold(200, 150, 0, 10).Events());
  StartInRoom(RoomId::StartRoom);
  game::ReadCommand();
  testing::internal::CaptureStdout();
  const std::optional<int> code = ExitCodeOf([] { game::DispatchTurn(); });
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(code, 124) << "with no press after the release, the replay runs out";
  EXPECT_EQ(Backend().shown.back().lines, kGiveUp);
}

class WinTest : public GameTest {
 protected:
  // Takes the GLOAMBEAST once the coin has brought it back; returns the exit
  // code. The mouse starts once the title is over.
  std::optional<int> Win(Mouse mouse) {
    Install(mouse.Events());
    StartInRoom(RoomId::JukeboxRoom, true);
    SetStory({.progress = 7, .creatureStage = 3});
    game::ReadCommand();
    // The sequence reads the mouse only in its final wait.
    Backend().onButtons = [&] {
      // The closing screen is caught at the first query alone; later ones find closingText filled
      // and leave the copy as it is.
      if (!closingText.empty()) return;
      for (int y : {10, 20, 30, 40, 55}) closingText.push_back(TextAt(10, y));
      walkerTrail = Region(20, 120, 319, 160);
      titleBelow = Region(0, 161, 319, 199);
    };
    // Time and pauses count from here, after the command was read, so what went before the
    // sequence is left out of both.
    startMs = Backend().Clock().Now();
    Backend().pauses.clear();
    // Runs after the pauses are cleared, since a hook may tell the steps apart by pauses.size().
    if (probe) probe();
    testing::internal::CaptureStdout();
    const std::optional<int> code = ExitCodeOf([] { game::DispatchTurn(); });
    out = testing::internal::GetCapturedStdout();
    return code;
  }
  std::function<void()> probe;  // sets hooks on the new backend before the sequence
  std::uint64_t startMs = 0;
  std::string out;
  // The closing screen as the final wait begins.
  std::vector<std::string> closingText;
  std::vector<std::uint8_t> walkerTrail, titleBelow;
};

TEST_F(WinTest, PlaysTheWholeSequenceThenEndsOnAPress) {
  // The 40000 ms outlast the sequence, whose pauses add up to 1420 ticks of 20 ms, or 28400 ms, so
  // that the click falls into the final wait.
  const std::optional<int> code =
      Win(Mouse().Wait(12000).Command(Take, Hotspot2).Wait(40000).Click(160, 100));
  EXPECT_EQ(code, 0);
  EXPECT_EQ(out, std::string(game::CreditLine()) + "\n");

  std::vector<Lines> panels;
  for (const Shown& s : Backend().shown) panels.push_back(s.lines);
  EXPECT_EQ(panels, gloamtest::kWinningPanels);

  // The first ten pauses come to 820 ticks, and the walk adds 300 of 2 ticks each, 600 more.
  std::vector<std::uint16_t> pauses = {100, 40, 40, 100, 40, 100, 100, 100, 100, 100};
  pauses.insert(pauses.end(), 300, 2);
  EXPECT_EQ(Backend().pauses, pauses);
  // The sum covers the first nine pauses: 320 ticks for the first five and 400 for the next four,
  // 14400 ms in all. The tenth follows the last line.
  EXPECT_EQ(Backend().shown.back().ms - startMs, (100u + 40 + 40 + 100 + 40 + 400) * 20)
      << "the fifth figure's line comes after 720 ticks";

  EXPECT_FALSE(Backend().CursorShown());
  EXPECT_TRUE(std::all_of(Screen().begin(), Screen().end(), [](auto p) { return p == 0; }));
  EXPECT_FALSE(Backend().GraphicsMode());
}

TEST_F(WinTest, TheClosingScreenHasTheTextAndTheWalkersTrail) {
  Win(Mouse().Wait(12000).Command(Take, Hotspot2).Wait(40000).Click(160, 100));
  EXPECT_EQ(closingText,
            (std::vector<std::string>{
                "HERE YOU ARE, FIVE YEARS OLD AND YOU", "HAVE SOLVED THE MYSTERY WITH THE NOT",
                "SO BOGUS GLOAMBEAST, AND MAYBE SAVED", "THE WORLD", "PRESS MOUSE BOTTON TO END"}));
  // The figure walked off the right edge; its first column stays behind.
  const auto figure = fixture::BlockOf(game::Asset::spriteWalker).pixels;
  // Columns 20 to 319 are 300, as many as the walk has pauses, and each must repeat column 0 of
  // the 26 pixel wide figure.
  EXPECT_EQ(walkerTrail, ColumnRepeated(figure, 26, 0, 300));
  EXPECT_EQ(titleBelow, fixture::Crop(fixture::TitlePicture(), 0, 161, 319, 199).pixels);
}

// Each picture is drawn before the pause that holds it, each answer after
// the drawing it goes with.
TEST_F(WinTest, DrawsEachStepBeforeItsPause) {
  const auto figure = fixture::BlockOf(game::Asset::spriteWalker).pixels;
  probe = [&] {
    Backend().onShown = [&] {
      switch (Backend().shown.size()) {
        case 1:
          EXPECT_TRUE(Holds(52, 40, game::Asset::patchCreatureAbsent));
          EXPECT_TRUE(Holds(210, 0, game::Asset::patchFinaleInventory));
          break;
        case 2:
          EXPECT_TRUE(Holds(52, 40, game::Asset::patchCreatureAbsent)) << "still the jukebox room";
          break;
        case 3:
          EXPECT_TRUE(Holds(0, 0, game::Asset::picNight));
          EXPECT_EQ(Region(121, 0, 210, 80), std::vector<std::uint8_t>(90 * 81, 0));
          break;
      }
    };
    Backend().onPause = [&] {
      // The pause at hand is not yet in the list: case 1 is the second pause, and case 10 comes
      // after the ten that precede the walk.
      switch (Backend().pauses.size()) {
        case 1: EXPECT_TRUE(Holds(0, 0, game::Asset::picHatchRoom)); break;
        case 2: EXPECT_TRUE(Holds(0, 0, game::Asset::picStartRoom)); break;
        case 4: EXPECT_TRUE(Holds(0, 0, game::Asset::picDay)); break;
        case 10:  // the walk's first pause
          EXPECT_EQ(Region(21, 120, 46, 160), figure);
          EXPECT_EQ(TextAt(10, 40), "THE WORLD");
          EXPECT_EQ(TextAt(10, 55), "") << "the prompt comes after the walk";
          break;
      }
    };
  };
  EXPECT_EQ(Win(Mouse().Wait(12000).Command(Take, Hotspot2).Wait(40000).Click(160, 100)), 0);
  EXPECT_EQ(Backend().shown.size(), 8u);
}

TEST_F(WinTest, AButtonHeldThroughTheSequenceEndsItAtThePrompt) {
  // The button goes down to pick Hotspot2 and stays down for 60000 ms, beyond the whole 28400 ms
  // of pauses. Unlike giving up, this ending takes a button that is already held.
  const std::optional<int> code = Win(Mouse().Wait(12000).Pick(Take).Hold(165, 30, 1, 60000));
  EXPECT_EQ(code, 0);
  // 1420 ticks of pauses, and the one query that sees the button.
  EXPECT_EQ(Backend().Clock().Now() - startMs, 1420u * 20u + 1u);
}

}  // namespace
}  // namespace gametest
