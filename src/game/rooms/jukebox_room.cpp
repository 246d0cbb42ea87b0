// The jukebox room: where the GLOAMBEAST vanished, and where a coin in the
// jukebox brings it back to be caught.
#include "game/creature.h"
#include "game/endings.h"
#include "game/rooms/room_table.h"
#include "game/screen_layout.h"
#include "game/slides.h"
#include "platform/platform.h"

namespace game {
namespace {

// The coin leaves slot 4 to the right, the jukebox plays four frames, and
// the GLOAMBEAST comes back and stays in its second pose.
void PlayJukebox() {
  SetLine(1, "YOU THROW THE COIN INTO THE");
  SetLine(2, "JUKEBOX");
  SetLine(3, "THERE IS THE GLOAMBEAST AGAIN");
  gameState.creatureStage = 3;
  gameState.hasCoin = 0;
  SlideBand(kInventoryLeft, 60, kInventoryRight, 80, +1, 0, kStepsToScreenEdge);
  for (const gfx::BlockHandle* frame :
       {&jukeboxFrame1, &jukeboxFrame2, &jukeboxFrame3, &jukeboxFrame4}) {
    gfx::DrawBlock(38, 38, *frame);
    platform::Pause(10);
  }
  gfx::DrawBlock(0, 0, picJukeboxRoom);
  CreaturePeeks(patchCreatureB);
}

// clang-format off
const TurnRow kRows[] = {
    // 1
    {Operate, Hotspot1, kAnyObject, kAlways, [] {
       SetLine(1, "YOU GOT TO PUT A COIN IN IT");
     }},
    // 2
    {Operate, Hotspot2, kAnyObject, [] { return gameState.creatureStage == 2; }, [] {
       SetLine(1, "YOU CAN NO LONGER SEE HIM");
     }},
    // 3
    {Operate, Hotspot4, kAnyObject, kAlways, [] {
       SetLine(1, "YES");
       LeaveRoom(picJukeboxRoom, HatchRoom, picHatchRoom);
     }},
    // 4
    {Take, Hotspot2, kAnyObject, [] { return gameState.creatureStage == 2; }, [] {
       SetLine(1, "YOU CAN NO LONGER SEE HIM");
     }},
    // 5: caught; the program ends in the ending
    {Take, Hotspot2, kAnyObject, [] { return gameState.creatureStage != 2; }, WinEnding},
    // 6
    {Use, CoinItem, Hotspot1, kAlways, PlayJukebox},
};
// clang-format on

}  // namespace

const std::span<const TurnRow> kJukeboxRoomRows = kRows;

}  // namespace game
