#include "backends/common/shown_picture.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

class ShownPictureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    screen->fill(3);
    palette[3 * 3] = 63;
  }
  PictureState State(std::optional<GamePoint> arrow = std::nullopt) const {
    return PictureState{*screen, palette, arrow};
  }
  std::unique_ptr<Surface> screen = std::make_unique<Surface>();
  DacPalette palette{};
  ShownPicture shown;
};

TEST_F(ShownPictureTest, NothingShownYetDiffersFromEverything) {
  EXPECT_TRUE(shown.Differs(State()));
  shown.Take(State());
  EXPECT_FALSE(shown.Differs(State()));
  shown.Forget();
  EXPECT_TRUE(shown.Differs(State()));
}

TEST_F(ShownPictureTest, EveryChangeThePlayerWouldSee) {
  shown.Take(State(GamePoint{10, 10}));
  (*screen)[kSurfaceBytes - 1] = 4;
  EXPECT_TRUE(shown.Differs(State(GamePoint{10, 10}))) << "one pixel drawn";
  (*screen)[kSurfaceBytes - 1] = 3;
  palette[767] = 1;
  EXPECT_TRUE(shown.Differs(State(GamePoint{10, 10}))) << "palette uploaded";
  palette[767] = 0;
  EXPECT_TRUE(shown.Differs(State(GamePoint{11, 10}))) << "arrow moved";
  EXPECT_TRUE(shown.Differs(State())) << "arrow hidden";
  EXPECT_FALSE(shown.Differs(State(GamePoint{10, 10})));
}

TEST_F(ShownPictureTest, FrameHasTheArrowButTheScreenNever) {
  const Surface before = *screen;
  const Frame& frame = shown.Take(State(GamePoint{0, 0}));
  EXPECT_EQ(frame[0], kArrowOutline);
  EXPECT_EQ(frame[5], 0xFFFF0000u);  // the picture beside the tip, red through the palette
  EXPECT_EQ(*screen, before);
  EXPECT_EQ(shown.Take(State())[0], 0xFFFF0000u) << "hidden arrow leaves the picture";
}

}  // namespace
}  // namespace platform
