#pragma once
// One room command as a row of a test table: the story before, the command,
// what the panel shows, the story after, the room after and the blocks that
// must then stand on the screen.
#include <string>
#include <vector>

#include "game_harness.h"

namespace gametest {

struct Placed {
  int x, y;
  game::Asset asset;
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
};

inline void PrintTo(const TurnCase& c, std::ostream* os) { *os << c.name; }
std::string CaseName(const ::testing::TestParamInfo<TurnCase>& info);

class TurnTest : public GameTest, public ::testing::WithParamInterface<TurnCase> {
 protected:
  // Gives the command in the room, as the command loop hands it over.
  void Play(RoomId room, const TurnCase& c);
};

}  // namespace gametest
