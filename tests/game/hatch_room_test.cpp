// The hatch room's table: the crossroads of the house.
#include "game/assets.h"
#include "turn_cases.h"

namespace gametest {
namespace {

// clang-format off
const TurnCase kCases[] = {
    {"1 the micro-hatch is locked", {.progress = 3}, Operate, Hotspot1, NoObject,
     {"THE MICRO-HATCH IS EXTREMELY", "LOCKED"}, {.progress = 3}, HatchRoom},
    {"2 the clock won't fit", {.progress = 4, .hasClock = 1}, Operate, Hotspot1, NoObject,
     {"THE THE HEAVY CLOCK WON'T FIT"}, {.progress = 4, .hasClock = 1}, HatchRoom},
    {"3 through the hole", {.progress = 4}, Operate, Hotspot1, NoObject,
     {"YOU SQUEASE THROUGH THE HOLE"}, {.progress = 4}, CarRoom, {{0, 0, picCarRoom}}},
    {"3 through the hole later on", {.progress = 7}, Operate, Hotspot1, NoObject,
     {"YOU SQUEASE THROUGH THE HOLE"}, {.progress = 7}, CarRoom, {{0, 0, picCarRoom}}},
    {"4 the clock room door opens", {.progress = 2}, Operate, Hotspot2, NoObject,
     {"WHAT A DOOR!"}, {.progress = 3}, HatchRoom, {{93, 27, patchHatchDoorOpen}}, 5,
     {{0, {93, 27, patchHatchDoorAjar}}}},
    {"5 into the clock room", {.progress = 3}, Operate, Hotspot2, NoObject, {"WHAT A ROOM"},
     {.progress = 3}, ClockRoom, {{0, 0, picClockRoom}}},
    {"6 the side door kicked", {.progress = 2}, Operate, Hotspot3, NoObject,
     {"YOU KICK UP THE DOOR"}, {.progress = 2, .creatureStage = 1}, HatchRoom,
     {{46, 26, patchSideDoorKicked}}},
    {"7 the first glimpse", {.progress = 2, .creatureStage = 1}, Operate, Hotspot3, NoObject,
     {"A NEW ROOM AND", "WHAT'S THAT...", "WASN'T IT THE GLOAMBEAST"},
     {.progress = 2, .creatureStage = 2}, JukeboxRoom,
     {{0, 0, picJukeboxRoom}, {52, 40, patchCreatureAbsent}}, 100,
     {{0, {0, 0, picJukeboxRoom}},
      {1, {52, 40, patchCreatureA}},
      {2, {52, 40, patchCreatureB}},
      {3, {52, 40, patchCreatureA}}}},
    {"8 no more glimpses", {.progress = 2, .creatureStage = 2}, Operate, Hotspot3, NoObject,
     {"A NEW ROOM AND", "NO MORE"}, {.progress = 2, .creatureStage = 2}, JukeboxRoom,
     {{0, 0, picJukeboxRoom}}},
    {"8 none once it is back", {.progress = 2, .creatureStage = 3}, Operate, Hotspot3, NoObject,
     {"A NEW ROOM AND", "NO MORE"}, {.progress = 2, .creatureStage = 3}, JukeboxRoom},
    {"9 back to the start room", {.progress = 2}, Operate, Hotspot4, NoObject,
     {"NOW YOU'RE BACK THERE YOU BEGAN"}, {.progress = 2}, StartRoom, {{0, 0, picStartRoom}}},
    {"9 back with door 1 just opened", {.progress = 6}, Operate, Hotspot4, NoObject,
     {"NOW YOU'RE BACK THERE YOU BEGAN"}, {.progress = 7}, StartRoom,
     {{7, 34, patchStartDoor1Open}}},
    {"9 back with door 1 open on both sides", {.progress = 7}, Operate, Hotspot4, NoObject,
     {"NOW YOU'RE BACK THERE YOU BEGAN"}, {.progress = 7}, StartRoom,
     {{7, 34, patchStartDoor1Open}}},
    {"10 the clock smashes the hatch", {.progress = 3, .hasClock = 1}, Use, ClockItem, Hotspot1,
     {"YOU SMASH THE HATCH [BAAANG]"}, {.progress = 4, .hasClock = 1}, HatchRoom,
     {{20, 59, patchHatchSmashed}}},
    {"no row smashing it again", {.progress = 4, .hasClock = 1}, Use, ClockItem, Hotspot1,
     {"NO WAY"}, {.progress = 4, .hasClock = 1}, HatchRoom, {{0, 0, picHatchRoom}}},
    {"no row smashing a closed room's hatch", {.progress = 2, .hasClock = 1}, Use, ClockItem,
     Hotspot1, {"NO WAY"}, {.progress = 2, .hasClock = 1}, HatchRoom},
    {"no row taking the hatch", {.progress = 2}, Take, Hotspot1, NoObject, {"NO WAY"},
     {.progress = 2}, HatchRoom},
    {"no row operating the clock", {.progress = 3, .hasClock = 1}, Operate, ClockItem, NoObject,
     {"NO WAY"}, {.progress = 3, .hasClock = 1}, HatchRoom},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(HatchRoom, RoomTurn, testing::ValuesIn(InRoom(HatchRoom, kCases)),
                         CaseName);

using HatchRoomTest = GameTest;

// The table row for the first glimpse gives only the total of 100 ticks. This test also pins how
// that total is split, which a changed rhythm with the same sum would otherwise get past.
TEST_F(HatchRoomTest, TheGlimpseShowsBothPosesInTurnForTwoSeconds) {
  StartInRoom(HatchRoom);
  // Stage 1 is what selects the glimpse: by the table, stage 0 only kicks the door open, and
  // stages 2 and 3 enter the jukebox room with no glimpse.
  SetStory({.progress = 2, .creatureStage = 1});
  Give(Operate, Hotspot3);
  // The whole sequence runs inside Give, so the list is complete by now. It must match exactly, so
  // an extra pause anywhere in the turn fails too.
  EXPECT_EQ(Backend().pauses, (std::vector<std::uint16_t>{40, 10, 40, 10}));
  // The pauses add up to 40 + 10 + 40 + 10 = 100 ticks of 20 ms, which is 2000 ms. The clock is
  // read as it stands, not as a difference, so nothing before the turn may spend game time.
  // Starting with the title would break this.
  EXPECT_EQ(Backend().Clock().Now(), 100u * 20u);
}

// Leaves the room and returns, to show that changes drawn into it survive. Each turn relies on the
// state and the room left by the one before, so the order of the commands matters.
TEST_F(HatchRoomTest, KeepsItsDoorsAndHatchAsLeft) {
  StartInRoom(HatchRoom);
  SetStory({.progress = 3, .hasClock = 1});
  // Needs progress 3 and the clock in hand, and moves progress on to 4, after which the same
  // command is refused.
  Give(Use, ClockItem, Hotspot1);  // smashed
  Give(Operate, Hotspot3);         // side door kicked
  Give(Operate, Hotspot2);         // into the clock room
  // The current room decides what a hotspot means. Here it is the way out of the clock room, while
  // in the hatch room the same pick leads to the start room.
  Give(Operate, Hotspot4);         // and back
  // Stops the test if the way back failed, since the checks below would then compare another
  // room's picture.
  ASSERT_EQ(game::gameState.room, HatchRoom);
  // Both patches were drawn before the room was left, so a fresh copy of the room picture would
  // fail here. Holds leaves out whatever part of a patch reaches into the panel area from row 90
  // down.
  EXPECT_TRUE(Holds(20, 59, patchHatchSmashed));
  EXPECT_TRUE(Holds(46, 26, patchSideDoorKicked));
}

}  // namespace
}  // namespace gametest
