// The car room's table: a passage that never changes.
#include "fixture_data.h"
#include "game/assets.h"
#include "gfx/surface.h"
#include "turn_cases.h"

namespace gametest {
namespace {

// clang-format off
const TurnCase kCases[] = {
    {"1 on to the mouse-hole room", {.progress = 4}, Operate, Hotspot3, NoObject,
     {"YET ANOTHER ROOM"}, {.progress = 4}, MouseHoleRoom, {{0, 0, picMouseHoleRoom}}},
    {"1 on with door 1 just opened", {.progress = 6}, Operate, Hotspot3, NoObject,
     {"YET ANOTHER ROOM"}, {.progress = 7}, MouseHoleRoom, {{13, 28, patchMouseHoleDoorOpen}}},
    {"1 on with door 1 open on both sides", {.progress = 7}, Operate, Hotspot3, NoObject,
     {"YET ANOTHER ROOM"}, {.progress = 7}, MouseHoleRoom, {{13, 28, patchMouseHoleDoorOpen}}},
    {"2 back through the hole", {.progress = 4}, Operate, Hotspot4, NoObject,
     {"YOU SQUEASE BACK THROUGH THE", "HOLE"}, {.progress = 4}, HatchRoom,
     {{0, 0, picHatchRoom}}},
    {"3 the clock will not fit", {.progress = 7, .hasClock = 1}, Operate, Hotspot4, NoObject,
     {"THE CLOCK YOU HAVE WILL NOT FIT"}, {.progress = 7, .hasClock = 1}, CarRoom,
     {{0, 0, picCarRoom}}},
    {"4 something on the car", {.progress = 4}, Use, Hotspot1, Hotspot2,
     {"YOU CAN'T FIGURE OUT WHERE ON", "THE CAR TO PUT IT"}, {.progress = 4}, CarRoom},
    {"no row the car on something", {.progress = 4}, Use, Hotspot2, Hotspot1, {"NO WAY"},
     {.progress = 4}, CarRoom},
    {"no row operating the car", {.progress = 4}, Operate, Hotspot2, NoObject, {"NO WAY"},
     {.progress = 4}, CarRoom},
    {"no row taking the car", {.progress = 4}, Take, Hotspot2, NoObject, {"NO WAY"},
     {.progress = 4}, CarRoom},
    {"no row the clock on the car", {.progress = 7, .hasClock = 1}, Use, ClockItem, Hotspot2,
     {"NO WAY"}, {.progress = 7, .hasClock = 1}, CarRoom},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(CarRoom, RoomTurn, testing::ValuesIn(InRoom(CarRoom, kCases)), CaseName);

using CarRoomTest = GameTest;

// Scribbles over the room on the screen, leaves by Hotspot3 and checks that the loaded picture
// still equals the fixture's. If leaving copied the screen back into picCarRoom, the frame would
// turn up again on the next visit.
TEST_F(CarRoomTest, LeavingSavesNothingOfTheCarRoom) {
  StartInRoom(CarRoom);
  // Progress 4 is a stage at which the table above expects Operate on Hotspot3 to lead on to the
  // mouse-hole room.
  SetStory({.progress = 4});
  // Drawn straight to the screen in colour 15 and not through a command, so the loaded picture has
  // no part in it.
  gfx::FrameRect(0, 0, 210, 80, 15);  // whatever the screen shows...
  Give(Operate, Hotspot3);
  // game::picCarRoom is the picture the game holds in memory, while the unqualified picCarRoom
  // names the asset, by which the fixture gives the pixels as they should be.
  EXPECT_EQ(game::picCarRoom->pixels, fixture::BlockOf(picCarRoom).pixels);  // ...stays out
}

}  // namespace
}  // namespace gametest
