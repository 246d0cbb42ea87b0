// Any bytes as a ".pi1" picture: a file of at least 32034 bytes is shown as
// its first 32034 say, a shorter one ends the program with error 100 and its
// one-line report; nothing is read past the file's bytes.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

#include "fuzz_support.h"
#include "gfx/surface.h"
#include "pictures/picture_files.h"
#include "platform/data_file_errors.h"

namespace {

constexpr const char* kName = "gbtitles.pi1";
// Sixteen two-byte palette entries fill bytes 2 to 33, so the pixels start at 34.
constexpr std::size_t kPaletteOffset = 2;
constexpr std::size_t kPixelOffset = 34;

// Reads file up to byte 33 without a length check, so the caller must have found the picture whole
// first.
void CheckPalette(const fuzzing::NullPlatform& quiet, const std::uint8_t* file) {
  for (std::size_t entry = 0; entry < 16; ++entry) {
    const unsigned word = fuzzing::BigEndianWord(file + kPaletteOffset + 2 * entry);
    const unsigned channels[3] = {(word >> 8) & 7u, (word >> 4) & 7u, word & 7u};
    // Word 0x0735 gives channels 7, 3 and 5, expected as 63, 27 and 45; bits outside the three-bit
    // fields are ignored.
    for (std::size_t c = 0; c < 3; ++c)
      fuzzing::Require(quiet.palette[3 * entry + c] == 9 * channels[c],
                       "palette entry is not 9 x the ST channel");
  }
}

void CheckPixels(const fuzzing::NullPlatform& quiet, const std::uint8_t* file) {
  const std::uint8_t* planar = file + kPixelOffset;
  for (std::size_t pixel = 0; pixel < platform::kSurfaceBytes; ++pixel) {
    // Sixteen pixels share 8 bytes, one word for each plane: pixel 35 is number 3 of the group at
    // byte 16.
    const std::uint8_t expected =
        fuzzing::PlanarPixel(planar + 8 * (pixel / 16), static_cast<unsigned>(pixel % 16));
    fuzzing::Require(quiet.screen[pixel] == expected, "decoded pixel differs from the bit planes");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzing::NullPlatform& quiet = fuzzing::SetUpReaders();
  fuzzing::WriteDataFile(kName, std::span(data, size));
  const bool whole = size >= pictures::kPictureFileBytes;

  // The platform and its upload count outlive one input, so the checks below look at the
  // difference.
  const int uploadsBefore = quiet.uploads;
  quiet.screen.fill(0xEE);  // no colour of a picture: shows what was never drawn
  const int paletteCode =
      fuzzing::ExitCodeOf([] { pictures::LoadPicturePalette(kName); }).value_or(0);
  // Taken before LoadPicture runs, or the two reports of a short file would run together and fail
  // the one-line check.
  const std::string paletteReport = fuzzing::TakeStdout();
  fuzzing::Require(std::all_of(quiet.screen.begin(), quiet.screen.end(),
                               [](std::uint8_t p) { return p == 0xEE; }),
                   "LoadPicturePalette touched the screen");
  if (whole) {
    fuzzing::Require(paletteCode == 0 && paletteReport.empty(), "a whole picture was refused");
    fuzzing::Require(quiet.uploads == uploadsBefore + 1, "no palette upload");
    CheckPalette(quiet, data);
  } else {
    fuzzing::Require(paletteCode == platform::kFileTooShort,
                     "a short picture did not end with 100");
    fuzzing::CheckFailureReport(paletteReport, kName, paletteCode);
    fuzzing::Require(quiet.uploads == uploadsBefore, "a short picture uploaded a palette");
  }

  // After a short file this may still be the palette of an earlier input, so it is compared with
  // itself and not with the file.
  const platform::DacPalette paletteBefore = quiet.palette;
  const int pictureCode = fuzzing::ExitCodeOf([] { pictures::LoadPicture(kName); }).value_or(0);
  const std::string pictureReport = fuzzing::TakeStdout();
  // whole counts as 1 or 0: the upload LoadPicturePalette has already made for a whole picture,
  // with none added by LoadPicture.
  fuzzing::Require(quiet.palette == paletteBefore && quiet.uploads == uploadsBefore + whole,
                   "LoadPicture touched the palette");
  if (whole) {
    fuzzing::Require(pictureCode == 0 && pictureReport.empty(), "a whole picture was refused");
    // This also catches a pixel left at 0xEE, since PlanarPixel yields at most 15.
    CheckPixels(quiet, data);
  } else {
    fuzzing::Require(pictureCode == platform::kFileTooShort,
                     "a short picture did not end with 100");
    fuzzing::CheckFailureReport(pictureReport, kName, pictureCode);
  }
  return 0;
}
