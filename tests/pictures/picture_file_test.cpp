/*
 * Checks loading a picture file in two separate steps, one for the palette and one for the pixels.
 * SetUp encodes a patterned picture in memory; the tests write it, whole or altered, to the data
 * folder, load it by name and compare the screen and the null platform's DAC with what went into
 * the file. A file that is too short must end the program, so those loads run inside RunToExit.
 */
#include <gtest/gtest.h>

#include <string>

#include "gfx/surface.h"
#include "pictures_test_support.h"
#include "run_to_exit.h"

namespace gloamtest {
namespace {

class PictureTest : public PictureFileTest {
 protected:
  void SetUp() override {
    // The base comes first: it prepares the graphics fixture and points the data folder at dir,
    // which the loads by name rely on.
    PictureFileTest::SetUp();
    gfx::EnterGraphicsMode();
    file = pictures::EncodePicture(pixels, palette);
  }

  // The screen and the 16 DAC colours after loading the named picture.
  void Load(const std::string& name) {
    pictures::LoadPicturePalette(name);
    pictures::LoadPicture(name);
  }

  // A DAC level is three bits of the word times nine, so a word of 0x0456 must show as 36, 45 and
  // 54.
  void ExpectShown() {
    EXPECT_TRUE(std::equal(pixels.begin(), pixels.end(), Screen().begin()));
    for (int i = 0; i < 16; ++i) {
      const unsigned word = palette[static_cast<std::size_t>(i)];
      EXPECT_EQ(nullPlatform->palette[3 * i], ((word >> 8) & 7) * 9) << "colour " << i;
      EXPECT_EQ(nullPlatform->palette[3 * i + 1], ((word >> 4) & 7) * 9) << "colour " << i;
      EXPECT_EQ(nullPlatform->palette[3 * i + 2], (word & 7) * 9) << "colour " << i;
    }
  }

  std::vector<std::uint8_t> pixels = PatternPixels(320, 200);
  std::array<std::uint16_t, 16> palette = TestPalette();
  std::vector<std::uint8_t> file;
};

TEST_F(PictureTest, AnyFileOfAtLeastTheFullSizeShowsThePicture) {
  ASSERT_EQ(file.size(), pictures::kPictureFileBytes);
  std::vector<std::uint8_t> longer = file;
  longer.insert(longer.end(), 100, 0xFF);
  std::vector<std::uint8_t> highResolution = file;
  highResolution[1] = 1;
  std::vector<std::uint8_t> mediumResolution = file;
  mediumResolution[1] = 2;
  for (const auto& bytes : {file, longer, highResolution, mediumResolution}) {
    // Cleared in each round, or a load that did nothing would pass on what the round before had
    // left.
    Screen().fill(0);
    nullPlatform->palette.fill(0);
    dir.Write("gbtitles.pi1", bytes);
    Load("gbtitles.pi1");
    ExpectShown();
  }
}

TEST_F(PictureTest, ThePaletteLeavesThePixelsAndThePixelsLeaveThePalette) {
  dir.Write("playscr.pi1", file);
  Screen().fill(4);
  nullPlatform->palette.fill(0x11);
  pictures::LoadPicturePalette("playscr.pi1");
  EXPECT_EQ(CountOf(Screen(), 4), 64000);
  EXPECT_EQ(nullPlatform->uploads, 1);
  // The upload replaces the whole DAC: from byte 48 on, past the picture's 16 colours, the 0x11
  // filled in above must have become 0.
  for (std::size_t i = 48; i < nullPlatform->palette.size(); ++i)
    ASSERT_EQ(nullPlatform->palette[i], 0) << "DAC byte " << i;

  const platform::DacPalette loaded = nullPlatform->palette;
  pictures::LoadPicture("playscr.pi1");
  EXPECT_EQ(nullPlatform->uploads, 1);
  EXPECT_EQ(nullPlatform->palette, loaded);
}

TEST_F(PictureTest, WhiteInTheFileIsFullWhiteInTheDac) {
  palette[3] = 0x0777;
  dir.Write("white.pi1", pictures::EncodePicture(pixels, palette));
  pictures::LoadPicturePalette("white.pi1");
  // Colour 3 starts at DAC byte 3 * 3 = 9, and the top level 7 gives 7 * 9 = 63.
  EXPECT_EQ(nullPlatform->palette[9], 63);
  EXPECT_EQ(nullPlatform->palette[10], 63);
  EXPECT_EQ(nullPlatform->palette[11], 63);
}

TEST_F(PictureTest, DecodesIntoTheDrawTargetWithoutTouchingThePointer) {
  dir.Write("gbtitles.pi1", file);
  auto offscreen = gfx::NewSurface();
  gfx::SetDrawTarget(offscreen.get());
  gfx::ShowCursor();
  // Counted with the pointer shown, so that a load which hid or moved it through the driver would
  // change the number.
  const int callsBefore = nullPlatform->DriverCalls();
  pictures::LoadPicture("gbtitles.pi1");
  EXPECT_EQ(nullPlatform->DriverCalls(), callsBefore);
  EXPECT_TRUE(std::equal(pixels.begin(), pixels.end(), offscreen->begin()));
  EXPECT_EQ(CountOf(Screen(), 0), 64000);
}

TEST_F(PictureTest, AFileOneByteShortEndsTheProgram) {
  dir.Write("short.pi1", std::span(file).first(pictures::kPictureFileBytes - 1));
  // Both loaders insist on the full file size, even the one that takes only the palette.
  for (auto load : {&pictures::LoadPicture, &pictures::LoadPicturePalette}) {
    const ProgramEnd end = RunToExit([&] { load("short.pi1"); });
    EXPECT_EQ(end.code, 100);
    EXPECT_EQ(end.report, "gloambeast: cannot read short.pi1: file ends too soon (error 100)\n");
  }
}

}  // namespace
}  // namespace gloamtest
