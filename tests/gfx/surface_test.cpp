/*
 * Checks which surface the drawing calls reach and that they stay within its 320 by 200 pixels.
 * Target tests follow the draw and blit targets from program start through entering and leaving
 * graphics mode. The rectangle tests share one case type: they fill the screen with a marker
 * colour, make the call, compare each pixel with a simple inside-or-edge rule, then compare the
 * total with a count worked out in the table. Shapes and pixels need a draw target, which entering
 * graphics mode provides.
 */
#include "gfx/surface.h"

#include <gtest/gtest.h>

#include <ostream>

#include "gfx/blocks.h"
#include "gfx_test_support.h"

namespace gloamtest {
namespace {

using SurfaceTest = GraphicsTest;

TEST_F(SurfaceTest, TargetsAtProgramStartAndAfterEnteringGraphicsMode) {
  // The two targets start out different: there is no draw target yet, while blits already go to
  // the screen.
  EXPECT_EQ(gfx::CurrentDrawTarget(), nullptr);
  EXPECT_EQ(gfx::CurrentBlitTarget(), &Screen());

  // Blocks already reach the screen before graphics mode.
  const gfx::PictureBlock dot{1, 1, {9}};
  gfx::DrawBlock(3, 4, dot);
  EXPECT_EQ(At(3, 4), 9);

  auto offscreen = gfx::NewSurface();
  gfx::SetBlitTarget(offscreen.get());
  // The pointer is shown first so that the hidden state checked after EnterGraphicsMode must come
  // from that call.
  gfx::ShowCursor();
  gfx::EnterGraphicsMode();
  EXPECT_FALSE(gfx::CursorShown());
  EXPECT_EQ(gfx::CurrentDrawTarget(), &Screen());
  EXPECT_EQ(gfx::CurrentBlitTarget(), offscreen.get()) << "graphics mode leaves the blit target";
  EXPECT_EQ(nullPlatform->graphicsModeEntered, 1);

  gfx::SetDrawTarget(offscreen.get());
  EXPECT_EQ(gfx::CurrentDrawTarget(), offscreen.get());
  // The blit target was last set to the offscreen surface, so finding the screen there afterwards
  // shows that choosing a draw target moves the blit target along with it.
  gfx::SetDrawTarget(gfx::ScreenBase());
  EXPECT_EQ(gfx::CurrentBlitTarget(), &Screen());

  gfx::LeaveGraphicsMode();
  EXPECT_EQ(nullPlatform->graphicsModeLeft, 1);
}

TEST_F(SurfaceTest, ClearScreenClearsOnlyTheDrawTarget) {
  // The two surfaces get different nonzero colours, so a clear that reached the wrong one would
  // change its count of 64000 (320 * 200) pixels.
  Screen().fill(5);
  auto offscreen = gfx::NewSurface();
  offscreen->fill(6);
  gfx::SetDrawTarget(offscreen.get());
  gfx::ClearScreen();
  EXPECT_EQ(CountOf(*offscreen, 0), 64000);
  EXPECT_EQ(CountOf(Screen(), 5), 64000);
}

struct RectCase {
  const char* name;
  int x1, y1, x2, y2;
  // Both corners are inclusive, so columns 10 to 40 make 31 pixels. A reversed pair encloses
  // nothing and counts 0.
  int pixels;  // pixels the call writes
};

void PrintTo(const RectCase& value, std::ostream* out) { *out << value.name; }

class FrameRectTest : public GraphicsTest, public ::testing::WithParamInterface<RectCase> {};

TEST_P(FrameRectTest, DrawsTheOutlineOnlyWithinTheSurface) {
  const RectCase& c = GetParam();
  gfx::EnterGraphicsMode();
  Screen().fill(3);
  gfx::FrameRect(static_cast<std::int16_t>(c.x1), static_cast<std::int16_t>(c.y1),
                 static_cast<std::int16_t>(c.x2), static_cast<std::int16_t>(c.y2), 15);
  int written = 0;
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 320; ++x) {
      const bool inside = x >= c.x1 && x <= c.x2 && y >= c.y1 && y <= c.y2;
      // The edge is taken from the unclipped corners, so a side that lies off the surface must
      // vanish instead of being drawn along the border.
      const bool edge = inside && (x == c.x1 || x == c.x2 || y == c.y1 || y == c.y2);
      ASSERT_EQ(At(x, y), edge ? 15 : 3) << "at " << x << "," << y;
      written += edge;
    }
  }
  // The loop follows a formula, while this total comes from the table, so the two check each
  // other.
  EXPECT_EQ(written, c.pixels);
}

// VerbButton has two rows of 31 pixels and two columns of 29 between them, 120 in all. PastTopLeft
// keeps only row 10 and column 10, each 11 pixels long from 0 to 10, and their shared corner is
// counted once: 11 * 2 - 1 = 21.
INSTANTIATE_TEST_SUITE_P(
    Rectangles, FrameRectTest,
    ::testing::Values(RectCase{"VerbButton", 270, 90, 300, 120, 31 * 2 + 29 * 2},
                      RectCase{"OneRow", 10, 50, 40, 50, 31},
                      RectCase{"OneColumn", 10, 50, 10, 80, 31},
                      RectCase{"OnePixel", 7, 7, 7, 7, 1},
                      RectCase{"WholeSurface", 0, 0, 319, 199, 320 * 2 + 198 * 2},
                      RectCase{"PastTopLeft", -5, -5, 10, 10, 11 * 2 - 1},
                      RectCase{"PastBottomRight", 310, 190, 330, 210, 10 * 2 - 1},
                      RectCase{"FarOutside", 400, 300, 500, 400, 0},
                      RectCase{"ReversedColumns", 40, 10, 20, 30, 0},
                      RectCase{"ReversedRows", 10, 40, 30, 20, 0}),
    [](const auto& info) { return std::string(info.param.name); });

class ClearRectTest : public GraphicsTest, public ::testing::WithParamInterface<RectCase> {};

TEST_P(ClearRectTest, ClearsTheRectangleWithinTheSurface) {
  const RectCase& c = GetParam();
  gfx::EnterGraphicsMode();
  Screen().fill(3);
  gfx::ClearRect(static_cast<std::int16_t>(c.x1), static_cast<std::int16_t>(c.y1),
                 static_cast<std::int16_t>(c.x2), static_cast<std::int16_t>(c.y2));
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 320; ++x) {
      const bool inside = x >= c.x1 && x <= c.x2 && y >= c.y1 && y <= c.y2;
      ASSERT_EQ(At(x, y), inside ? 0 : 3) << "at " << x << "," << y;
    }
  }
  EXPECT_EQ(CountOf(Screen(), 0), c.pixels);
}

// These counts are whole areas. PastTopLeft leaves columns and rows 0 to 5, so 6 * 6 = 36, and
// BeyondEverySide is cut down to the full 64000.
INSTANTIATE_TEST_SUITE_P(Rectangles, ClearRectTest,
                         ::testing::Values(RectCase{"MessagePanel", 0, 90, 269, 190, 270 * 101},
                                           RectCase{"OnePixel", 319, 199, 319, 199, 1},
                                           RectCase{"PastTopLeft", -10, -10, 5, 5, 36},
                                           RectCase{"BeyondEverySide", -100, -100, 500, 500, 64000},
                                           RectCase{"Reversed", 20, 20, 10, 30, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SurfaceTest, PutPixelIgnoresPixelsOutsideTheSurface) {
  gfx::EnterGraphicsMode();
  // Checking only the final offset would not be enough: (320, 0) gives offset 320, which is the
  // valid pixel (0, 1). The last pair takes both coordinates to the limits of 16 bits.
  for (auto [x, y] : {std::pair{-1, 0}, {320, 0}, {0, -1}, {0, 200}, {-32768, 32767}})
    gfx::PutPixel(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y), 9);
  EXPECT_EQ(CountOf(Screen(), 0), 64000);
  gfx::PutPixel(319, 199, 9);
  EXPECT_EQ(At(319, 199), 9);
}

// Graphics mode is not entered here, so the draw target is still null and these calls must return
// without drawing.
TEST_F(SurfaceTest, DrawingWithoutADrawTargetTouchesNothing) {
  gfx::ClearScreen();
  gfx::FrameRect(0, 0, 10, 10, 15);
  gfx::PutPixel(1, 1, 15);
  EXPECT_EQ(CountOf(Screen(), 0), 64000);
}

}  // namespace
}  // namespace gloamtest
