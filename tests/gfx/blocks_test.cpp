/*
 * Checks drawing, capturing and making picture blocks on the 320 by 200 surface. Blocks hold their
 * pixels row by row, and DrawBlock puts them on the surface while GrabBlock and SaveBlock read
 * them back from it, the one into a new block and the other into an existing one. The clipping
 * table places blocks at and beyond each edge and compares the whole surface. The later tests
 * cover the round trip through a saved block, blocks with too few pixels, and sizes that cannot be
 * made.
 */
#include "gfx/blocks.h"

#include <gtest/gtest.h>

#include <ostream>

#include "gfx/surface.h"
#include "gfx_test_support.h"
#include "run_to_exit.h"

namespace gloamtest {
namespace {

// Fills the surface before drawing, so that a pixel DrawBlock left alone can be told from one it
// wrote.
constexpr std::uint8_t kUntouched = 255;

struct ClipCase {
  const char* name;
  int x, y, width, height;
  // The surface rectangle drawn, inclusive; firstX > lastX means none.
  int firstX, firstY, lastX, lastY;
};

void PrintTo(const ClipCase& value, std::ostream* out) { *out << value.name; }

class ClipTest : public GraphicsTest, public ::testing::WithParamInterface<ClipCase> {};

// Compares all 64000 pixels, so drawing outside the expected rectangle fails as surely as leaving
// part of it out.
TEST_P(ClipTest, DrawsExactlyThePartInsideTheSurface) {
  const ClipCase& c = GetParam();
  Screen().fill(kUntouched);
  const gfx::PictureBlock block = PatternBlock(c.width, c.height);
  gfx::DrawBlock(static_cast<std::int16_t>(c.x), static_cast<std::int16_t>(c.y), block);

  for (int sy = 0; sy < 200; ++sy) {
    for (int sx = 0; sx < 320; ++sx) {
      const bool drawn = sx >= c.firstX && sx <= c.lastX && sy >= c.firstY && sy <= c.lastY;
      // Clipping must not shift the picture: with x at -5, surface column 0 shows the block's
      // column 5.
      const std::uint8_t expected =
          drawn ? block.pixels[static_cast<std::size_t>((sy - c.y) * c.width + (sx - c.x))]
                : kUntouched;
      ASSERT_EQ(At(sx, sy), expected) << "at " << sx << "," << sy;
    }
  }
}

constexpr int kNone = 1;  // firstX 1 > lastX 0

// The last column drawn is x + width - 1, cut to 319: at x -5 a width of 91 reaches column 85, and
// at x 300 it would reach 390 and stops at 319. FarAway uses the ends of the 16-bit range, where x
// + width no longer fits in 16 bits.
INSTANTIATE_TEST_SUITE_P(
    Placements, ClipTest,
    ::testing::Values(ClipCase{"Inside", 100, 50, 30, 12, 100, 50, 129, 61},
                      ClipCase{"WholeSurface", 0, 0, 320, 200, 0, 0, 319, 199},
                      ClipCase{"RightEdgeLabel", 300, 60, 91, 21, 300, 60, 319, 80},
                      ClipCase{"LeftEdgeLabel", -5, 0, 91, 21, 0, 0, 85, 20},
                      ClipCase{"BottomEdge", 0, 190, 91, 21, 0, 190, 90, 199},
                      ClipCase{"TopEdgeLastRowOnly", 10, -20, 91, 21, 10, 0, 100, 0},
                      ClipCase{"LeftEdgeLastColumnOnly", -90, 10, 91, 21, 0, 10, 0, 30},
                      ClipCase{"TopLeftCorner", -10, -5, 30, 12, 0, 0, 19, 6},
                      ClipCase{"BottomRightCorner", 310, 195, 30, 12, 310, 195, 319, 199},
                      ClipCase{"WholeSurfaceShiftedUpLeft", -1, -1, 320, 200, 0, 0, 318, 198},
                      ClipCase{"JustAbove", 10, -21, 91, 21, kNone, 0, 0, 0},
                      ClipCase{"JustLeft", -91, 10, 91, 21, kNone, 0, 0, 0},
                      ClipCase{"AtRightEdge", 320, 10, 91, 21, kNone, 0, 0, 0},
                      ClipCase{"AtBottomEdge", 10, 200, 91, 21, kNone, 0, 0, 0},
                      ClipCase{"FarAway", 32767, -32768, 91, 21, kNone, 0, 0, 0},
                      ClipCase{"ZeroWidth", 10, 10, 0, 5, kNone, 0, 0, 0},
                      ClipCase{"ZeroHeight", 10, 10, 5, 0, kNone, 0, 0, 0},
                      ClipCase{"ZeroSizedAboveLeft", -3, -3, 0, 0, kNone, 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

using BlockTest = GraphicsTest;

// Colour 0 is drawn like the others and is not transparent. The 4 by 3 block at (2, 2) covers up
// to (5, 4), which makes 12 pixels.
TEST_F(BlockTest, ABlockOfColourZeroErasesWhatItCovers) {
  Screen().fill(9);
  gfx::PictureBlock black{4, 3, std::vector<std::uint8_t>(12, 0)};
  gfx::DrawBlock(2, 2, black);
  EXPECT_EQ(CountOf(Screen(), 0), 12);
  EXPECT_EQ(At(2, 2), 0);
  EXPECT_EQ(At(5, 4), 0);
}

TEST_F(BlockTest, GrabThenSaveCapturesTheDrawTarget) {
  gfx::EnterGraphicsMode();
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 320; ++x)
      Screen()[static_cast<std::size_t>(y * 320 + x)] = static_cast<std::uint8_t>(x ^ (y << 3));

  gfx::BlockHandle label = gfx::GrabBlock(120, 0, 210, 20);
  ASSERT_TRUE(label);
  EXPECT_EQ(label->width, 91);
  EXPECT_EQ(label->height, 21);
  EXPECT_EQ(label->pixels[0], At(120, 0));
  EXPECT_EQ(label->pixels[91 * 21 - 1], At(210, 20));

  // Saving refills the block at the size it already has. Only the left and top edges are given, so
  // its 91 columns now come from 210 to 300.
  gfx::SaveBlock(210, 0, label);
  EXPECT_EQ(label->width, 91);
  EXPECT_EQ(label->height, 21);
  for (int r = 0; r < 21; ++r)
    for (int c = 0; c < 91; ++c)
      ASSERT_EQ(label->pixels[static_cast<std::size_t>(r * 91 + c)], At(210 + c, r));
}

TEST_F(BlockTest, ASavedRoomKeepsWhatWasDrawnIntoIt) {
  gfx::EnterGraphicsMode();
  gfx::BlockHandle room = gfx::GrabBlock(0, 0, 210, 90);
  gfx::DrawBlock(7, 34, PatternBlock(16, 53));
  gfx::SaveBlock(0, 0, room);
  // A copy of the whole surface, needed because the screen is cleared before the comparison.
  const platform::Surface withPatch = Screen();
  gfx::ClearScreen();
  gfx::DrawBlock(0, 0, room);
  EXPECT_TRUE(Screen() == withPatch);
}

TEST_F(BlockTest, ACaptureReadsOnlyThePartInsideTheSurface) {
  gfx::EnterGraphicsMode();
  Screen().fill(4);
  gfx::PictureBlock block = PatternBlock(20, 10);
  const gfx::PictureBlock original = block;
  gfx::SaveBlock(310, 195, block);
  for (int r = 0; r < 10; ++r) {
    for (int c = 0; c < 20; ++c) {
      const auto i = static_cast<std::size_t>(r * 20 + c);
      // From (310, 195) only 10 columns and 5 rows lie on the surface. The rest of the block must
      // keep its former pixels.
      ASSERT_EQ(block.pixels[i], (r < 5 && c < 10) ? 4 : original.pixels[i]) << r << "," << c;
    }
  }
}

TEST_F(BlockTest, ABlockWithFewerPixelsThanItsSizeDrawsOnlyThoseItHas) {
  Screen().fill(kUntouched);
  gfx::PictureBlock broken = PatternBlock(10, 2);
  // The block now claims 10 by 200 but still holds 20 pixels, so drawing has to stop at the end of
  // the data, not at the stated height.
  broken.height = 200;
  gfx::DrawBlock(0, 0, broken);
  EXPECT_EQ(CountOf(Screen(), kUntouched), 64000 - 20);
}

TEST_F(BlockTest, BlocksLargerThanTheSurfaceCannotBeMade) {
  // The full surface is the largest size allowed; one column or one row more ends the program.
  EXPECT_EQ(gfx::NewBlock(320, 200)->pixels.size(), 64000u);
  struct Size {
    std::uint16_t width, height;
    const char* report;
  };
  for (const Size& size :
       {Size{321, 1, "gloambeast: cannot allocate 325 bytes: out of memory (error 203)\n"},
        Size{1, 201, "gloambeast: cannot allocate 205 bytes: out of memory (error 203)\n"}}) {
    // NewBlock does not return for these sizes, so it runs where its exit can be caught. The
    // report counts width times height plus 4 bytes: 321 gives 325 and 201 gives 205.
    const ProgramEnd end = RunToExit([&] { (void)gfx::NewBlock(size.width, size.height); });
    EXPECT_EQ(end.code, 203);
    EXPECT_EQ(end.report, size.report);
  }
}

}  // namespace
}  // namespace gloamtest
