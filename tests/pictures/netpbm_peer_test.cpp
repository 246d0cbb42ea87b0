// Our .pi1 reader and writer checked against Debian's netpbm converters.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "gfx/surface.h"
#include "pictures_test_support.h"
#include "run_program.h"
#include "text_files.h"

namespace gloamtest {
namespace {

using gloamtest::ReadBytes;

// Runs `tool < input > output` with no shell. Empty when the tool cannot run.
std::optional<int> RunFilter(const char* tool, const std::filesystem::path& input,
                             const std::filesystem::path& output) {
  const Ending ending = RunProgram({tool}, {.input = input});
  // 127 is the usual status for a command that was not found, so it counts as a missing tool and
  // lets the caller skip. Any other status goes back to the caller, which must check it before
  // relying on the output.
  if (!ending.exited || ending.code == 127) return std::nullopt;
  std::ofstream(output, std::ios::binary) << ending.out;
  return ending.code;
}

// Samples are held as ints in red, green, blue order on the file's own scale from 0 to maxval.
struct Ppm {
  int width = 0, height = 0, maxval = 0;
  std::vector<std::array<int, 3>> pixels;
};

// A binary PPM (P6), one or two bytes a sample as its maxval asks.
std::optional<Ppm> ParsePpm(const std::vector<std::uint8_t>& bytes) {
  // The read position is shared by both lambdas, so the header fields must be read in file order.
  std::size_t at = 0;
  auto skipSpace = [&] {
    while (at < bytes.size()) {
      // A comment runs to the end of its line and may stand between header fields. The newline
      // itself is skipped on the next turn of the loop.
      if (bytes[at] == '#') {
        while (at < bytes.size() && bytes[at] != '\n') ++at;
      } else if (std::isspace(bytes[at])) {
        ++at;
      } else {
        break;
      }
    }
  };
  auto number = [&]() -> int {
    skipSpace();
    int value = 0;
    bool any = false;
    // The limit stops the loop before the int can overflow: the largest value it can return is
    // 999999. With no digit at all the result is -1, which the range check on the fields rejects.
    while (at < bytes.size() && std::isdigit(bytes[at]) && value < 100000) {
      value = value * 10 + (bytes[at++] - '0');
      any = true;
    }
    return any ? value : -1;
  };
  if (bytes.size() < 2 || bytes[0] != 'P' || bytes[1] != '6') return std::nullopt;
  at = 2;
  Ppm ppm;
  ppm.width = number();
  ppm.height = number();
  ppm.maxval = number();
  if (ppm.width <= 0 || ppm.height <= 0 || ppm.maxval <= 0 || ppm.maxval > 65535)
    return std::nullopt;
  // Exactly one byte is skipped, since the first sample may itself look like whitespace or '#'.
  ++at;  // the one whitespace byte before the samples
  const std::size_t sampleBytes = ppm.maxval < 256 ? 1 : 2;
  const std::size_t count =
      static_cast<std::size_t>(ppm.width) * static_cast<std::size_t>(ppm.height);
  // This check comes before the sample loop, which then reads without bounds tests. Extra bytes
  // after the samples are accepted.
  if (bytes.size() < at + count * 3 * sampleBytes) return std::nullopt;
  ppm.pixels.resize(count);
  for (auto& pixel : ppm.pixels) {
    for (int& sample : pixel) {
      // Two-byte samples have the high byte first, so 0x01 0x02 reads as 258.
      sample = sampleBytes == 1 ? bytes[at] : (bytes[at] << 8) | bytes[at + 1];
      at += sampleBytes;
    }
  }
  return ppm;
}

// A sample on the ST's eight levels.
int Level(int sample, int maxval) { return (sample * 7 + maxval / 2) / maxval; }

class NetpbmPeerTest : public PictureFileTest {
 protected:
  std::vector<std::uint8_t> pixels = PatternPixels(320, 200);
  std::array<std::uint16_t, 16> palette = TestPalette();
};

TEST_F(NetpbmPeerTest, Pi1toppmReadsOurPicturesAsWeDo) {
  const auto ours = dir.Write("ours.pi1", pictures::EncodePicture(pixels, palette));
  const auto converted = dir.Path() / "theirs.ppm";
  const std::optional<int> status = RunFilter("pi1toppm", ours, converted);
  // Only a tool that could not run skips the test; one that ran and failed is caught by the status
  // check that follows.
  if (!status) GTEST_SKIP() << "netpbm's pi1toppm is not installed";
  ASSERT_EQ(*status, 0);
  const std::optional<Ppm> ppm = ParsePpm(ReadBytes(converted));
  ASSERT_TRUE(ppm) << "pi1toppm wrote no readable PPM";
  ASSERT_EQ(ppm->width, 320);
  ASSERT_EQ(ppm->height, 200);
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    const unsigned word = palette[pixels[i]];
    // A palette word holds red, green and blue in its third, second and lowest hex digits, three
    // bits each, so 0x752 gives 7, 5 and 2.
    const std::array<int, 3> expected = {int(word >> 8) & 7, int(word >> 4) & 7, int(word) & 7};
    // Level rounds to the nearest step, so the converter's own scaling does not matter: with
    // maxval 255 a sample of 109 gives (763 + 127) / 255 = 3.
    for (int channel = 0; channel < 3; ++channel)
      ASSERT_EQ(Level(ppm->pixels[i][channel], ppm->maxval), expected[channel])
          << "pixel " << i << " channel " << channel;
  }
}

TEST_F(NetpbmPeerTest, WeReadPicturesWrittenByPpmtopi1) {
  // A PPM on the eight levels, in our sixteen colours.
  std::string ppm = "P6\n320 200\n7\n";
  // With maxval 7 a sample byte is the level itself, so no scaling can blur the colours before the
  // converter sees them.
  for (std::uint8_t index : pixels) {
    const unsigned word = palette[index];
    ppm += static_cast<char>((word >> 8) & 7);
    ppm += static_cast<char>((word >> 4) & 7);
    ppm += static_cast<char>(word & 7);
  }
  const auto source = dir.Write(
      "source.ppm", std::span(reinterpret_cast<const std::uint8_t*>(ppm.data()), ppm.size()));
  const std::optional<int> status = RunFilter("ppmtopi1", source, dir.Path() / "theirs.pi1");
  if (!status) GTEST_SKIP() << "netpbm's ppmtopi1 is not installed";
  ASSERT_EQ(*status, 0);

  gfx::EnterGraphicsMode();
  pictures::LoadPicturePalette("theirs.pi1");
  pictures::LoadPicture("theirs.pi1");
  // ppmtopi1 numbers the colours its own way: compare what each pixel shows.
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    const unsigned word = palette[pixels[i]];
    const std::size_t shown = Screen()[i];
    // This must hold before the palette lookups, since a larger value would index past the sixteen
    // colours being compared.
    ASSERT_LT(shown, 16u);
    // The uploaded palette has three values a colour, so colour 5 begins at entry 15. Multiplying
    // by 9 stretches levels 0 to 7 over the DAC's range of 0 to 63.
    EXPECT_EQ(nullPlatform->palette[3 * shown], ((word >> 8) & 7) * 9) << "pixel " << i;
    EXPECT_EQ(nullPlatform->palette[3 * shown + 1], ((word >> 4) & 7) * 9) << "pixel " << i;
    ASSERT_EQ(nullPlatform->palette[3 * shown + 2], (word & 7) * 9) << "pixel " << i;
  }
}

}  // namespace
}  // namespace gloamtest
