#pragma once
// What every room's table is written with: the game state, the picture
// blocks, the panel lines, the ways out of a room and the table itself.
#include "game/assets.h"
#include "game/decision_table.h"
#include "game/game_state.h"
#include "game/message_panel.h"
#include "game/room_exits.h"
#include "game/rooms/rooms.h"

namespace game {

// The columns of the tables read as the game names them.
using enum Verb;
using enum ObjectId;
using enum RoomId;

}  // namespace game
