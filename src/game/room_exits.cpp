/*
 * Changes rooms by setting gameState.room and drawing the next picture, with the two leaving
 * functions first capturing the old room from the screen.
 */
#include "game/room_exits.h"

#include "game/assets.h"
#include "game/screen_layout.h"

namespace game {

void EnterRoom(RoomId to, const gfx::BlockHandle& nextPicture) {
  gameState.room = to;
  gfx::DrawBlock(0, 0, nextPicture);
}

void LeaveRoom(gfx::BlockHandle& roomPicture, RoomId to, const gfx::BlockHandle& nextPicture) {
  // Has to come before EnterRoom, whose drawing covers the pixels being saved.
  gfx::SaveBlock(0, 0, roomPicture);
  EnterRoom(to, nextPicture);
}

void LeaveStartRoom(RoomId to, const gfx::BlockHandle& nextPicture) {
  gfx::FreeBlock(picStartRoom);
  picStartRoom = gfx::GrabBlock(0, 0, kRoomRight, kRoomBottom);
  EnterRoom(to, nextPicture);
}

void DrawDoor1OpenOnArrival(std::int16_t x, std::int16_t y, const gfx::BlockHandle& openDoor) {
  if (gameState.progress < 6) return;
  if (gameState.progress == 6) gameState.progress = 7;
  gfx::DrawBlock(x, y, openDoor);
}

}  // namespace game
