/*
 * Checks text drawing, the font and the UTF-8 decoder behind it. A character fills an 8 by 8 cell
 * that starts one pixel right of the given x and four rows above the given y, and the next cell
 * follows eight pixels on. The drawing tests compare the screen with that geometry or with the
 * glyph bits themselves, and run in graphics mode so that there is a draw target. The font and
 * decoder tests need no screen.
 */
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
      // For x 10 and y 100, six characters take 6 * 8 = 48 columns, 11 to 58, and rows 96 to 103.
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
    // Bit 7 is the leftmost column. For 'Z', k is 1, so its column 0 lands at 40 + 8 + 1 = 49, and
    // its row 0 at 20 - 4 = 16.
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
  // The second 'A' of the spaced text is two cells on: 10 + 2 * 8 = 26.
  gfx::DrawText(26, 50, "A");
  EXPECT_TRUE(Screen() == spaced);

  Screen().fill(0);
  gfx::DrawText(10, 50, "    ");
  gfx::DrawText(10, 50, "");
  EXPECT_EQ(CountOf(Screen(), 0), 64000);
}

TEST_F(TextTest, TextKeepsThePixelsBetweenItsStrokesAndRedrawsTheSame) {
  // A nonzero background shows whether unlit glyph bits are left alone. If they were painted, the
  // counts of 7 and 15 would no longer add up to the whole surface.
  Screen().fill(7);
  gfx::DrawText(10, 140, "YOU ALREADY HAVE IT!");
  const platform::Surface once = Screen();
  EXPECT_EQ(CountOf(once, 7) + CountOf(once, 15), 64000);
  EXPECT_GT(CountOf(once, 15), 0);
  gfx::DrawText(10, 140, "YOU ALREADY HAVE IT!");
  EXPECT_TRUE(Screen() == once);
}

TEST_F(TextTest, TextPastTheEdgesDrawsOnlyItsPixelsInside) {
  // 5000 cells span 40000 columns, more than a signed 16-bit position can hold, so a position that
  // wrapped could bring later letters back onto the surface.
  const std::string longText(5000, 'H');
  gfx::DrawText(300, 2, longText);    // the top rows and the right edge
  gfx::DrawText(-20, 199, "HHHHHH");  // the left edge and the bottom rows
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 320; ++x) {
      if (At(x, y) == 0) continue;
      const bool firstText = y <= 5 && x >= 301;
      // The second text starts at column -19 and its six cells end at -20 + 48 = 28. Its rows
      // begin at 195 and are cut off at 199.
      const bool secondText = y >= 195 && x <= 28;
      ASSERT_TRUE(firstText || secondText) << "lit at " << x << "," << y;
    }
  }
  EXPECT_EQ(At(301, 0), 15);  // row 2 of 'H' starts in its cell's first column
}

TEST(FontTest, PrintableAndMarkedCharactersHaveDistinctGlyphsAndTheRestAreBlank) {
  const gfx::Glyph blank{};
  std::set<char32_t> drawn(gfx::MarkedCodes().begin(), gfx::MarkedCodes().end());
  for (char32_t code = 33; code <= 126; ++code) drawn.insert(code);
  // Every capital and mark the game's languages write, in the font.
  for (char32_t code : std::u32string(U"ÁÀÂÃÄÇÉÈÊËÍÌÎÏÑÓÒÔÕÖÚÙÛÜŒ¡¿«»"))
    EXPECT_TRUE(drawn.contains(code)) << "U+" << std::hex << static_cast<unsigned>(code);
  std::set<gfx::Glyph> seen;
  // Going up to 0x1FF takes in Latin-1 and also U+0152, which lies beyond it.
  for (char32_t code = 0; code < 0x200; ++code) {
    const gfx::Glyph& glyph = gfx::GlyphOf(code);
    // Space is the one code that has a glyph yet stays blank, so it is allowed here but is not in
    // the drawn set.
    EXPECT_EQ(gfx::HasGlyph(code), code == 32 || drawn.contains(code))
        << "code " << static_cast<unsigned>(code);
    if (!drawn.contains(code)) {
      EXPECT_EQ(glyph, blank) << "code " << static_cast<unsigned>(code);
      continue;
    }
    EXPECT_NE(glyph, blank) << "code " << static_cast<unsigned>(code);
    // The insert fails when an earlier code has the same bits, which catches two characters that
    // look alike.
    EXPECT_TRUE(seen.insert(glyph).second)
        << "code " << static_cast<unsigned>(code) << " looks like another";
    // An empty last column and last row keep a gap between adjoining cells.
    for (std::uint8_t row : glyph) EXPECT_EQ(row & 1, 0) << "code " << static_cast<unsigned>(code);
    EXPECT_EQ(glyph[7], 0) << "code " << static_cast<unsigned>(code);
  }
  EXPECT_EQ(gfx::GlyphOf(0xFFFD), blank);
  EXPECT_FALSE(gfx::HasGlyph(0xFFFD));
}

// A malformed sequence gives one U+FFFD for each bad byte, not one for the whole: the three-byte
// surrogate becomes three of them. A valid byte after a broken lead is kept, so C3 followed by 'A'
// gives U+FFFD and then 'A'. CharacterCount must agree with the decoded length.
TEST(Utf8Test, DecodesWellFormedSequencesAndReplacesEachBadByte) {
  struct Case {
    std::string text;
    std::u32string codes;
  };
  const Case cases[] = {
      {"", U""},
      {"NO WAY", U"NO WAY"},
      {"\xC3\x89T\xC3\x89", U"\u00C9T\u00C9"},                // ÉTÉ
      {"\xC5\x92IL", U"\u0152IL"},                            // two bytes past Latin-1
      {"\xE2\x82\xAC\xF0\x9F\x98\x80", U"\u20AC\U0001F600"},  // three and four bytes
      {"A\xC3", U"A\uFFFD"},                                  // cut short
      {"\xC3"
       "A",
       U"\uFFFDA"},                             // no continuation
      {"\x80\xBF", U"\uFFFD\uFFFD"},            // lone continuations
      {"\xC0\xAF", U"\uFFFD\uFFFD"},            // overlong
      {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},  // a surrogate
      {"\xF8\x88\x80\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(gfx::DecodeUtf8(c.text), c.codes) << c.text;
    EXPECT_EQ(gfx::CharacterCount(c.text), c.codes.size()) << c.text;
  }
}

TEST_F(TextTest, AMarkedCapitalTakesOneCellAndTheNextFollowsIt) {
  // The literal is split because a hex escape takes as many hex digits as follow, and 'A' is one
  // of them.
  gfx::DrawText(10, 50,
                "\xC3\x89"
                "A");  // ÉA
  const gfx::Glyph& e = gfx::GlyphOf(0xC9);
  const gfx::Glyph& a = gfx::GlyphOf('A');
  for (int row = 0; row < 8; ++row) {
    for (int col = 0; col < 8; ++col) {
      EXPECT_EQ(At(11 + col, 46 + row) == 15, ((e[row] >> (7 - col)) & 1) != 0) << row << col;
      // The two UTF-8 bytes of the first letter use a single cell, columns 11 to 18, so the 'A'
      // starts at 19 and column 27 is the first one past it.
      EXPECT_EQ(At(19 + col, 46 + row) == 15, ((a[row] >> (7 - col)) & 1) != 0) << row << col;
    }
  }
  for (int y = 0; y < 200; ++y) EXPECT_EQ(At(27, y), 0);  // nothing past the second cell
}

}  // namespace
}  // namespace gloamtest
