// Debian's netpbm reads the two built .pi1 files to exactly the pictures the
// builder drew: every pixel the colour of its palette entry in palette.txt.
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "art_files.h"
#include "run_program.h"

namespace arttest {
namespace {

namespace fs = std::filesystem;

// The sixteen colours as palette.txt gives them: levels 0-7 a channel.
std::array<std::array<int, 3>, 16> SourcePalette() {
  // A file that cannot be opened gives no lines, so the levels stay all zero; an index that no
  // line names stays zero too.
  std::ifstream in(fs::path(GLOAM_ART_ASSETS_DIR) / "palette.txt");
  std::array<std::array<int, 3>, 16> levels{};
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    int index = 0;
    std::string symbol;
    std::array<int, 3> rgb{};
    // The chain stops at the first field that does not parse, so a short line changes nothing. The
    // range check keeps the store below inside the sixteen entries, and a later line for the same
    // index wins.
    if (fields >> index >> symbol >> rgb[0] >> rgb[1] >> rgb[2] && index >= 0 && index < 16)
      levels[static_cast<std::size_t>(index)] = rgb;
  }
  return levels;
}

// pi1toppm FILE > output, with no shell; its exit status.
int RunPi1ToPpm(const fs::path& picture, const fs::path& output) {
  const gloamtest::Ending ending = gloamtest::RunProgram({GLOAM_PI1TOPPM, picture.string()});
  // A program that did not exit by itself has no status to hand on; -1 can never pass for the 0
  // the test asks for.
  if (!ending.exited) return -1;
  std::ofstream(output, std::ios::binary) << ending.out;
  return ending.code;
}

// A netpbm header: magic, width, height, maxval, one whitespace; the offset of the pixels.
std::size_t ReadHeader(const std::vector<std::uint8_t>& bytes, const char* magic,
                       std::array<int, 3>& numbers) {
  // Only the first 64 bytes become text, since binary pixels follow the short header; the minimum
  // keeps the range inside a smaller file.
  std::string text(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(
                                                      std::min<std::size_t>(bytes.size(), 64)));
  std::istringstream in(text);
  std::string seen;
  in >> seen >> numbers[0] >> numbers[1] >> numbers[2];
  if (seen != magic || !in) throw std::runtime_error(std::string("not a ") + magic + " file");
  // Reading stops right after maxval's digits, and the one whitespace is stepped over. In "P6\n320
  // 200 7\n" the digits end at offset 12, so the pixels begin at 13.
  return static_cast<std::size_t>(in.tellg()) + 1;
}

class Pi1ToPpmPeer : public testing::TestWithParam<const char*> {};

TEST_P(Pi1ToPpmPeer, ReadsThePictureTheBuilderDrew) {
  const std::string name = GetParam();
  const fs::path work = GLOAM_ART_WORK_DIR;
  const fs::path ppmFile = work / (fs::path(name).stem().string() + ".netpbm.ppm");
  ASSERT_EQ(RunPi1ToPpm(DataDirectory() / name, ppmFile), 0) << "pi1toppm " << name;

  const auto ppm = ReadBytes(ppmFile);
  const auto pgm = ReadBytes(work / (fs::path(name).stem().string() + ".pgm"));
  std::array<int, 3> ppmSize{}, pgmSize{};
  const std::size_t ppmAt = ReadHeader(ppm, "P6", ppmSize), pgmAt = ReadHeader(pgm, "P5", pgmSize);
  // With maxval 7 the samples are in the same 0-7 levels as palette.txt and compare without
  // scaling.
  ASSERT_EQ(ppmSize, (std::array<int, 3>{320, 200, 7}));
  // The builder's grey picture holds palette indexes, not shades, hence maxval 15.
  ASSERT_EQ(pgmSize, (std::array<int, 3>{320, 200, 15}));
  ASSERT_GE(ppm.size(), ppmAt + 3 * 64000);
  ASSERT_GE(pgm.size(), pgmAt + 64000);

  const auto palette = SourcePalette();
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 320; ++x) {
      // Row by row from the top: (5,2) is pixel 645, whose three colour bytes start 1935 past the
      // header.
      const std::size_t at = static_cast<std::size_t>(y * 320 + x);
      const int index = pgm[pgmAt + at];
      const std::array<int, 3> read = {ppm[ppmAt + 3 * at], ppm[ppmAt + 3 * at + 1],
                                       ppm[ppmAt + 3 * at + 2]};
      ASSERT_EQ(read, palette[static_cast<std::size_t>(index)])
          << name << " (" << x << "," << y << "): drawn colour " << index;
    }
}

INSTANTIATE_TEST_SUITE_P(ArtFiles, Pi1ToPpmPeer, testing::Values("gbtitles.pi1", "playscr.pi1"),
                         [](const auto& info) {
                           // gtest takes only letters, digits and underscores in these names, so
                           // the file name with its dot cannot serve.
                           return std::string(info.param[0] == 'g' ? "Title" : "PlayScreen");
                         });

}  // namespace
}  // namespace arttest
