/*
 * Checks the step from the game's 256-colour screen to 32-bit pixels, and the mouse arrow drawn
 * over the result. Six-bit palette levels are widened to eight bits, each screen byte is looked up
 * in that palette, and the arrow is then painted straight into the finished frame, cut off at its
 * edges.
 */
#include "backends/common/frame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace platform {
namespace {

// Multiplying by four alone would end at 252; the full scale must reach 255, which is why 32 gives
// 130 and not 128.
TEST(DacTo8Bit, SpreadsSixBitsOverTheFullScale) {
  EXPECT_EQ(DacTo8Bit(0), 0);
  EXPECT_EQ(DacTo8Bit(63), 255);
  EXPECT_EQ(DacTo8Bit(32), 130);
  EXPECT_EQ(DacTo8Bit(9), 36);
  EXPECT_EQ(DacTo8Bit(0xFF), 255);  // stray high bits are not a level
}

TEST(ConvertToFrame, EachIndexThroughThePalette) {
  auto screen = std::make_unique<Surface>();
  screen->fill(0);
  (*screen)[0] = 1;
  (*screen)[kSurfaceBytes - 1] = 255;
  // Three levels a colour, in the order red, green, blue, so colour 1 starts at entry 3.
  DacPalette palette{};
  palette[3] = 63;  // colour 1: red
  palette[4] = 0;
  palette[5] = 32;
  palette[255 * 3 + 1] = 63;  // colour 255: green
  auto frame = std::make_unique<Frame>();
  ConvertToFrame(*screen, palette, *frame);
  // Opaque alpha on top, then red 63 as FF, green 0 and blue 32 as 82, which is 130.
  EXPECT_EQ((*frame)[0], 0xFFFF0082u);
  EXPECT_EQ((*frame)[1], 0xFF000000u);
  EXPECT_EQ((*frame)[kSurfaceBytes - 1], 0xFF00FF00u);
}

class ArrowTest : public ::testing::Test {
 protected:
  static constexpr std::uint32_t kBackground = 0xFF123456u;
  void SetUp() override { frame->fill(kBackground); }
  long Changed() const {
    return std::count_if(frame->begin(), frame->end(),
                         [](std::uint32_t p) { return p != kBackground; });
  }
  std::uint32_t At(int x, int y) const { return (*frame)[y * kScreenWidth + x]; }
  std::unique_ptr<Frame> frame = std::make_unique<Frame>();
};

TEST_F(ArrowTest, TipAtThePointerOutlineAroundAFill) {
  DrawArrow(*frame, 100, 50);
  EXPECT_EQ(At(100, 50), kArrowOutline);
  EXPECT_EQ(At(101, 50), kBackground);  // the picture shows beside the tip
  EXPECT_EQ(At(99, 50), kBackground);
  EXPECT_EQ(At(101, 53), kArrowFill);
  EXPECT_EQ(At(107, 57), kArrowOutline);
  EXPECT_EQ(Changed(), 53);
}

TEST_F(ArrowTest, ClippedAtEveryEdge) {
  struct Case {
    int x, y;
    long changed;
  };
  // The arrow covers 8 by 12 pixels, so 312 + 8 and 188 + 12 just reach the edges. One step off
  // the left loses twelve pixels: 53 - 12 = 41.
  const Case cases[] = {
      {0, 0, 53},    {312, 188, 53},  // just fits
      {319, 199, 1},                  // only the tip
      {-1, 0, 41},                    // the left column of outline is cut off
      {-8, 0, 0},    {0, -12, 0},    {320, 0, 0}, {0, 200, 0}, {-100000, 100000, 0},
  };
  for (const Case& c : cases) {
    // Without a fresh background the previous case's arrow would be counted too.
    frame->fill(kBackground);
    DrawArrow(*frame, c.x, c.y);
    EXPECT_EQ(Changed(), c.changed) << c.x << "," << c.y;
  }
}

}  // namespace
}  // namespace platform
