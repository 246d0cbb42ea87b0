// The answer panel: where the lines go, "NO WAY", and emptying.
#include "game/message_panel.h"

#include "game/game_state.h"
#include "game_harness.h"
#include "gfx/surface.h"

namespace gametest {
namespace {

using Lines = std::array<std::string, 5>;

// Each test starts in graphics mode with drawing aimed at the screen base, so Panel and Pixel read
// back what ShowMessages itself has drawn.
class MessagePanelTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    gfx::EnterGraphicsMode();
    gfx::SetDrawTarget(gfx::ScreenBase());
  }
};

TEST(MessageLine, KeepsAtMostFortyCharacters) {
  game::MessageLine line;
  // Of these 46 characters the first 40 stay, so five of the A's and the B are lost without an
  // error.
  line = std::string(45, 'A') + "B";
  EXPECT_EQ(line.Text(), std::string(40, 'A'));
  line = "NO WAY";
  EXPECT_EQ(line.Text(), "NO WAY");
  line.Clear();
  EXPECT_TRUE(line.Empty());
}

TEST_F(MessagePanelTest, DrawsTheLinesTopToBottomAndEmptiesThem) {
  game::SetLine(1, "ONE");
  game::SetLine(3, "THREE");
  game::SetLine(5, "FIVE");
  game::ShowMessages();
  EXPECT_EQ(Panel(), (Lines{"ONE", "", "THREE", "", "FIVE"}));
  for (const game::MessageLine& line : game::gameState.messages) EXPECT_TRUE(line.Empty());
  EXPECT_EQ(Backend().shown.size(), 1u) << "one screenshot point per answer";
}

TEST_F(MessagePanelTest, SaysNoWayWhenLineOneIsEmpty) {
  game::SetLine(2, "TWO");
  game::ShowMessages();
  // Only line one decides: TWO keeps its own row although NO WAY is put above it.
  EXPECT_EQ(Panel(), (Lines{"NO WAY", "TWO", "", "", ""}));
  game::ShowMessages();  // the first call emptied the lines
  EXPECT_EQ(Panel(), (Lines{"NO WAY", "", "", "", ""}));
}

TEST_F(MessagePanelTest, ClearsTheWholePanelAndNothingElse) {
  // The frame's top, right and bottom edges lie one pixel outside the area to be cleared, which is
  // columns 0-269 and rows 90-190. Its left edge is column 0, inside the area, so that edge must
  // vanish between rows 90 and 190.
  gfx::FrameRect(0, 89, 270, 191, 7);
  game::ShowMessages();
  for (auto [x, y] : {std::pair{0, 90}, {269, 90}, {0, 190}, {269, 190}, {200, 150}})
    EXPECT_EQ(Pixel(x, y), 0) << x << "," << y;
  for (auto [x, y] : {std::pair{0, 89}, {270, 90}, {0, 191}, {270, 191}})
    EXPECT_EQ(Pixel(x, y), 7) << x << "," << y;
  // "NO WAY" at (10,100): rows 96-103, columns 11-58.
  int inkOutside = 0;
  for (int y = 90; y <= 190; ++y)
    for (int x = 0; x <= 269; ++x)
      if (Pixel(x, y) == 15 && (y < 96 || y > 103 || x < 11 || x > 58)) ++inkOutside;
  EXPECT_EQ(inkOutside, 0);
}

}  // namespace
}  // namespace gametest
