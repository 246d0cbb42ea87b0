/*
 * Checks the conversion between four-bitplane data and one byte a pixel, in both directions. Eight
 * planar bytes hold sixteen pixels as four big-endian words, one for each plane from 0 up, with
 * the leftmost pixel in the top bit. Decoding is checked against hand-written groups placed at
 * several positions, and encoding by a round trip and by a short buffer with guard bytes.
 */
#include "pictures/bitplanes.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <random>
#include <vector>

namespace gloamtest {
namespace {

struct GroupCase {
  const char* name;
  std::array<std::uint8_t, 8> bytes;
  std::array<std::uint8_t, 16> pixels;
};

void PrintTo(const GroupCase& value, std::ostream* out) { *out << value.name; }

// The second parameter is the group's index, so the same bytes are tried at several places in the
// picture.
class DecodeGroupTest : public ::testing::TestWithParam<std::tuple<GroupCase, std::size_t>> {};

TEST_P(DecodeGroupTest, GivesTheGroupsSixteenPixelsInPlace) {
  const auto& [c, group] = GetParam();
  // The other groups stay zero, so a pixel that lands in the wrong group shows up as nonzero
  // there.
  std::vector<std::uint8_t> planar(pictures::kPlanarBytes, 0);
  std::copy(c.bytes.begin(), c.bytes.end(),
            planar.begin() + static_cast<std::ptrdiff_t>(8 * group));
  // 0xEE cannot come out of four planes, so a pixel the decoder fails to write is noticed even
  // where 0 is expected.
  std::vector<std::uint8_t> chunky(pictures::kChunkyBytes, 0xEE);
  pictures::DecodeBitplanes(std::span<const std::uint8_t, pictures::kPlanarBytes>(planar),
                            std::span<std::uint8_t, pictures::kChunkyBytes>(chunky));
  for (std::size_t i = 0; i < chunky.size(); ++i) {
    const bool inGroup = i / 16 == group;
    ASSERT_EQ(chunky[i], inGroup ? c.pixels[i % 16] : 0) << "pixel " << i;
  }
}

// In PlanesMixed the first bits of 0xAA, 0xCC, 0xF0 and 0x0F are 1, 1, 1 and 0, giving 1 + 2 + 4 =
// 7. Pixel 8 takes only plane 3 from 0x80 and is 8. Group 3999 covers bytes 31992 to 31999 and
// pixels 63984 to 63999.
INSTANTIATE_TEST_SUITE_P(
    Groups, DecodeGroupTest,
    ::testing::Combine(
        ::testing::Values(
            GroupCase{"AllZero", {}, {}},
            GroupCase{"AllOnes",
                      {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
                      {15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15}},
            GroupCase{"FirstPixelPlane0", {0x80}, {1}},
            GroupCase{"LastPixelPlane3",
                      {0, 0, 0, 0, 0, 0, 0, 0x01},
                      {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 8}},
            GroupCase{"HighBytePlane1", {0, 0, 0xFF}, {2, 2, 2, 2, 2, 2, 2, 2}},
            GroupCase{
                "LowBytePlane1", {0, 0, 0, 0xFF}, {0, 0, 0, 0, 0, 0, 0, 0, 2, 2, 2, 2, 2, 2, 2, 2}},
            GroupCase{"PlanesMixed",
                      {0xAA, 0x01, 0xCC, 0x00, 0xF0, 0x00, 0x0F, 0x80},
                      {7, 6, 5, 4, 11, 10, 9, 8, 8, 0, 0, 0, 0, 0, 0, 1}}),
        ::testing::Values(std::size_t{0}, std::size_t{1}, std::size_t{3999})),
    [](const auto& info) {
      return std::string(std::get<0>(info.param).name) + "_Group" +
             std::to_string(std::get<1>(info.param));
    });

TEST(BitplanesTest, EncodingThenDecodingGivesTheSamePixels) {
  std::mt19937 random(57);
  std::vector<std::uint8_t> chunky(pictures::kChunkyBytes);
  // Values stay below 16 because four planes can carry no more; larger ones would not survive the
  // round trip. The fixed seed gives the same picture on each run.
  for (auto& pixel : chunky) pixel = static_cast<std::uint8_t>(random() % 16);
  std::vector<std::uint8_t> planar(pictures::kPlanarBytes);
  pictures::EncodeBitplanes(chunky, planar);
  std::vector<std::uint8_t> decoded(pictures::kChunkyBytes);
  pictures::DecodeBitplanes(std::span<const std::uint8_t, pictures::kPlanarBytes>(planar),
                            std::span<std::uint8_t, pictures::kChunkyBytes>(decoded));
  EXPECT_EQ(decoded, chunky);
}

TEST(BitplanesTest, EncodingKeepsTheLowFourBitsAndItsOwnBounds) {
  const std::vector<std::uint8_t> chunky = {0x1F, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x81};
  std::vector<std::uint8_t> planar(10, 0xAB);
  // Only eight of the ten bytes are handed over, so both trailing 0xAB bytes must survive. 0x1F
  // counts as 15 and sets the top bit in all four planes, while 0x81 counts as 1 and sets only the
  // last bit of plane 0.
  pictures::EncodeBitplanes(chunky, std::span(planar).first(8));
  EXPECT_EQ(planar, (std::vector<std::uint8_t>{0x80, 0x01, 0x80, 0, 0x80, 0, 0x80, 0, 0xAB, 0xAB}));
}

}  // namespace
}  // namespace gloamtest
