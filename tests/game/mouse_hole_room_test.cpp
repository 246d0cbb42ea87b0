// The mouse-hole room's table: the broken door, the bad guy and the coin.
#include "fixture_data.h"
#include "game/assets.h"
#include "turn_cases.h"

namespace gametest {
namespace {

const std::vector<std::string> kThrow = {"YOU THROW YOUR CLOCK TO THE BAD",
                                         "GUY, BUT HE JUMPS INTO THE MOUSE", "HOLE", "",
                                         "A COIN FLIES INTO YOUR POCKET"};

// clang-format off
const TurnCase kCases[] = {
    {"1 fixing the door", {.progress = 4}, Operate, Hotspot2, NoObject, {"YOU FIX THE DOOR"},
     {.progress = 5}, MouseHoleRoom, {{6, 28, patchDoorFixed}}},
    {"2 opening it", {.progress = 5}, Operate, Hotspot2, NoObject, {"GENTLY YOU OPEN THE DOOR"},
     {.progress = 6}, MouseHoleRoom, {{13, 28, patchMouseHoleDoorOpen}}},
    {"3 through it just opened", {.progress = 6}, Operate, Hotspot2, NoObject,
     {"BACK HERE AGAIN"}, {.progress = 7}, StartRoom, {{7, 34, patchStartDoor1Open}}},
    {"3 through it open on both sides", {.progress = 7}, Operate, Hotspot2, NoObject,
     {"BACK HERE AGAIN"}, {.progress = 7}, StartRoom, {{7, 34, patchStartDoor1Open}}},
    {"4 the mouse hole", {.progress = 4}, Operate, Hotspot3, NoObject,
     {"GO INTO THE MOUSE HOLE - NO"}, {.progress = 4}, MouseHoleRoom},
    {"5 back to the car", {.progress = 4}, Operate, Hotspot4, NoObject,
     {"TAKE A LOOK AT THE CAR AGAIN"}, {.progress = 4}, CarRoom, {{0, 0, picCarRoom}}},
    {"6 the angry bad guy", {.progress = 4}, Take, Hotspot1, NoObject,
     {"NO, HE LOOKS PRETTY ANGRY"}, {.progress = 4}, MouseHoleRoom},
    {"7 after the throw", {.progress = 4, .hasCoin = 1}, Take, Hotspot1, NoObject,
     {"YOU'LL NEVER SEE YOUR CLOCK", "AGAIN"}, {.progress = 4, .hasCoin = 1}, MouseHoleRoom},
    {"8 the throw", {.progress = 4, .hasClock = 1}, Use, ClockItem, Hotspot1, kThrow,
     {.progress = 4, .hasCoin = 1}, MouseHoleRoom,
     {{47, 38, patchBadGuyGone}, {210, 60, labelCoin}}, 21 + 91 + 111,
     {{111, {47, 38, patchBadGuyGone}, false}, {112, {47, 38, patchBadGuyGone}}}},
    {"8 a second throw gives a coin again", {.progress = 7, .hasClock = 1, .hasCoin = 1}, Use,
     ClockItem, Hotspot1, kThrow, {.progress = 7, .hasCoin = 1}, MouseHoleRoom,
     {{47, 38, patchBadGuyGone}, {210, 60, labelCoin}}, 21 + 91 + 111},
    {"no row operating the bad guy", {.progress = 4}, Operate, Hotspot1, NoObject, {"NO WAY"},
     {.progress = 4}, MouseHoleRoom, {{0, 0, picMouseHoleRoom}}},
    {"no row taking the door", {.progress = 4}, Take, Hotspot2, NoObject, {"NO WAY"},
     {.progress = 4}, MouseHoleRoom},
    {"no row the bad guy on the clock", {.progress = 4, .hasClock = 1}, Use, Hotspot1, ClockItem,
     {"NO WAY"}, {.progress = 4, .hasClock = 1}, MouseHoleRoom},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(MouseHoleRoom, RoomTurn, testing::ValuesIn(InRoom(MouseHoleRoom, kCases)),
                         CaseName);

using MouseHoleRoomTest = GameTest;

// The bad guy's label leaves upwards, the clock's label takes his row, the
// coin flies in from the right edge; nothing is erased behind them, so the
// trailing columns keep the last pixels drawn there.
TEST_F(MouseHoleRoomTest, TheThrowMovesThreeLabelsWithoutErasing) {
  StartInRoom(MouseHoleRoom);
  SetStory({.progress = 4, .hasClock = 1});
  const auto badGuy = Region(120, 0, 210, 20);
  auto clockLabel = Region(210, 0, 300, 20);
  // Column 210 is shared: the upward move has left there the bad guy
  // label's bottom right pixel before the clock label is taken up.
  for (std::size_t row = 0; row < 21; ++row) clockLabel[row * 91] = badGuy[20 * 91 + 90];
  Give(Use, ClockItem, Hotspot1);
  EXPECT_EQ(Region(120, 0, 210, 20), clockLabel);
  EXPECT_EQ(Region(211, 0, 300, 20), ColumnRepeated(clockLabel, 91, 90, 90));
  const auto coin = fixture::BlockOf(labelCoin).pixels;
  EXPECT_EQ(Region(301, 60, 319, 80), ColumnRepeated(coin, 91, 90, 19));
}

TEST_F(MouseHoleRoomTest, KeepsTheDoorAndTheBadGuysAbsenceAsLeft) {
  StartInRoom(MouseHoleRoom);
  SetStory({.progress = 4, .hasClock = 1});
  Give(Operate, Hotspot2);         // fixed
  Give(Use, ClockItem, Hotspot1);  // thrown
  Give(Operate, Hotspot4);         // to the car
  Give(Operate, Hotspot3);         // and back
  ASSERT_EQ(game::gameState.room, MouseHoleRoom);
  EXPECT_TRUE(Holds(6, 28, patchDoorFixed));
  EXPECT_TRUE(Holds(47, 38, patchBadGuyGone));
}

}  // namespace
}  // namespace gametest
