#pragma once
// The seven room handlers. Each answers the command in gameState with the
// first matching row of its table and ends by showing the answer.
namespace game {

void JukeboxRoomTurn();    // room 1
void HatchRoomTurn();      // room 2
void CarRoomTurn();        // room 3
void MouseHoleRoomTurn();  // room 4
void StartRoomTurn();      // room 5, with the quit confirmation
void ClockRoomTurn();      // room 6
void RopeRoomTurn();       // room 7

}  // namespace game
