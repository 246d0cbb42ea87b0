// The start room's table, row by row, and what it keeps between visits.
#include "game/assets.h"
#include "turn_cases.h"

namespace gametest {
namespace {

// clang-format off
const TurnCase kCases[] = {
    {"1 door 1 broken", {.progress = 4}, Operate, Hotspot1, NoObject,
     {"THE DOOR IS IMPOSSIBLE TO OPEN"}, {.progress = 4}, StartRoom},
    {"2 door 1 opens once mended", {.progress = 5}, Operate, Hotspot1, NoObject,
     {"GENTLY YOU OPEN THE DOOR"}, {.progress = 6}, StartRoom, {{7, 34, patchStartDoor1Open}}},
    {"3 through door 1 draws it open on the other side", {.progress = 6}, Operate, Hotspot1,
     NoObject, {"YOU RECOGNISE THIS ROOM"}, {.progress = 7}, MouseHoleRoom,
     {{13, 28, patchMouseHoleDoorOpen}}},
    {"3 through door 1 once open on both sides", {.progress = 7}, Operate, Hotspot1, NoObject,
     {"YOU RECOGNISE THIS ROOM"}, {.progress = 7}, MouseHoleRoom,
     {{13, 28, patchMouseHoleDoorOpen}}},
    {"4 door 2 opens", {.progress = 0}, Operate, Hotspot2, NoObject,
     {"SUDDENLY YOU OPEN THE DOOR"}, {.progress = 1}, StartRoom, {{97, 34, patchStartDoor2Open}}},
    {"5 through door 2", {.progress = 1}, Operate, Hotspot2, NoObject, {"YOU ENTER THE ROOM"},
     {.progress = 1}, RopeRoom, {{0, 0, picRopeRoom}}},
    {"5 through door 2 later on", {.progress = 7}, Operate, Hotspot2, NoObject,
     {"YOU ENTER THE ROOM"}, {.progress = 7}, RopeRoom, {{0, 0, picRopeRoom}}},
    {"6 door 3 locked", {.progress = 1}, Operate, Hotspot3, NoObject,
     {"THE DOOR SEEMS TO BE LOCKED"}, {.progress = 1}, StartRoom},
    {"7 through door 3", {.progress = 2}, Operate, Hotspot3, NoObject,
     {"THIS ROOM IS SOMETHING REALLY", "SPECIAL"}, {.progress = 2}, HatchRoom,
     {{0, 0, picHatchRoom}}},
    {"9 the key opens door 3", {.progress = 1, .hasKey = 1}, Use, KeyItem, Hotspot3,
     {"YYYYYYYEEEEEEEEEEEEEEES,", "THAT'S THE WAY TO OPEN THE DOOR"},
     {.progress = 2, .hasKey = 1}, StartRoom, {{50, 34, patchStartDoor3Open}}},
    {"no row the key a second time", {.progress = 2, .hasKey = 1}, Use, KeyItem, Hotspot3,
     {"NO WAY"}, {.progress = 2, .hasKey = 1}, StartRoom, {{0, 0, picStartRoom}}},
    {"no row door 3 on the key", {.progress = 1, .hasKey = 1}, Use, Hotspot3, KeyItem,
     {"NO WAY"}, {.progress = 1, .hasKey = 1}, StartRoom},
    {"no row taking a door", {}, Take, Hotspot2, NoObject, {"NO WAY"}, {}, StartRoom},
    {"no row operating the key", {.progress = 1, .hasKey = 1}, Operate, KeyItem, NoObject,
     {"NO WAY"}, {.progress = 1, .hasKey = 1}, StartRoom},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(StartRoom, RoomTurn, testing::ValuesIn(InRoom(StartRoom, kCases)),
                         CaseName);

using StartRoomTest = GameTest;

// The room is captured anew from the screen each time it is left.
TEST_F(StartRoomTest, KeepsItsOpenedDoorsForTheNextVisit) {
  // The test relies on door 2 being shut at the start, as in row 4 of the table, where operating
  // it at progress 0 opens it and moves progress to 1.
  StartInRoom(StartRoom);
  Give(Operate, Hotspot2);  // door 2 opens
  // The same command now has another meaning: at progress 1 door 2 stands open, so operating it
  // leads into the rope room as in row 5.
  Give(Operate, Hotspot2);  // into the rope room
  // Stops the test here on failure, because Hotspot4 is the way back only from the rope room and
  // the checks below would prove nothing.
  ASSERT_EQ(game::gameState.room, RopeRoom);
  Give(Operate, Hotspot4);  // back
  // The comparisons below read the screen, so they mean something only while the start room is the
  // one shown.
  ASSERT_EQ(game::gameState.room, StartRoom);
  // Entering the rope room drew its picture at (0, 0), so an open door seen here has come back
  // with the start room's own picture and was not simply left on the screen.
  EXPECT_TRUE(Holds(97, 34, patchStartDoor2Open));
  // The corners are inclusive, so the region is 211 by 91 pixels. The stored picture must match
  // all of it, which also catches a capture taken with anything else drawn over the room.
  EXPECT_EQ(game::picStartRoom->pixels, Region(0, 0, 210, 90));
}

}  // namespace
}  // namespace gametest
