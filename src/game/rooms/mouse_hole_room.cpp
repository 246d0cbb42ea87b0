// The mouse-hole room: the broken door to the start room, the bad guy and
// the mouse hole he escapes into.
#include "game/rooms/room_table.h"
#include "game/screen_layout.h"
#include "game/slides.h"

namespace game {
namespace {

// The clock thrown at the bad guy: his label leaves the list upwards, the
// clock's label takes his row, the coin flies into slot 4. Every throw runs
// it all again, coin included.
void ThrowClock() {
  SetLine(1, "YOU THROW YOUR CLOCK TO THE BAD");
  SetLine(2, "GUY, BUT HE JUMPS INTO THE MOUSE");
  SetLine(3, "HOLE");
  SetLine(5, "A COIN FLIES INTO YOUR POCKET");
  gameState.hasCoin = 1;
  gameState.hasClock = 0;
  WithBand(kListLeft, 0, kListRight, 20, [](gfx::PictureBlock& band) {
    StepBlock(band, kListLeft, 0, 0, -1, kBandHeight);
    gfx::SaveBlock(kInventoryLeft, 0, band);
    StepBlock(band, kInventoryLeft, 0, -1, 0, kBandWidth);
  });
  gfx::DrawBlock(47, 38, patchBadGuyGone);
  StepBlock(*labelCoin, gfx::kScreenWidth, 60, -1, 0, kStepsToScreenEdge);
}

// clang-format off
const TurnRow kRows[] = {
    // 1
    {Operate, Hotspot2, kAnyObject, [] { return gameState.progress == 4; }, [] {
       gameState.progress = 5;
       SetLine(1, "YOU FIX THE DOOR");
       gfx::DrawBlock(6, 28, patchDoorFixed);
     }},
    // 2
    {Operate, Hotspot2, kAnyObject, [] { return gameState.progress == 5; }, [] {
       gameState.progress = 6;
       SetLine(1, "GENTLY YOU OPEN THE DOOR");
       gfx::DrawBlock(13, 28, patchMouseHoleDoorOpen);
     }},
    // 3
    {Operate, Hotspot2, kAnyObject,
     [] { return gameState.progress != 4 && gameState.progress != 5; }, [] {
       SetLine(1, "BACK HERE AGAIN");
       LeaveRoom(picMouseHoleRoom, StartRoom, picStartRoom);
       DrawDoor1OpenOnArrival(7, 34, patchStartDoor1Open);
     }},
    // 4
    {Operate, Hotspot3, kAnyObject, kAlways, [] {
       SetLine(1, "GO INTO THE MOUSE HOLE - NO");
     }},
    // 5
    {Operate, Hotspot4, kAnyObject, kAlways, [] {
       SetLine(1, "TAKE A LOOK AT THE CAR AGAIN");
       LeaveRoom(picMouseHoleRoom, CarRoom, picCarRoom);
     }},
    // 6
    {Take, Hotspot1, kAnyObject, [] { return gameState.hasCoin == 0; }, [] {
       SetLine(1, "NO, HE LOOKS PRETTY ANGRY");
     }},
    // 7
    {Take, Hotspot1, kAnyObject, [] { return gameState.hasCoin == 1; }, [] {
       SetLine(1, "YOU'LL NEVER SEE YOUR CLOCK");
       SetLine(2, "AGAIN");
     }},
    // 8
    {Use, ClockItem, Hotspot1, kAlways, ThrowClock},
};
// clang-format on

}  // namespace

const std::span<const TurnRow> kMouseHoleRoomRows = kRows;

}  // namespace game
