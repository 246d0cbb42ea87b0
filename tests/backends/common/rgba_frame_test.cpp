/*
 * Checks how a frame of 32-bit pixels becomes a buffer of bytes for a display that wants red,
 * green, blue, alpha. Take converts a frame, remembers it and returns the smallest rectangle
 * around the pixels that differ from the frame before; Bytes and Lit then describe the frame taken
 * last. Every test starts with a black frame and a converter that has not seen one yet.
 */
#include "backends/common/rgba_frame.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace platform {
namespace {

constexpr std::uint32_t kBlack = 0xFF000000u;

std::size_t At(int x, int y) { return static_cast<std::size_t>(y * kScreenWidth + x); }

class RgbaFrameTest : public ::testing::Test {
 protected:
  void SetUp() override { frame->fill(kBlack); }
  std::unique_ptr<Frame> frame = std::make_unique<Frame>();
  std::unique_ptr<RgbaFrame> rgba = std::make_unique<RgbaFrame>();
};

TEST_F(RgbaFrameTest, TheFirstFrameIsAllNewAndItsBytesAreRedGreenBlueAlpha) {
  (*frame)[At(7, 3)] = 0x80123456u;
  EXPECT_EQ(rgba->Take(*frame), (ChangedRect{0, 0, kScreenWidth, kScreenHeight}));
  const std::uint8_t* pixel = rgba->Bytes() + 4 * At(7, 3);
  // The number holds alpha in its top byte, then red, green and blue, so 0x80123456 comes out as
  // 12 34 56 80.
  EXPECT_EQ(std::vector<int>(pixel, pixel + 4), (std::vector<int>{0x12, 0x34, 0x56, 0x80}));
  const std::uint8_t* black = rgba->Bytes();
  EXPECT_EQ(std::vector<int>(black, black + 4), (std::vector<int>{0, 0, 0, 0xFF}));
}

TEST_F(RgbaFrameTest, TheRectangleHoldsExactlyThePixelsThatChanged) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, int>> changed;
    ChangedRect rect;
  };
  // The rectangle's last two numbers are sizes, not corners: changes at x 20 and 300 and at y 10
  // and 50 give 300 - 20 + 1 = 281 by 41.
  const Case cases[] = {
      {"nothing", {}, {}},
      {"one pixel", {{5, 9}}, {5, 9, 1, 1}},
      {"the corners", {{0, 0}, {319, 199}}, {0, 0, 320, 200}},
      {"a right one above a left one", {{300, 10}, {20, 50}}, {20, 10, 281, 41}},
      {"a column", {{160, 0}, {160, 199}}, {160, 0, 1, 200}},
  };
  for (const Case& c : cases) {
    // Goes back to plain black first; otherwise the pixels of the case before would count as
    // changes too.
    rgba->Take(*frame);
    std::unique_ptr<Frame> next = std::make_unique<Frame>(*frame);
    for (const auto& [x, y] : c.changed) (*next)[At(x, y)] = 0xFFFFFFFFu;
    EXPECT_EQ(rgba->Take(*next), c.rect) << c.what;
    for (const auto& [x, y] : c.changed) {
      EXPECT_EQ(rgba->Bytes()[4 * At(x, y)], 0xFF) << c.what;
    }
    EXPECT_EQ(rgba->Take(*next), ChangedRect{}) << c.what << ", shown again";
  }
}

TEST_F(RgbaFrameTest, LitWhenAnyPixelHasColourWhateverItsAlpha) {
  rgba->Take(*frame);
  EXPECT_FALSE(rgba->Lit()) << "black";
  frame->fill(0);
  rgba->Take(*frame);
  EXPECT_FALSE(rgba->Lit()) << "transparent black";
  (*frame)[At(319, 199)] = 0x00000001u;
  rgba->Take(*frame);
  EXPECT_TRUE(rgba->Lit()) << "the last pixel dimly blue";
}

}  // namespace
}  // namespace platform
