/*
 * Checks two ways of repacking picture files. A patch holds what turns the English file into a
 * translated one: making it and applying it must give the translation back, and a damaged or
 * mismatched patch must yield a named problem and no bytes. The chunky form turns each eight-byte
 * group of four bit planes into sixteen four-bit pixels of the same total size, and converting
 * back must restore the planar bytes. A slow, plain conversion written here serves as the measure
 * for the real one.
 */
#include "backends/common/picture_patch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace platform {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Counting(std::size_t size) {
  Bytes bytes(size);
  // The second term shifts the pattern as it goes on, so it does not simply repeat every 256
  // bytes: byte 0 is 0 but byte 256 is 1.
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(i * 7 + i / 251);
  return bytes;
}

Bytes Changed(Bytes bytes, std::initializer_list<std::size_t> at) {
  // Flipping bits with a nonzero value always changes the byte; naming a place twice would change
  // it back. The caller's bytes are a copy and stay whole.
  for (const std::size_t i : at) bytes[i] ^= 0x5A;
  return bytes;
}

TEST(PicturePatch, GivesTheTranslatedFileBack) {
  const Bytes english = Counting(1000);
  Bytes longer = english;
  longer.insert(longer.end(), {1, 2, 3});
  const struct {
    const char* what;
    Bytes translated;
  } cases[] = {
      {"the same file", english},
      {"a byte at the start", Changed(english, {0})},
      {"a byte at the end", Changed(english, {999})},
      {"changes closer than a run's worth", Changed(english, {10, 12, 15, 16})},
      {"changes far apart", Changed(english, {100, 500, 900})},
      {"every byte", Bytes(1000, 0xEE)},
      {"a shorter file", Bytes(english.begin(), english.begin() + 600)},
      {"a longer file", longer},
      {"an empty file", Bytes{}},
  };
  for (const auto& [what, translated] : cases) {
    const Bytes patch = MakePicturePatch(english, translated);
    const PatchedPicture back = ApplyPicturePatch(english, patch);
    // The empty problem is what marks success; empty bytes do not mark failure, since one
    // translated file here is itself empty.
    EXPECT_EQ(back.problem, "") << what;
    EXPECT_EQ(back.bytes, translated) << what;
  }
}

TEST(PicturePatch, CarriesOnlyWhatChanged) {
  const Bytes english = Counting(32034);
  const Bytes same = MakePicturePatch(english, english);
  const Bytes two = MakePicturePatch(english, Changed(english, {5000, 20000}));
  EXPECT_EQ(same.size(), 20U);  // the header alone
  // Two lone changed bytes in 32034 may cost at most eight bytes beyond the header.
  EXPECT_LE(two.size(), same.size() + 8);
}

TEST(PicturePatch, RefusesADamagedPatchSayingHow) {
  const Bytes english = Counting(1000);
  const Bytes patch = MakePicturePatch(english, Changed(english, {300, 301, 700}));
  // Works on a fresh copy each time, so every case has just its own damage.
  const auto damaged = [&](auto change) {
    Bytes bytes = patch;
    change(bytes);
    return bytes;
  };
  const struct {
    const char* what;
    Bytes english;
    Bytes patch;
    std::string problem;
  } cases[] = {
      {"empty", english, {}, "not a picture patch"},
      {"another magic", english, damaged([](Bytes& b) { b[0] = 'X'; }), "not a picture patch"},
      {"its header cut", english, Bytes(patch.begin(), patch.begin() + 12),
       "picture patch cut short in its header"},
      {"another English file", Changed(english, {3}), patch,
       "picture patch made for another English file"},
      {"a shorter English file", Bytes(english.begin(), english.end() - 1), patch,
       "picture patch made for another English file"},
      {"its last run cut", english, Bytes(patch.begin(), patch.end() - 1),
       "picture patch cut short in a run"},
      {"a changed byte flipped", english, damaged([](Bytes& b) { b.back() ^= 1; }),
       "picture patch damaged: its result fails its check"},
      {"a run kept past the end", english, damaged([](Bytes& b) {
         // The header takes 20 bytes, so offsets 20 and 21 are the start of the first run.
         b[20] = 0xFF;
         b[21] = 0x7F;
       }),
       "picture patch runs past the end of the file"},
      {"a result longer than the English file", english, damaged([](Bytes& b) { b[13] = 0x10; }),
       "picture patch runs past the end of the file"},
  };
  for (const auto& [what, base, bytes, problem] : cases) {
    const PatchedPicture back = ApplyPicturePatch(base, bytes);
    EXPECT_EQ(back.problem, problem) << what;
    // A refusal hands back no bytes at all, so a half-built picture cannot be used by mistake.
    EXPECT_TRUE(back.bytes.empty()) << what;
  }
}

// The chunky form pixel by pixel and bit by bit, as the file format says.
Bytes PlainChunky(const Bytes& planar) {
  Bytes chunky = planar;
  // Groups are counted back from the end: 32034 leaves 2 over, so the first group starts at offset
  // 2 and the bytes before it stay as copied.
  for (std::size_t at = planar.size() % 8; at < planar.size(); at += 8) {
    for (std::size_t i = 0; i < 16; ++i) {
      unsigned colour = 0;
      for (std::size_t p = 0; p < 4; ++p) {
        // Each plane's word has its high byte first, and its top bit is the leftmost pixel.
        const unsigned word = (unsigned{planar[at + 2 * p]} << 8) | planar[at + 2 * p + 1];
        // Plane p supplies bit p of the colour, so a pixel lit in planes 0 and 1 alone is colour
        // 3.
        colour |= ((word >> (15 - i)) & 1U) << p;
      }
      std::uint8_t& pair = chunky[at + i / 2];
      // Two pixels share a byte, the left one in the high half; the mask keeps the neighbour's
      // half.
      pair = static_cast<std::uint8_t>(i % 2 == 0 ? (pair & 0x0F) | (colour << 4)
                                                  : (pair & 0xF0) | colour);
    }
  }
  return chunky;
}

TEST(PicturePatch, ChunkyFormMatchesThePlainConversionOnEveryByteValueInEveryPlace) {
  // Over the first 256 groups each place takes every value once; the rest is random.
  std::mt19937 random(44);
  // The fixed seed above makes each run test the same bytes.
  Bytes planar(32034);
  for (auto& byte : planar) byte = static_cast<std::uint8_t>(random());
  // 167 is odd, so its multiples by 0 to 255 are all different modulo 256; k only shifts where
  // each place starts. The offset 2 is the remainder of 32034 by 8, which lines these up with the
  // real groups.
  for (std::size_t group = 0; group < 256; ++group) {
    for (std::size_t k = 0; k < 8; ++k)
      planar[2 + 8 * group + k] = static_cast<std::uint8_t>(group * 167 + k * 59);
  }
  const Bytes chunky = PlainChunky(planar);
  EXPECT_EQ(ToChunky(planar), chunky);
  EXPECT_EQ(ToPlanar(chunky), planar);
}

TEST(PicturePatch, ChunkyFormHoldsAGroupsPixelsAsNibblesLeftToRight) {
  // Plane 0 lit on the odd pixels, plane 1 on pixels 8-15, plane 3 on pixel 0
  // alone: colours 8 1 0 1 0 1 0 1 2 3 2 3 2 3 2 3.
  const Bytes planar = {0x55, 0x55, 0x00, 0xFF, 0x00, 0x00, 0x80, 0x00};
  const Bytes chunky = {0x81, 0x01, 0x01, 0x01, 0x23, 0x23, 0x23, 0x23};
  EXPECT_EQ(ToChunky(planar), chunky);
  EXPECT_EQ(ToPlanar(chunky), planar);
}

TEST(PicturePatch, ChunkyFormCountsGroupsFromTheEndAndKeepsTheHeadAsItIs) {
  // Sizes 0 and 5 hold no whole group and come back unchanged; the other two leave heads of 2 and
  // 6 bytes.
  for (const std::size_t size :
       {std::size_t{0}, std::size_t{5}, std::size_t{32034}, std::size_t{32006}}) {
    const Bytes planar = Counting(size);
    const Bytes chunky = ToChunky(planar);
    ASSERT_EQ(chunky.size(), size);
    EXPECT_TRUE(
        std::equal(chunky.begin(), chunky.begin() + static_cast<long>(size % 8), planar.begin()))
        << size;
    EXPECT_EQ(ToPlanar(chunky), planar) << size;
  }
}

}  // namespace
}  // namespace platform
