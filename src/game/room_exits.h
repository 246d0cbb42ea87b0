#pragma once
// Going from one room to the next. The room left keeps what the screen shows
// of it (opened doors, things taken) for the next visit.
#include <cstdint>

#include "game/game_state.h"
#include "gfx/blocks.h"

namespace game {

// Saves the screen's room picture into roomPicture, then enters `to`.
void LeaveRoom(gfx::BlockHandle& roomPicture, RoomId to, const gfx::BlockHandle& nextPicture);

// The start room replaces its block by a new capture instead of saving.
void LeaveStartRoom(RoomId to, const gfx::BlockHandle& nextPicture);

// Enters `to` without keeping anything of the room left (the car room, whose
// picture never changes).
void EnterRoom(RoomId to, const gfx::BlockHandle& nextPicture);

// Door 1 joins the start room and the mouse-hole room. Arriving on one side
// once it is open (progress 6 or more), draws it open on this side too, and
// notes that both sides show it (6 becomes 7).
void DrawDoor1OpenOnArrival(std::int16_t x, std::int16_t y, const gfx::BlockHandle& openDoor);

}  // namespace game
