/*
 * Runs the rows of the rooms' test tables. InRoom stamps a room on copies of a table's rows,
 * CaseName turns their names into test names, and RoomTurn sets up the story, gives the command
 * and compares the outcome. Drawings made along the way are checked from a callback as each pause
 * begins.
 */
#include "turn_cases.h"

#include <cctype>

namespace gametest {

std::string CaseName(const ::testing::TestParamInfo<TurnCase>& info) {
  std::string name;
  // Test names may hold only letters, digits and underscores: "1 door 1 broken" becomes
  // "1_door_1_broken". Names that differ only in punctuation would collide.
  for (char c : info.param.name) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name;
}

std::vector<TurnCase> InRoom(RoomId room, std::span<const TurnCase> cases) {
  std::vector<TurnCase> inRoom(cases.begin(), cases.end());
  for (TurnCase& c : inRoom) c.room = room;
  return inRoom;
}

TEST_P(RoomTurn, AnswersAsItsTableSays) {
  const TurnCase& c = GetParam();
  StartInRoom(c.room);
  SetStory(c.before);
  // The callback refers to locals of this test, so it is removed again right after the command.
  Backend().onPause = [&] {
    const int pause = static_cast<int>(Backend().pauses.size());
    for (const Seen& seen : c.during) {
      if (seen.pause != pause) continue;
      const Placed& p = seen.picture;
      EXPECT_EQ(static_cast<bool>(Holds(p.x, p.y, p.asset)), seen.shown)
          << "pause " << pause << ": (" << p.x << "," << p.y << ") " << game::RowOf(p.asset).name
          << (seen.shown ? " not yet drawn" : " drawn too early");
    }
  };
  Give(c.verb, c.first, c.second);
  Backend().onPause = nullptr;

  std::array<std::string, 5> panel;
  // A row may give at most five panel lines, as the copy does not check.
  std::copy(c.panel.begin(), c.panel.end(), panel.begin());
  ASSERT_EQ(Backend().shown.size(), 1u) << "one answer per command";
  EXPECT_EQ(Backend().shown[0].lines, panel);
  EXPECT_EQ(StoryNow(), c.after);
  EXPECT_EQ(game::gameState.room, c.roomAfter);
  int ticks = 0;
  for (std::uint16_t pause : Backend().pauses) ticks += pause;
  EXPECT_EQ(ticks, c.ticks);
  for (const Placed& p : c.pictures) EXPECT_TRUE(Holds(p.x, p.y, p.asset));
  EXPECT_EQ(game::gameState.scratchBlock, nullptr) << "no animation block left behind";
}

}  // namespace gametest
