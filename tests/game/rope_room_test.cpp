// The rope room's table: the key under the board and the rope on its hook.
#include "game/assets.h"
#include "turn_cases.h"

namespace gametest {
namespace {

// clang-format off
const TurnCase kCases[] = {
    {"1 back to the start room", {.progress = 1}, Operate, Hotspot4, NoObject,
     {"YOU EXIT THE WHOLE ROOM"}, {.progress = 1}, StartRoom, {{0, 0, picStartRoom}}},
    {"2 the board", {}, Take, Hotspot1, NoObject, {"IT'S MUCH TOO HEAVY"}, {}, RopeRoom},
    {"3 the key once the rope is down", {.ropeState = 2}, Take, Hotspot2, NoObject,
     {"NOW YOU HAVE THE KEY"}, {.ropeState = 2, .hasKey = 1}, RopeRoom,
     {{26, 76, patchKeyTaken}}, 91, {{90, {26, 76, patchKeyTaken}, false}}},
    {"4 the key under the roped board", {.ropeState = 0}, Take, Hotspot2, NoObject,
     {"IT'S STUCK UNDER THE BOARD"}, {.ropeState = 0}, RopeRoom},
    {"4 the key while the rope is carried", {.ropeState = 1}, Take, Hotspot2, NoObject,
     {"IT'S STUCK UNDER THE BOARD"}, {.ropeState = 1}, RopeRoom},
    {"5 the rope from the hook", {.ropeState = 0}, Take, Hotspot3, NoObject,
     {"YOU GRAB HOLD OF THE ROPE"}, {.ropeState = 1}, RopeRoom,
     {{87, 28, patchHookEmpty}, {18, 62, patchBoardKeyNoRope}}, 91,
     {{90, {87, 28, patchHookEmpty}, false}}},
    {"5 the rope from the board before the key", {.ropeState = 2}, Take, Hotspot3, NoObject,
     {"YOU GRAB HOLD OF THE ROPE"}, {.ropeState = 1}, RopeRoom,
     {{87, 28, patchHookEmpty}, {18, 62, patchBoardKeyNoRope}}, 91},
    {"5 the rope from the board after the key", {.ropeState = 2, .hasKey = 1}, Take, Hotspot3,
     NoObject, {"YOU GRAB HOLD OF THE ROPE"}, {.ropeState = 1, .hasKey = 1}, RopeRoom,
     {{87, 28, patchHookEmpty}, {18, 63, patchBoardBare}}, 91},
    {"6 the rope while carried", {.ropeState = 1}, Take, Hotspot3, NoObject,
     {"THAT'S SOMETHING YOU CAN'T GET"}, {.ropeState = 1}, RopeRoom},
    {"7 hanging the rope back one row low", {.ropeState = 1}, Use, RopeItem, Hotspot3,
     {"YOU HANG THE ROPE BACK ON THE", "HOOK"}, {.ropeState = 0}, RopeRoom,
     {{87, 28, patchRopeHung}}, 91, {{90, {87, 28, patchRopeHung}, false}}},
    {"8 laying the rope down", {.ropeState = 1}, Use, RopeItem, Hotspot1, {"DONE"},
     {.ropeState = 2}, RopeRoom, {{18, 62, patchBoardRopeDown}}, 91},
    {"9 kicking the rope down", {.ropeState = 0}, Use, Hotspot3, Hotspot1,
     {"YOU KICK THE ROPE DOWN"}, {.ropeState = 2}, RopeRoom,
     {{18, 62, patchBoardRopeDown}, {87, 28, patchHookEmpty}}},
    {"no row the key again", {.ropeState = 2, .hasKey = 1}, Take, Hotspot2, NoObject, {"NO WAY"},
     {.ropeState = 2, .hasKey = 1}, RopeRoom, {{0, 0, picRopeRoom}}},
    {"no row kicking a carried rope", {.ropeState = 1}, Use, Hotspot3, Hotspot1, {"NO WAY"},
     {.ropeState = 1}, RopeRoom},
    {"no row kicking a rope already down", {.ropeState = 2}, Use, Hotspot3, Hotspot1,
     {"NO WAY"}, {.ropeState = 2}, RopeRoom},
    {"no row the board on the rope", {}, Use, Hotspot1, Hotspot3, {"NO WAY"}, {}, RopeRoom},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(RopeRoom, RoomTurn, testing::ValuesIn(InRoom(RopeRoom, kCases)), CaseName);

using RopeRoomTest = GameTest;

// Once the key is gone, the rope lies on a board without it.
TEST_F(RopeRoomTest, TheRopeComesDownOnABoardWithoutTheKeyOnceTheKeyIsTaken) {
  // The kick below is answered only while the rope hangs on its hook, so this test needs the room
  // in its opening state, with ropeState at 0.
  StartInRoom(RopeRoom);
  // This takes ropeState from 0 to 2 and draws patchBoardRopeDown at (18,62). The key can be taken
  // only in that state.
  Give(Use, Hotspot3, Hotspot1);  // kicked down
  // The key's patch goes to (26,76), inside the board's area, so the region read next shows the
  // rope lying there and no key.
  Give(Take, Hotspot2);           // the key
  // Both corners count, so this is 86 by 27 pixels, starting where patchBoardRopeDown is drawn.
  const std::vector<std::uint8_t> boardWithoutKey = Region(18, 62, 103, 88);
  // The loaded patch itself must have changed, not just the screen, because a later laying down
  // draws from it again.
  EXPECT_EQ(game::patchBoardRopeDown->pixels, boardWithoutKey);
  // Picking the rope up draws the bare board over the rope. Without this step the last comparison
  // would hold simply because the screen had not changed.
  Give(Take, Hotspot3);           // the rope again
  // Carrying the rope is ropeState 1, which this row of the table requires. It draws
  // patchBoardRopeDown once more, and a patch still holding the key would bring the key back here.
  Give(Use, RopeItem, Hotspot1);  // laid down
  EXPECT_EQ(Region(18, 62, 103, 88), boardWithoutKey);
}

TEST_F(RopeRoomTest, KeepsTheHookAndTheBoardAsLeft) {
  StartInRoom(RopeRoom);
  // With progress at 1 a single Operate on the start room's second hotspot leads back in, so no
  // extra turn is needed to open the door first.
  SetStory({.progress = 1});
  Give(Use, Hotspot3, Hotspot1);
  // The start room's picture is drawn from (0,0) over the rope room, so the patches found at the
  // end must have been drawn again on the way back in.
  Give(Operate, Hotspot4);  // out to the start room
  Give(Operate, Hotspot2);  // and back in
  // This stops the test if either door did not lead where expected, since the two patch checks
  // mean something only in the rope room.
  ASSERT_EQ(game::gameState.room, RopeRoom);
  // Entering from the plain room picture alone would show the rope on its hook again; both halves
  // of the kick have to survive, the board here and the hook below.
  EXPECT_TRUE(Holds(18, 62, patchBoardRopeDown));
  EXPECT_TRUE(Holds(87, 28, patchHookEmpty));
}

}  // namespace
}  // namespace gametest
