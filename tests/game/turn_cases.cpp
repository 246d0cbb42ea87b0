#include "turn_cases.h"

#include <cctype>

#include "game/command_loop.h"

namespace gametest {

std::string CaseName(const ::testing::TestParamInfo<TurnCase>& info) {
  std::string name;
  for (char c : info.param.name) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name;
}

void TurnTest::Play(RoomId room, const TurnCase& c) {
  StartInRoom(room);
  SetStory(c.before);
  game::gameState.verb = c.verb;
  game::gameState.firstObject = c.first;
  game::gameState.secondObject = c.second;

  game::DispatchTurn();

  std::array<std::string, 5> panel;
  std::copy(c.panel.begin(), c.panel.end(), panel.begin());
  ASSERT_EQ(Backend().shown.size(), 1u) << "one answer per command";
  EXPECT_EQ(Backend().shown[0].lines, panel);
  EXPECT_EQ(StoryNow(), c.after);
  EXPECT_EQ(game::gameState.room, c.roomAfter);
  for (const Placed& p : c.pictures) EXPECT_TRUE(Holds(p.x, p.y, p.asset));
  EXPECT_EQ(game::gameState.scratchBlock, nullptr) << "no animation block left behind";
}

}  // namespace gametest
