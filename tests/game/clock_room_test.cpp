// The clock room's table: the heavy clock, taken and kicked back.
#include "game/assets.h"
#include "turn_cases.h"

namespace gametest {
namespace {

// clang-format off
const TurnCase kCases[] = {
    {"1 back to the hatch room", {.progress = 3}, Operate, Hotspot4, NoObject,
     {"DON'T YOU LIKE THE ROOM"}, {.progress = 3}, HatchRoom, {{0, 0, picHatchRoom}}},
    {"2 taking the clock", {.progress = 3}, Take, Hotspot1, NoObject,
     {"YOU'RE THE NEW OWNER OF THIS", "RATHER HEAVY CLOCK"}, {.progress = 3, .hasClock = 1},
     ClockRoom, {{2, 2, patchClockTaken}}, 91, {{90, {2, 2, patchClockTaken}, false}}},
    {"2 taking it again after the throw", {.progress = 7, .hasCoin = 1}, Take, Hotspot1,
     NoObject, {"YOU'RE THE NEW OWNER OF THIS", "RATHER HEAVY CLOCK"},
     {.progress = 7, .hasClock = 1, .hasCoin = 1}, ClockRoom, {{2, 2, patchClockTaken}}, 91},
    {"3 the clock on its own corner", {.progress = 3, .hasClock = 1}, Use, ClockItem, Hotspot1,
     {"LEAVE THIS SWEAT OLD CLOCK?"}, {.progress = 3, .hasClock = 1}, ClockRoom,
     {{0, 0, picClockRoom}}},
    {"4 kicked back from the second place", {.progress = 3, .hasClock = 1}, Use, ClockItem,
     Hotspot2, {"MY FOOOOOOT!!!", "YOU KICK THE DAMN CLOCK BACK TO", "THE CORNER"},
     {.progress = 3}, ClockRoom, {{2, 2, patchClockBack}}, 91},
    {"4 kicked back from the third place", {.progress = 3, .hasClock = 1}, Use, ClockItem,
     Hotspot3, {"MY FOOOOOOT!!!", "YOU KICK THE DAMN CLOCK BACK TO", "THE CORNER"},
     {.progress = 3}, ClockRoom, {{2, 2, patchClockBack}}, 91},
    {"no row taking a carried clock", {.progress = 3, .hasClock = 1}, Take, Hotspot1, NoObject,
     {"NO WAY"}, {.progress = 3, .hasClock = 1}, ClockRoom, {{0, 0, picClockRoom}}},
    {"no row the clock on the way out", {.progress = 3, .hasClock = 1}, Use, ClockItem, Hotspot4,
     {"NO WAY"}, {.progress = 3, .hasClock = 1}, ClockRoom},
    {"no row the clock on itself", {.progress = 3, .hasClock = 1}, Use, ClockItem, ClockItem,
     {"NO WAY"}, {.progress = 3, .hasClock = 1}, ClockRoom},
    {"no row operating the corner", {.progress = 3}, Operate, Hotspot1, NoObject, {"NO WAY"},
     {.progress = 3}, ClockRoom},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(ClockRoom, RoomTurn, testing::ValuesIn(InRoom(ClockRoom, kCases)),
                         CaseName);

using ClockRoomTest = GameTest;

// Takes the clock, walks out to the hatch room and comes back, then looks at the screen: the
// emptied corner has to survive a change of rooms, which draws another room's picture in between.
// The car room, by contrast, must keep nothing of its screen.
TEST_F(ClockRoomTest, KeepsTheCornerAsLeft) {
  StartInRoom(ClockRoom);
  // The story leaves hasClock at its default, so the Take below is the table's "2 taking the
  // clock" and not the "NO WAY" for a clock already carried.
  SetStory({.progress = 3});
  Give(Take, Hotspot1);
  Give(Operate, Hotspot4);  // to the hatch room
  Give(Operate, Hotspot2);  // and back
  // Stops the test here if the way back failed, as the check of the corner below would then look
  // at another room's picture.
  ASSERT_EQ(game::gameState.room, ClockRoom);
  // The patch must lie at (2, 2), the place where the table expects it right after the Take.
  EXPECT_TRUE(Holds(2, 2, patchClockTaken));
}

}  // namespace
}  // namespace gametest
