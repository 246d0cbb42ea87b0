// The rope room: the key stuck under a heavy board and the rope on its hook.
#include "game/rooms/room_table.h"
#include "game/slides.h"

namespace game {
namespace {

// clang-format off
const TurnRow kRows[] = {
    // 1
    {Operate, Hotspot4, kAnyObject, kAlways, [] {
       LeaveRoom(picRopeRoom, StartRoom, picStartRoom);
       SetLine(1, "YOU EXIT THE WHOLE ROOM");
     }},
    // 2
    {Take, Hotspot1, kAnyObject, kAlways, [] {
       SetLine(1, "IT'S MUCH TOO HEAVY");
     }},
    // 3: the rope on the board frees the key; the board is then kept as it
    // now looks, rope down and no key
    {Take, Hotspot2, kAnyObject,
     [] { return gameState.hasKey == 0 && gameState.ropeState == 2; }, [] {
       SetLine(1, "NOW YOU HAVE THE KEY");
       gameState.hasKey = 1;
       SlideToInventory(20, 40);
       gfx::DrawBlock(26, 76, patchKeyTaken);
       gfx::FreeBlock(patchBoardRopeDown);
       patchBoardRopeDown = gfx::GrabBlock(18, 62, 103, 88);
     }},
    // 4
    {Take, Hotspot2, kAnyObject,
     [] { return gameState.hasKey == 0 && gameState.ropeState != 2; }, [] {
       SetLine(1, "IT'S STUCK UNDER THE BOARD");
     }},
    // 5
    {Take, Hotspot3, kAnyObject,
     [] { return gameState.ropeState == 0 || gameState.ropeState == 2; }, [] {
       SetLine(1, "YOU GRAB HOLD OF THE ROPE");
       gameState.ropeState = 1;
       SlideToInventory(40, 60);
       gfx::DrawBlock(87, 28, patchHookEmpty);
       if (gameState.hasKey == 0) {
         gfx::DrawBlock(18, 62, patchBoardKeyNoRope);
       } else {
         gfx::DrawBlock(18, 63, patchBoardBare);
       }
     }},
    // 6
    {Take, Hotspot3, kAnyObject, [] { return gameState.ropeState == 1; }, [] {
       SetLine(1, "THAT'S SOMETHING YOU CAN'T GET");
     }},
    // 7: hung one row lower than where its picture was cut
    {Use, RopeItem, Hotspot3, kAlways, [] {
       SetLine(1, "YOU HANG THE ROPE BACK ON THE");
       SetLine(2, "HOOK");
       gameState.ropeState = 0;
       SlideFromInventory(40, 60);
       gfx::DrawBlock(87, 28, patchRopeHung);
     }},
    // 8
    {Use, RopeItem, Hotspot1, kAlways, [] {
       SetLine(1, "DONE");
       gameState.ropeState = 2;
       SlideFromInventory(40, 60);
       gfx::DrawBlock(18, 62, patchBoardRopeDown);
     }},
    // 9
    {Use, Hotspot3, Hotspot1, [] { return gameState.ropeState == 0; }, [] {
       SetLine(1, "YOU KICK THE ROPE DOWN");
       gameState.ropeState = 2;
       gfx::DrawBlock(18, 62, patchBoardRopeDown);
       gfx::DrawBlock(87, 28, patchHookEmpty);
     }},
};
// clang-format on

}  // namespace

const std::span<const TurnRow> kRopeRoomRows = kRows;

}  // namespace game
