// The title walk and the play screen.
#include "game/title.h"

#include "fixture_data.h"
#include "game/assets.h"
#include "game/command_loop.h"
#include "game/startup.h"
#include "game_harness.h"
#include "gfx/surface.h"

namespace gametest {
namespace {

using game::gameState;

class TitleTest : public GameTest {
 protected:
  void Title(const Mouse& mouse) {
    Install(mouse.Events());
    game::StartUp();
    game::TitleSequence();
  }
  // The walking figure's upper 27 rows stand at (x, y).
  bool FigureAt(int x, int y) const {
    return Region(x, y, x + 25, y + 26) ==
           fixture::Crop(fixture::BlockOf(game::Asset::spriteWalker), 0, 0, 25, 26).pixels;
  }
};

TEST_F(TitleTest, WithoutAPressTheFigureWalksTo250ThenUpTo70) {
  Title(Mouse());
  EXPECT_EQ(gameState.walkerX, 250);
  EXPECT_EQ(gameState.walkerY, 70);
  std::vector<std::uint16_t> pauses(230, 2);
  pauses.insert(pauses.end(), 50, 1);
  EXPECT_EQ(Backend().pauses, pauses);
  EXPECT_TRUE(FigureAt(250, 70));
  // Its lower rows stay where the walk right stopped.
  EXPECT_EQ(Region(250, 147, 275, 160),
            fixture::Crop(fixture::BlockOf(game::Asset::spriteWalker), 0, 27, 25, 40).pixels);
  EXPECT_EQ(gameState.room, RoomId::NoRoom);
  EXPECT_TRUE(Backend().CursorShown());
  EXPECT_EQ(game::spriteWalker, nullptr);
  EXPECT_EQ(game::picTitleLower->pixels, fixture::BlockOf(game::Asset::picTitleLower).pixels);
}

TEST_F(TitleTest, APressStopsTheWalkRightWhereItIsSeen) {
  // Each step is a 40 ms pause and one 1 ms query: step 25 asks at 1024 ms.
  Title(Mouse().Wait(1000).Hold(160, 100, 1, 100).Hold(160, 100, 0, 10));
  EXPECT_EQ(gameState.walkerX, 45);
  EXPECT_EQ(gameState.walkerY, 70);
  EXPECT_TRUE(FigureAt(45, 70));
}

TEST_F(TitleTest, AHeldButtonHoldsTheTitleUntilReleased) {
  Title(Mouse().Wait(1000).Hold(160, 100, 1, 4000).Hold(160, 100, 0, 10));
  EXPECT_GE(Backend().Clock().Now(), 5000u + 50u * 20u);
  EXPECT_EQ(gameState.walkerY, 70);
}

TEST_F(TitleTest, ASecondPressStopsTheWalkUpAfterAtLeastOneStep) {
  Title(Mouse().Wait(1000).Hold(160, 100, 1, 100).Hold(160, 100, 0, 200).Hold(160, 100, 1, 100));
  EXPECT_EQ(gameState.walkerX, 45);
  EXPECT_GT(gameState.walkerY, 70);
  EXPECT_LT(gameState.walkerY, 120);
  EXPECT_TRUE(FigureAt(45, gameState.walkerY));
}

TEST_F(TitleTest, ThePlayScreenWaitsForANewPressBeforeTheStartRoom) {
  // The button that ended the title is still down as the play screen comes;
  // the press that shows the start room is held on a verb button.
  const auto [verbX, verbY] = VerbSpot(Verb::Operate);
  Install(Mouse()
              .Hold(160, 100, 1, 500)
              .Hold(160, 100, 0, 500)
              .Hold(verbX, verbY, 1, 300)
              .Hold(verbX, verbY, 0, 10)
              .Events());
  game::StartUp();
  gfx::ShowCursor();
  game::DispatchTurn();  // room 0: the play screen
  EXPECT_GE(Backend().Clock().Now(), 1300u) << "back to the loop only once that press is over";
  EXPECT_EQ(gameState.room, RoomId::StartRoom);
  EXPECT_TRUE(Holds(0, 0, game::Asset::picStartRoom));
  EXPECT_EQ(Pixel(310, 195), fixture::PlayScreen().At(310, 195));
  EXPECT_EQ(Pixel(100, 150), fixture::PlayScreen().At(100, 150))
      << "the panel as the picture has it";
  EXPECT_TRUE(Backend().CursorShown());
  EXPECT_EQ(Backend().Palette()[15 * 3], 63) << "the play screen's colours";
  EXPECT_TRUE(Backend().shown.empty());
}

}  // namespace
}  // namespace gametest
