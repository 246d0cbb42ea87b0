/*
 * Finds a room's table by scanning a short list that pairs each RoomId with its rows.
 */
#include "game/rooms/rooms.h"

namespace game {
namespace {

struct RoomRows {
  RoomId room;
  // Points at the room's span instead of copying it: an address is a constant expression, which
  // kRooms needs.
  const std::span<const TurnRow>* rows;
};

// clang-format off
constexpr RoomRows kRooms[] = {
    {RoomId::JukeboxRoom,   &kJukeboxRoomRows},
    {RoomId::HatchRoom,     &kHatchRoomRows},
    {RoomId::CarRoom,       &kCarRoomRows},
    {RoomId::MouseHoleRoom, &kMouseHoleRoomRows},
    {RoomId::StartRoom,     &kStartRoomRows},
    {RoomId::ClockRoom,     &kClockRoomRows},
    {RoomId::RopeRoom,      &kRopeRoomRows},
};
// clang-format on

}  // namespace

const std::span<const TurnRow>* RowsOf(RoomId room) {
  for (const RoomRows& entry : kRooms) {
    if (entry.room == room) return entry.rows;
  }
  return nullptr;
}

}  // namespace game
