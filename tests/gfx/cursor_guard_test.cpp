/*
 * Checks that drawing routines hide the mouse pointer once before they touch the surface and show
 * it once when they are done, and that they leave the pointer driver alone while it is hidden. One
 * list of named callables feeds both parameterised tests. The evidence is the null platform's call
 * counters and the screen copies it holds from the last hide and show, so graphics mode is entered
 * and the background filled before a call runs.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "gfx/blocks.h"
#include "gfx/surface.h"
#include "gfx/text.h"
#include "gfx_test_support.h"

namespace gloamtest {
namespace {

using CursorTest = GraphicsTest;

TEST_F(CursorTest, ShowAndHideCallTheDriverOnlyWhenTheFlagChanges) {
  // The pointer starts out hidden, so this first hide changes no flag and must not reach the
  // driver.
  gfx::HideCursor();
  EXPECT_EQ(nullPlatform->DriverCalls(), 0);
  gfx::ShowCursor();
  gfx::ShowCursor();
  EXPECT_EQ(nullPlatform->shows, 1);
  EXPECT_TRUE(gfx::CursorShown());
  gfx::HideCursor();
  gfx::HideCursor();
  EXPECT_EQ(nullPlatform->hides, 1);
  EXPECT_FALSE(gfx::CursorShown());
}

struct GuardedCall {
  const char* name;
  std::function<void(gfx::PictureBlock&)> call;
};

void PrintTo(const GuardedCall& value, std::ostream* out) { *out << value.name; }

class GuardedCallTest : public GraphicsTest, public ::testing::WithParamInterface<GuardedCall> {
 protected:
  void SetUp() override {
    GraphicsTest::SetUp();
    gfx::EnterGraphicsMode();
    // The bytes wrap at 256, so pixel 300 holds 44. The varied background lets a misplaced write
    // show up when the surface is compared with the snapshots.
    for (std::size_t i = 0; i < Screen().size(); ++i) Screen()[i] = static_cast<std::uint8_t>(i);
  }
  gfx::PictureBlock block = PatternBlock(30, 12);
};

TEST_P(GuardedCallTest, HidesThePointerAroundTheWholeJobWhenShown) {
  gfx::ShowCursor();
  // The ShowCursor above has already raised shows, while hides is still zero. That is why shows is
  // checked as a difference and hides as a plain 1.
  const int showsBefore = nullPlatform->shows;
  const platform::Surface before = Screen();
  GetParam().call(block);
  EXPECT_EQ(nullPlatform->hides, 1);
  EXPECT_EQ(nullPlatform->shows, showsBefore + 1);
  EXPECT_TRUE(nullPlatform->screenAtHide == before)
      << "the surface changed before the pointer was hidden";
  EXPECT_TRUE(nullPlatform->screenAtShow == Screen())
      << "the surface changed after the pointer came back";
  EXPECT_TRUE(gfx::CursorShown());
}

TEST_P(GuardedCallTest, CallsNoDriverWhileThePointerIsHidden) {
  GetParam().call(block);
  EXPECT_EQ(nullPlatform->DriverCalls(), 0);
}

// DrawBlockOutside starts at column 320, one past the right edge, and DrawEmptyText has no
// characters. Both must still make the full hide and show pair.
INSTANTIATE_TEST_SUITE_P(
    Routines, GuardedCallTest,
    ::testing::Values(
        GuardedCall{"ClearScreen", [](gfx::PictureBlock&) { gfx::ClearScreen(); }},
        GuardedCall{"ClearRect", [](gfx::PictureBlock&) { gfx::ClearRect(0, 90, 269, 190); }},
        GuardedCall{"FrameRect", [](gfx::PictureBlock&) { gfx::FrameRect(270, 90, 300, 120, 15); }},
        GuardedCall{"GrabBlock", [](gfx::PictureBlock&) { (void)gfx::GrabBlock(120, 0, 210, 20); }},
        GuardedCall{"SaveBlock", [](gfx::PictureBlock& b) { gfx::SaveBlock(210, 0, b); }},
        GuardedCall{"DrawBlock", [](gfx::PictureBlock& b) { gfx::DrawBlock(100, 50, b); }},
        GuardedCall{"DrawBlockOutside", [](gfx::PictureBlock& b) { gfx::DrawBlock(320, 0, b); }},
        GuardedCall{"DrawText", [](gfx::PictureBlock&) { gfx::DrawText(10, 100, "NO WAY"); }},
        GuardedCall{"DrawEmptyText", [](gfx::PictureBlock&) { gfx::DrawText(10, 100, ""); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gloamtest
