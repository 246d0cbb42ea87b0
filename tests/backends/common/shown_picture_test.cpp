/*
 * Checks the record of the picture last shown: Differs compares a state of screen, palette, arrow
 * and highlight with the one last taken, and Take stores a state and hands back the finished
 * colour frame. The fixture supplies a plain red picture, and the cases change parts of the state
 * around a Take. Arrow and highlight must end up in the frame only, with the screen left as it
 * was.
 */
#include "backends/common/shown_picture.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

class ShownPictureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    screen->fill(3);
    // Three bytes a colour with red first, so this makes colour 3 full red: 63 becomes 0xFF in the
    // frame.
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
  // The pixel and palette changes are undone before the next check, so each sees a single
  // difference. The screen is altered in place, which Differs can only notice if Take kept its own
  // copy.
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

TEST_F(ShownPictureTest, TheHighlightIsTwoRingsOfLampYellowAndOneOfBlackInTheFrameOnly) {
  palette[kHighlightOuter * 3 + 1] = 63;  // green, to tell it from the red picture
  const Surface before = *screen;
  const HighlightBox box{10, 20, 30, 40};
  PictureState state{*screen, palette, std::nullopt, box};
  EXPECT_TRUE(shown.Differs(state));
  const Frame& frame = shown.Take(state);
  const auto at = [&](int x, int y) {
    return frame[static_cast<std::size_t>(y * kScreenWidth + x)];
  };
  struct Case {
    int x, y;
    std::uint32_t colour;
  };
  // The box's corners are inclusive: on the left edge x 10 and 11 are the yellow rings (green
  // here), 12 is black and 13 picture again, while x 9 and y 41 lie just outside.
  const Case cases[] = {
      {10, 20, 0xFF00FF00u}, {30, 40, 0xFF00FF00u}, {11, 30, 0xFF00FF00u}, {20, 39, 0xFF00FF00u},
      {12, 30, 0xFF000000u}, {28, 22, 0xFF000000u}, {13, 30, 0xFFFF0000u}, {9, 30, 0xFFFF0000u},
      {20, 41, 0xFFFF0000u}, {20, 30, 0xFFFF0000u},
  };
  for (const Case& c : cases) EXPECT_EQ(at(c.x, c.y), c.colour) << c.x << "," << c.y;
  EXPECT_EQ(*screen, before);
  EXPECT_FALSE(shown.Differs(state));
  EXPECT_TRUE(shown.Differs(State())) << "the highlight gone";
  state.highlight = HighlightBox{10, 21, 30, 40};
  EXPECT_TRUE(shown.Differs(state)) << "the highlight moved";
}

}  // namespace
}  // namespace platform
