#pragma once
// The seven rooms, each nothing but its table. The command loop looks the
// current room's table up here, runs its first matching row and shows the
// answer.
#include <span>

#include "game/decision_table.h"
#include "game/game_state.h"

namespace game {

extern const std::span<const TurnRow> kJukeboxRoomRows;    // room 1
extern const std::span<const TurnRow> kHatchRoomRows;      // room 2
extern const std::span<const TurnRow> kCarRoomRows;        // room 3
extern const std::span<const TurnRow> kMouseHoleRoomRows;  // room 4
extern const std::span<const TurnRow> kStartRoomRows;      // room 5, with the quit confirmation
extern const std::span<const TurnRow> kClockRoomRows;      // room 6
extern const std::span<const TurnRow> kRopeRoomRows;       // room 7

// The table of `room`; null for a number that is no room (before the play
// screen, room 0).
const std::span<const TurnRow>* RowsOf(RoomId room);

}  // namespace game
