#include "gfx/text.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "gfx/surface.h"
#include "gfx_test_support.h"

namespace gloamtest {
namespace {

class TextTest : public GraphicsTest {
 protected:
  void SetUp() override {
    GraphicsTest::SetUp();
    gfx::EnterGraphicsMode();
  }
};

TEST_F(TextTest, NoWayLightsOnlyItsCellsInColourFifteen) {
  gfx::DrawText(10, 100, "NO WAY");
  int lit = 0;
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 320; ++x) {
      if (At(x, y) == 0) continue;
      ++lit;
      ASSERT_EQ(At(x, y), 15);
      ASSERT_TRUE(y >= 96 && y <= 103 && x >= 11 && x <= 58) << "lit at " << x << "," << y;
    }
  }
  EXPECT_GT(lit, 0);
  // Bit 7 of the first row of 'N' is the cell's leftmost pixel, one right of x.
  EXPECT_EQ(At(11, 96), 15);
  EXPECT_EQ(At(10, 96), 0);
}

TEST_F(TextTest, EachGlyphBitLandsInItsCellColumnAndRow) {
  const std::string text = "AZ?[]";
  gfx::DrawText(40, 20, text);
  for (std::size_t k = 0; k < text.size(); ++k) {
    const gfx::Glyph& glyph = gfx::GlyphOf(static_cast<unsigned char>(text[k]));
    for (int i = 0; i < 8; ++i)
      for (int j = 0; j < 8; ++j)
        ASSERT_EQ(At(40 + 8 * static_cast<int>(k) + 1 + j, 16 + i),
                  (glyph[static_cast<std::size_t>(i)] & (0x80 >> j)) ? 15 : 0)
            << "character " << k << " row " << i << " column " << j;
  }
}

TEST_F(TextTest, ASpaceDrawsNothingAndAdvancesEightPixels) {
  gfx::DrawText(10, 50, "A A");
  const platform::Surface spaced = Screen();
  Screen().fill(0);
  gfx::DrawText(10, 50, "A");
  gfx::DrawText(26, 50, "A");
  EXPECT_TRUE(Screen() == spaced);

  Screen().fill(0);
  gfx::DrawText(10, 50, "    ");
  gfx::DrawText(10, 50, "");
  EXPECT_EQ(CountOf(Screen(), 0), 64000);
}

TEST_F(TextTest, TextKeepsThePixelsBetweenItsStrokesAndRedrawsTheSame) {
  Screen().fill(7);
  gfx::DrawText(10, 140, "YOU ALREADY HAVE IT!");
  const platform::Surface once = Screen();
  EXPECT_EQ(CountOf(once, 7) + CountOf(once, 15), 64000);
  EXPECT_GT(CountOf(once, 15), 0);
  gfx::DrawText(10, 140, "YOU ALREADY HAVE IT!");
  EXPECT_TRUE(Screen() == once);
}

TEST_F(TextTest, TextPastTheEdgesDrawsOnlyItsPixelsInside) {
  const std::string longText(5000, 'H');
  gfx::DrawText(300, 2, longText);    // the top rows and the right edge
  gfx::DrawText(-20, 199, "HHHHHH");  // the left edge and the bottom rows
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 320; ++x) {
      if (At(x, y) == 0) continue;
      const bool firstText = y <= 5 && x >= 301;
      const bool secondText = y >= 195 && x <= 28;
      ASSERT_TRUE(firstText || secondText) << "lit at " << x << "," << y;
    }
  }
  EXPECT_EQ(At(301, 0), 15);  // row 2 of 'H' starts in its cell's first column
}

TEST(FontTest, PrintableCharactersHaveDistinctGlyphsAndTheRestAreBlank) {
  const gfx::Glyph blank{};
  std::set<gfx::Glyph> seen;
  for (int code = 0; code < 256; ++code) {
    const gfx::Glyph& glyph = gfx::GlyphOf(static_cast<unsigned char>(code));
    if (code <= 32 || code >= 127) {
      EXPECT_EQ(glyph, blank) << "code " << code;
      continue;
    }
    EXPECT_NE(glyph, blank) << "code " << code;
    EXPECT_TRUE(seen.insert(glyph).second) << "code " << code << " looks like another";
    for (std::uint8_t row : glyph) EXPECT_EQ(row & 1, 0) << "code " << code;
    EXPECT_EQ(glyph[7], 0) << "code " << code;
  }
}

}  // namespace
}  // namespace gloamtest
