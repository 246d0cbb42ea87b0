/*
 * Checks how 16 big-endian colour words become 48 DAC bytes, and that a whole DAC palette reaches
 * the platform unchanged. The conversion tests call the converter on plain arrays and need no
 * fixture. The upload test runs on the graphics fixture and reads back what its null platform
 * recorded.
 */
#include "pictures/palette.h"

#include <gtest/gtest.h>

#include <array>

#include "gfx_test_support.h"

namespace gloamtest {
namespace {

// The three low bits of a nibble set the level, so 0x0F00 gives the same red 63 as 0x0700, and
// 0xF888 gives black.
struct ColourCase {
  std::uint16_t word;
  std::array<std::uint8_t, 3> dac;
};

class ColourWordTest : public ::testing::TestWithParam<ColourCase> {};

TEST_P(ColourWordTest, ConvertsToNineTimesEachLevel) {
  const ColourCase& c = GetParam();
  // Put the word in the last of the 16 slots; the rest stay 0.
  std::array<std::uint8_t, 32> source{};
  source[30] = static_cast<std::uint8_t>(c.word >> 8);
  source[31] = static_cast<std::uint8_t>(c.word);
  // Twelve bytes more than the converter is given, filled with a marker so that a write past byte
  // 47 shows.
  std::array<std::uint8_t, 60> destination;
  destination.fill(0xAB);
  pictures::ConvertStPalette(source, std::span(destination).first<48>());
  for (int i = 0; i < 45; ++i) EXPECT_EQ(destination[i], 0) << "byte " << i;
  EXPECT_EQ(destination[45], c.dac[0]);
  EXPECT_EQ(destination[46], c.dac[1]);
  EXPECT_EQ(destination[47], c.dac[2]);
  for (int i = 48; i < 60; ++i) EXPECT_EQ(destination[i], 0xAB) << "byte " << i << " written";
}

INSTANTIATE_TEST_SUITE_P(
    Words, ColourWordTest,
    ::testing::Values(ColourCase{0x0777, {63, 63, 63}}, ColourCase{0x0700, {63, 0, 0}},
                      ColourCase{0x0F00, {63, 0, 0}}, ColourCase{0x0123, {9, 18, 27}},
                      ColourCase{0xF888, {0, 0, 0}}, ColourCase{0x0070, {0, 63, 0}},
                      ColourCase{0x0007, {0, 0, 63}}, ColourCase{0x0456, {36, 45, 54}}));

TEST(PaletteTest, WordsAreReadBigEndianInOrder) {
  std::array<std::uint8_t, 32> source{};
  source[0] = 0x01;  // entry 0: red 1
  source[3] = 0x02;  // entry 1: blue 2
  std::array<std::uint8_t, 48> destination{};
  pictures::ConvertStPalette(source, destination);
  EXPECT_EQ(destination[0], 9);
  EXPECT_EQ(destination[1], 0);
  // Blue of entry 1 is byte 3 * 1 + 2 = 5, and level 2 gives 2 * 9 = 18.
  EXPECT_EQ(destination[5], 18);
}

using UploadTest = GraphicsTest;

TEST_F(UploadTest, HandsAllEntriesToThePlatform) {
  platform::DacPalette palette{};
  for (std::size_t i = 0; i < palette.size(); ++i) palette[i] = static_cast<std::uint8_t>(i % 64);
  pictures::UploadDacPalette(palette);
  EXPECT_EQ(nullPlatform->uploads, 1);
  EXPECT_EQ(nullPlatform->palette, palette);
}

}  // namespace
}  // namespace gloamtest
