// The start room: three doors and the way to stop playing.
#include "game/endings.h"
#include "game/mouse_waits.h"
#include "game/quit_question.h"
#include "game/rooms/room_table.h"
#include "game/targets.h"

namespace game {
namespace {

// Asks before ending; only the right button alone ends, only the left alone
// goes on. Each test reads the buttons anew.
void QuitConfirmation() {
  SetLine(kQuestionLine, kQuestionText);
  SetLine(kContinueLine, kContinueText);
  SetLine(kEndLine, kEndText);
  // Shown here because the loop below waits for the answer. The call also empties the lines, so
  // the reply set at the end stands alone.
  ShowMessages();
  Offer(Choice::QuitAnswer);
  // The click that chose this hotspot may still be held down; without this wait it would count as
  // an answer at once.
  WaitUntilNoButton();
  for (;;) {
    // The whole button value is compared, so holding both buttons matches neither test and the
    // loop goes on.
    if (platform::MouseButtons() == 2) GiveUpEnding();
    if (platform::MouseButtons() == 1) break;
  }
  OfferNothing();
  SetLine(1, "CONTINUE PLAYING");
}

// clang-format off
const TurnRow kRows[] = {
    // 1: door 1 is broken until mended from the other side
    {Operate, Hotspot1, kAnyObject, [] { return gameState.progress < 5; }, [] {
       SetLine(1, "THE DOOR IS IMPOSSIBLE TO OPEN");
     }},
    // 2
    {Operate, Hotspot1, kAnyObject, [] { return gameState.progress == 5; }, [] {
       // At 6 only this side shows the door open; walking through it patches the other side and
       // makes it 7.
       gameState.progress = 6;
       SetLine(1, "GENTLY YOU OPEN THE DOOR");
       gfx::DrawBlock(7, 34, patchStartDoor1Open);
     }},
    // 3
    {Operate, Hotspot1, kAnyObject, [] { return gameState.progress > 5; }, [] {
       LeaveStartRoom(MouseHoleRoom, picMouseHoleRoom);
       SetLine(1, "YOU RECOGNISE THIS ROOM");
       // Follows LeaveStartRoom, since the full room picture drawn there would cover the patch.
       DrawDoor1OpenOnArrival(13, 28, patchMouseHoleDoorOpen);
     }},
    // 4
    {Operate, Hotspot2, kAnyObject, [] { return gameState.progress == 0; }, [] {
       gfx::DrawBlock(97, 34, patchStartDoor2Open);
       // Opening this door leads to the rope room and its key, and 1 is the only progress at which
       // the key works on door 3.
       gameState.progress = 1;
       SetLine(1, "SUDDENLY YOU OPEN THE DOOR");
     }},
    // 5
    {Operate, Hotspot2, kAnyObject, [] { return gameState.progress != 0; }, [] {
       LeaveStartRoom(RopeRoom, picRopeRoom);
       SetLine(1, "YOU ENTER THE ROOM");
     }},
    // 6
    {Operate, Hotspot3, kAnyObject, [] { return gameState.progress < 2; }, [] {
       SetLine(1, "THE DOOR SEEMS TO BE LOCKED");
     }},
    // 7
    {Operate, Hotspot3, kAnyObject, [] { return gameState.progress >= 2; }, [] {
       LeaveStartRoom(HatchRoom, picHatchRoom);
       SetLine(1, "THIS ROOM IS SOMETHING REALLY");
       SetLine(2, "SPECIAL");
     }},
    // 8
    {Operate, Hotspot4, kAnyObject, kAlways, QuitConfirmation},
    // 9
    {Use, KeyItem, Hotspot3, [] { return gameState.progress == 1; }, [] {
       gfx::DrawBlock(50, 34, patchStartDoor3Open);
       // The key stays in the pocket; progress 2 is what keeps this row from matching again.
       gameState.progress = 2;
       SetLine(1, "YYYYYYYEEEEEEEEEEEEEEES,");
       SetLine(2, "THAT'S THE WAY TO OPEN THE DOOR");
     }},
};
// clang-format on

}  // namespace

const std::span<const TurnRow> kStartRoomRows = kRows;

}  // namespace game
