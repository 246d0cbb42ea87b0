#pragma once
// One room command as a row of a test table: the story before, the command,
// what the panel shows, the story after, the room after and the blocks that
// must then stand on the screen, and how long its animations take.
#include <span>
#include <string>
#include <vector>

#include "game_harness.h"

namespace gametest {

// The columns of the tables read as the game names them.
using enum Verb;
using enum ObjectId;
using enum RoomId;
using enum game::Asset;

struct Placed {
  int x, y;
  game::Asset asset;
};

// What the screen must (or must not yet) show as a given pause of the row
// begins, counting its pauses from 0: the order of drawings and pauses.
struct Seen {
  int pause;
  Placed picture;
  bool shown = true;
};

struct TurnCase {
  std::string name;
  Story before;
  Verb verb;
  ObjectId first;
  ObjectId second;
  std::vector<std::string> panel;  // from line 1; lines not given are empty
  Story after;
  RoomId roomAfter;
  std::vector<Placed> pictures = {};
  int ticks = 0;  // all the pauses of the row's animations
  std::vector<Seen> during = {};
  RoomId room = RoomId::NoRoom;  // where the command is given
};

inline void PrintTo(const TurnCase& c, std::ostream* os) { *os << c.name; }
std::string CaseName(const ::testing::TestParamInfo<TurnCase>& info);

// A room's table of cases, to instantiate RoomTurn with.
std::vector<TurnCase> InRoom(RoomId room, std::span<const TurnCase> cases);

// Gives each case's command in its room, as the command loop hands it over.
class RoomTurn : public GameTest, public ::testing::WithParamInterface<TurnCase> {};

}  // namespace gametest
