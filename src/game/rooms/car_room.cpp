// The car room: a passage between the hatch room and the mouse-hole room.
// Nothing here changes, so its picture is never saved.
#include "game/rooms/room_table.h"

namespace game {
namespace {

// clang-format off
const TurnRow kRows[] = {
    // 1
    {Operate, Hotspot3, kAnyObject, kAlways, [] {
       EnterRoom(MouseHoleRoom, picMouseHoleRoom);
       SetLine(1, "YET ANOTHER ROOM");
       DrawDoor1OpenOnArrival(13, 28, patchMouseHoleDoorOpen);
     }},
    // 2
    {Operate, Hotspot4, kAnyObject, [] { return gameState.hasClock == 0; }, [] {
       EnterRoom(HatchRoom, picHatchRoom);
       SetLine(1, "YOU SQUEASE BACK THROUGH THE");
       SetLine(2, "HOLE");
     }},
    // 3
    {Operate, Hotspot4, kAnyObject, [] { return gameState.hasClock == 1; }, [] {
       SetLine(1, "THE CLOCK YOU HAVE WILL NOT FIT");
     }},
    // 4
    {Use, Hotspot1, Hotspot2, kAlways, [] {
       SetLine(1, "YOU CAN'T FIGURE OUT WHERE ON");
       SetLine(2, "THE CAR TO PUT IT");
     }},
};
// clang-format on

}  // namespace

const std::span<const TurnRow> kCarRoomRows = kRows;

}  // namespace game
