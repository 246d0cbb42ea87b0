/*
 * Checks loading sheet files: a header of three big-endian words, then rows of bitplane pixels
 * that are stored wider than the sheet. RawSheet builds such files by hand, so that the loader is
 * tested against bytes the program's own writer did not make, and with headers that do not match
 * the data. Good files must give a block holding just the sheet's columns and must leave screen,
 * palette and draw target alone. Bad ones must end the program with an exact code and report.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "gfx/surface.h"
#include "pictures/bitplanes.h"
#include "pictures_test_support.h"
#include "run_to_exit.h"

namespace gloamtest {
namespace {

// A sheet file built by hand: any header, and rows of `stride` pixels whose
// columns from `width` on hold colour 15.
std::vector<std::uint8_t> RawSheet(unsigned width, unsigned height, unsigned skipped,
                                   unsigned stride, unsigned rows) {
  // Width and height go in unchecked and need not agree with stride and rows, which is how the
  // tests for bad files get their headers.
  std::vector<std::uint8_t> bytes = {
      static_cast<std::uint8_t>(width >> 8),   static_cast<std::uint8_t>(width),
      static_cast<std::uint8_t>(height >> 8),  static_cast<std::uint8_t>(height),
      static_cast<std::uint8_t>(skipped >> 8), static_cast<std::uint8_t>(skipped)};
  const std::vector<std::uint8_t> pattern =
      PatternPixels(static_cast<int>(stride), static_cast<int>(rows));
  std::vector<std::uint8_t> row(stride);
  // Sixteen colours take four bits a pixel, so a row of 320 pixels packs into 160 bytes.
  std::vector<std::uint8_t> planar(stride / 2);
  for (unsigned r = 0; r < rows; ++r) {
    // The padding gets 15 so that a loader which kept a column too many, or lost its place between
    // rows, would show it in the pixels.
    for (unsigned c = 0; c < stride; ++c) row[c] = c < width ? pattern[r * stride + c] : 15;
    pictures::EncodeBitplanes(row, planar);
    bytes.insert(bytes.end(), planar.begin(), planar.end());
  }
  return bytes;
}

// Gives the pixels a loaded block should hold: the first width of every stride pixels, closed up
// without gaps. The width must not exceed the stride, or the copy would run into the next row.
std::vector<std::uint8_t> FirstColumns(const std::vector<std::uint8_t>& pixels, unsigned stride,
                                       unsigned width, unsigned height) {
  std::vector<std::uint8_t> kept;
  for (unsigned r = 0; r < height; ++r)
    kept.insert(kept.end(), pixels.begin() + r * stride, pixels.begin() + r * stride + width);
  return kept;
}

// The stored row is the width rounded up to the next multiple of 16 above it, so an exact multiple
// gains a full 16 columns: 15 is stored as 16, but 16 as 32 and 320 as 336.
struct StrideCase {
  unsigned width, height, stride;
};

class SheetStrideTest : public PictureFileTest, public ::testing::WithParamInterface<StrideCase> {};

TEST_P(SheetStrideTest, KeepsTheFirstWColumnsOfEachStoredRow) {
  const StrideCase& c = GetParam();
  const std::vector<std::uint8_t> file = RawSheet(c.width, c.height, 0, c.stride, c.height);
  // Guards the builder itself: 6 header bytes and half a byte for each stored pixel, so 319 x 200
  // makes 6 + 32000.
  ASSERT_EQ(file.size(), 6 + c.stride * c.height / 2);
  dir.Write("SCREEN57.dat", file);
  const gfx::BlockHandle block = pictures::LoadSheet("SCREEN57.dat");
  ASSERT_TRUE(block);
  EXPECT_EQ(block->width, c.width);
  EXPECT_EQ(block->height, c.height);
  const auto stored = PatternPixels(static_cast<int>(c.stride), static_cast<int>(c.height));
  EXPECT_EQ(block->pixels, FirstColumns(stored, c.stride, c.width, c.height));

  // The writer lays out the same rows with colour 0 as padding.
  const std::vector<std::uint8_t> written = pictures::EncodeSheet(
      static_cast<std::uint16_t>(c.width), static_cast<std::uint16_t>(c.height), block->pixels);
  // Only the sizes can be compared, since the padding differs in colour; the pixels are compared
  // after loading the written file again.
  EXPECT_EQ(written.size(), file.size());
  dir.Write("again.dat", written);
  EXPECT_EQ(pictures::LoadSheet("again.dat")->pixels, block->pixels);
}

INSTANTIATE_TEST_SUITE_P(Sizes, SheetStrideTest,
                         ::testing::Values(StrideCase{1, 1, 16}, StrideCase{15, 7, 16},
                                           StrideCase{16, 3, 32}, StrideCase{319, 199, 320},
                                           StrideCase{319, 200, 320}, StrideCase{320, 190, 336}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" +
                                  std::to_string(info.param.height);
                         });

using SheetTest = PictureFileTest;

TEST_F(SheetTest, TheSkippedWordAndTrailingBytesChangeNothing) {
  const std::vector<std::uint8_t> plain = RawSheet(211, 91, 0, 224, 91);
  dir.Write("plain.dat", plain);
  // This copies the pixels out, as the handle returned by the load lasts only to the end of the
  // statement.
  const std::vector<std::uint8_t> expected = pictures::LoadSheet("plain.dat")->pixels;
  for (unsigned skipped : {0x0001u, 0x1234u, 0xFFFFu}) {
    std::vector<std::uint8_t> file = RawSheet(211, 91, skipped, 224, 91);
    // Four bytes after the last row, which the loader must ignore rather than refuse.
    file.insert(file.end(), {1, 2, 3, 4});
    dir.Write("odd.dat", file);
    EXPECT_EQ(pictures::LoadSheet("odd.dat")->pixels, expected) << "skipped word " << skipped;
  }
}

TEST_F(SheetTest, LeavesTheScreenTheTargetsAndThePaletteAlone) {
  gfx::EnterGraphicsMode();
  Screen().fill(6);
  dir.Write("SCREEN26.dat", RawSheet(319, 200, 0, 320, 200));
  (void)pictures::LoadSheet("SCREEN26.dat");
  EXPECT_EQ(CountOf(Screen(), 6), 64000);
  EXPECT_EQ(gfx::CurrentDrawTarget(), &Screen());
  EXPECT_EQ(nullPlatform->uploads, 0);
  EXPECT_EQ(nullPlatform->DriverCalls(), 0);
}

struct BadSheet {
  const char* name;
  std::vector<std::uint8_t> file;
  int code;
  const char* report;
};

// GoogleTest finds this by argument lookup and prints the name for a failing case instead of the
// bytes of its file.
void PrintTo(const BadSheet& value, std::ostream* out) { *out << value.name; }

class BadSheetTest : public PictureFileTest, public ::testing::WithParamInterface<BadSheet> {};

TEST_P(BadSheetTest, EndsTheProgramWithItsReport) {
  dir.Write("SCREEN34.dat", GetParam().file);
  // The load is expected not to return, so RunToExit catches the end and hands back its code and
  // report.
  const ProgramEnd end = RunToExit([] { (void)pictures::LoadSheet("SCREEN34.dat"); });
  EXPECT_EQ(end.code, GetParam().code);
  EXPECT_EQ(end.report, GetParam().report);
}

// Takes the bytes by value, so the caller's file stays whole. A size above the current one would
// pad with zeros instead of cutting.
std::vector<std::uint8_t> Cut(std::vector<std::uint8_t> bytes, std::size_t size) {
  bytes.resize(size);
  return bytes;
}

// The size checks come before the pixels are read: WidestWord holds just 8 bytes of pixels and
// still reports 13, not 100. Width and height can each be within bounds and the sheet still be
// refused: 320 x 191 takes 168 * 191 = 32088 bytes, while 320 x 190 with 31920 and 319 x 200 with
// 32000 load. The cuts at 3 and 4 bytes end inside the height and just before the third header
// word.
INSTANTIATE_TEST_SUITE_P(
    Files, BadSheetTest,
    ::testing::Values(
        BadSheet{"ZeroWidth", RawSheet(0, 10, 0, 16, 10), 13,
                 "gloambeast: SCREEN34.dat: sheet of 0 x 10 is empty: invalid data (error 13)\n"},
        BadSheet{"ZeroHeight", RawSheet(10, 0, 0, 16, 0), 13,
                 "gloambeast: SCREEN34.dat: sheet of 10 x 0 is empty: invalid data (error 13)\n"},
        BadSheet{
            "TooWide", RawSheet(321, 10, 0, 336, 10), 13,
            "gloambeast: SCREEN34.dat: sheet of 321 x 10 is too large: invalid data (error 13)\n"},
        BadSheet{
            "TooHigh", RawSheet(16, 201, 0, 32, 201), 13,
            "gloambeast: SCREEN34.dat: sheet of 16 x 201 is too large: invalid data (error 13)\n"},
        BadSheet{
            "WidestWord", RawSheet(0xFFFF, 1, 0, 16, 1), 13,
            "gloambeast: SCREEN34.dat: sheet of 65535 x 1 is too large: invalid data (error 13)\n"},
        BadSheet{"PastTheReadArea", RawSheet(320, 191, 0, 336, 191), 13,
                 "gloambeast: SCREEN34.dat: sheet of 320 x 191 does not fit the read area: "
                 "invalid data (error 13)\n"},
        BadSheet{"NoHeight", Cut(RawSheet(16, 1, 0, 32, 1), 3), 100,
                 "gloambeast: cannot read SCREEN34.dat: file ends too soon (error 100)\n"},
        BadSheet{"HeaderOnly", Cut(RawSheet(16, 1, 0, 32, 1), 4), 100,
                 "gloambeast: cannot read SCREEN34.dat: file ends too soon (error 100)\n"},
        BadSheet{"OneByteShort", Cut(RawSheet(319, 200, 0, 320, 200), 6 + 32000 - 1), 100,
                 "gloambeast: cannot read SCREEN34.dat: file ends too soon (error 100)\n"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gloamtest
