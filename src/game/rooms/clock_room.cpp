// The clock room: the heavy clock in its corner, to take and to kick back.
#include "game/rooms/room_table.h"
#include "game/slides.h"

namespace game {
namespace {

// clang-format off
const TurnRow kRows[] = {
    // 1
    {Operate, Hotspot4, kAnyObject, kAlways, [] {
       LeaveRoom(picClockRoom, HatchRoom, picHatchRoom);
       SetLine(1, "DON'T YOU LIKE THE ROOM");
     }},
    // 2: only hasClock is asked, so a thrown clock can be taken again
    {Take, Hotspot1, kAnyObject, [] { return gameState.hasClock == 0; }, [] {
       SetLine(1, "YOU'RE THE NEW OWNER OF THIS");
       SetLine(2, "RATHER HEAVY CLOCK");
       gameState.hasClock = 1;
       SlideToInventory(0, 20);
       gfx::DrawBlock(2, 2, patchClockTaken);
     }},
    // 3
    {Use, ClockItem, Hotspot1, kAlways, [] {
       SetLine(1, "LEAVE THIS SWEAT OLD CLOCK?");
     }},
    // 4
    {Use, ClockItem, Hotspot2 | Hotspot3, kAlways, [] {
       SetLine(1, "MY FOOOOOOT!!!");
       SetLine(2, "YOU KICK THE DAMN CLOCK BACK TO");
       SetLine(3, "THE CORNER");
       gameState.hasClock = 0;
       SlideFromInventory(0, 20);
       gfx::DrawBlock(2, 2, patchClockBack);
     }},
};
// clang-format on

}  // namespace

const std::span<const TurnRow> kClockRoomRows = kRows;

}  // namespace game
