// The hatch room, the crossroads: the clock room, the micro-hatch to the car
// room, the jukebox room and the way back.
#include "game/creature.h"
#include "game/rooms/room_table.h"
#include "platform/platform.h"

namespace game {
namespace {

// Saves the room as it stands on screen, so patches drawn earlier, such as the smashed hatch, are
// there on the next visit.
void Leave(RoomId to, const gfx::BlockHandle& nextPicture) {
  LeaveRoom(picHatchRoom, to, nextPicture);
}

// The GLOAMBEAST shows itself in the jukebox room for two seconds and is gone.
void FirstGlimpse() {
  CreaturePeeks(patchCreatureB);
  CreaturePeeks(patchCreatureAbsent);
}

// clang-format off
const TurnRow kRows[] = {
    // 1
    {Operate, Hotspot1, kAnyObject, [] { return gameState.progress < 4; }, [] {
       SetLine(1, "THE MICRO-HATCH IS EXTREMELY");
       SetLine(2, "LOCKED");
     }},
    // 2
    {Operate, Hotspot1, kAnyObject,
     [] { return gameState.progress >= 4 && gameState.hasClock == 1; }, [] {
       SetLine(1, "THE THE HEAVY CLOCK WON'T FIT");
     }},
    // 3
    {Operate, Hotspot1, kAnyObject,
     [] { return gameState.progress >= 4 && gameState.hasClock != 1; }, [] {
       SetLine(1, "YOU SQUEASE THROUGH THE HOLE");
       Leave(CarRoom, picCarRoom);
     }},
    // 4
    {Operate, Hotspot2, kAnyObject, [] { return gameState.progress == 2; }, [] {
       gfx::DrawBlock(93, 27, patchHatchDoorAjar);
       platform::Pause(5);
       gfx::DrawBlock(93, 27, patchHatchDoorOpen);
       // From 3 on this hotspot leads into the clock room, and the clock can be used on the hatch.
       gameState.progress = 3;
       SetLine(1, "WHAT A DOOR!");
     }},
    // 5
    {Operate, Hotspot2, kAnyObject, [] { return gameState.progress != 2; }, [] {
       // The start room lets the player in here only from progress 2, so any other value means 3
       // or more: the door is already open.
       Leave(ClockRoom, picClockRoom);
       SetLine(1, "WHAT A ROOM");
     }},
    // 6
    {Operate, Hotspot3, kAnyObject, [] { return gameState.creatureStage == 0; }, [] {
       gameState.creatureStage = 1;
       gfx::DrawBlock(46, 26, patchSideDoorKicked);
       SetLine(1, "YOU KICK UP THE DOOR");
     }},
    // 7
    {Operate, Hotspot3, kAnyObject, [] { return gameState.creatureStage == 1; }, [] {
       Leave(JukeboxRoom, picJukeboxRoom);
       SetLine(1, "A NEW ROOM AND");
       SetLine(2, "WHAT'S THAT...");
       SetLine(3, "WASN'T IT THE GLOAMBEAST");
       gameState.creatureStage = 2;
       // Comes after Leave because the glimpse belongs on the jukebox room's picture. The lines
       // set above are shown only when the action is over, and stage 2 sends later visits to the
       // next row.
       FirstGlimpse();
     }},
    // 8
    {Operate, Hotspot3, kAnyObject, [] { return gameState.creatureStage >= 2; }, [] {
       Leave(JukeboxRoom, picJukeboxRoom);
       SetLine(1, "A NEW ROOM AND");
       SetLine(2, "NO MORE");
     }},
    // 9
    {Operate, Hotspot4, kAnyObject, kAlways, [] {
       Leave(StartRoom, picStartRoom);
       SetLine(1, "NOW YOU'RE BACK THERE YOU BEGAN");
       // Door 1 may have been opened from the mouse-hole side (progress 6) before the player
       // walked round through the car room. The saved start room still shows it shut, so it is
       // drawn open after Leave and progress becomes 7.
       DrawDoor1OpenOnArrival(7, 34, patchStartDoor1Open);
     }},
    // 10
    {Use, ClockItem, Hotspot1, [] { return gameState.progress == 3; }, [] {
       SetLine(1, "YOU SMASH THE HATCH [BAAANG]");
       gfx::DrawBlock(20, 59, patchHatchSmashed);
       // hasClock stays 1, so the open hatch still refuses the player until the clock is put back
       // in its room.
       gameState.progress = 4;
     }},
};
// clang-format on

}  // namespace

const std::span<const TurnRow> kHatchRoomRows = kRows;

}  // namespace game
