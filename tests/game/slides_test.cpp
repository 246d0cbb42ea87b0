// The slides between the hotspot list and the inventory column.
#include "game/slides.h"

#include "game/game_state.h"
#include "game_harness.h"

namespace gametest {
namespace {

class SlidesTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    StartInRoom(RoomId::ClockRoom);
  }
};

TEST_F(SlidesTest, ToInventoryTakes91TicksAndLeavesTheBandsFirstColumnBehind) {
  // The corners are inclusive, so the band is 91 columns by 21 rows. Moving it from column 120 to
  // 210 takes 91 draws, the first of them at its old place.
  const auto band = Region(120, 0, 210, 20);
  const platform::Surface before = Screen();
  std::vector<platform::Surface> atPause;
  // The hook runs inside each pause, so a snapshot shows the screen as the draws before that pause
  // left it.
  Backend().onPause = [&] { atPause.push_back(Screen()); };

  game::SlideToInventory(0, 20);

  EXPECT_EQ(Backend().pauses, std::vector<std::uint16_t>(91, 1));
  // Each tick is 20 ms, which makes the whole slide 1820 ms.
  EXPECT_EQ(Backend().Clock().Now(), 91u * 20u);
  // The pause comes first, and the first draw lands where the band was.
  ASSERT_GE(atPause.size(), 2u);
  EXPECT_EQ(atPause[0], before);
  EXPECT_EQ(atPause[1], before);
  EXPECT_EQ(Region(210, 0, 300, 20), band);
  EXPECT_EQ(Region(120, 0, 209, 20), ColumnRepeated(band, 91, 0, 90));
  EXPECT_EQ(game::gameState.scratchBlock, nullptr);
}

TEST_F(SlidesTest, FromInventoryLeavesTheBandsLastColumnBehind) {
  const auto band = Region(210, 40, 300, 60);
  const auto above = Region(120, 0, 300, 39);
  game::SlideFromInventory(40, 60);
  EXPECT_EQ(Backend().pauses, std::vector<std::uint16_t>(91, 1));
  EXPECT_EQ(Region(120, 40, 210, 60), band);
  // Moving left, each draw uncovers one column on the right, and 90 of them keep the band's last
  // column, index 90.
  EXPECT_EQ(Region(211, 40, 300, 60), ColumnRepeated(band, 91, 90, 90));
  EXPECT_EQ(Region(120, 0, 300, 39), above) << "only the band moves";
  EXPECT_EQ(game::gameState.scratchBlock, nullptr);
}

}  // namespace
}  // namespace gametest
