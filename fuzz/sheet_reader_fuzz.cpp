// Any bytes as a ".dat" sheet. The outcome is known from the bytes alone:
// fewer than 4 bytes or fewer than 6 + S x H / 2 with a good header end with
// 100; a header outside 1..320 x 1..200 or with S x H over 64000 ends with 13
// and names W x H; anything else gives a W x H block of the stored rows' first
// W pixels.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "fuzz_support.h"
#include "gfx/blocks.h"
#include "pictures/picture_files.h"
#include "platform/data_file_errors.h"

namespace {

constexpr const char* kName = "SCREEN57.dat";
constexpr std::size_t kHeaderBytes = 6;

struct Expected {
  int code = 0;
  unsigned width = 0, height = 0, stride = 0;
};

Expected Expect(const std::uint8_t* data, std::size_t size) {
  Expected e;
  if (size < 4) {
    e.code = platform::kFileTooShort;
    return e;
  }
  e.width = fuzzing::BigEndianWord(data);
  e.height = fuzzing::BigEndianWord(data + 2);
  e.stride = (e.width - e.width % 16 + 16) & 0xFFFFu;
  if (e.width < 1 || e.width > 320 || e.height < 1 || e.height > 200 ||
      e.stride * e.height > 64000) {
    e.code = platform::kInvalidData;
  } else if (size < kHeaderBytes + e.stride * e.height / 2) {
    e.code = platform::kFileTooShort;
  }
  return e;
}

void CheckBlock(const gfx::PictureBlock& block, const Expected& e, const std::uint8_t* data) {
  fuzzing::Require(block.width == e.width && block.height == e.height,
                   "the block is not the header's W x H");
  fuzzing::Require(block.pixels.size() == std::size_t{e.width} * e.height,
                   "the block does not hold W x H pixels");
  const std::uint8_t* rows = data + kHeaderBytes;
  for (unsigned r = 0; r < e.height; ++r) {
    const std::uint8_t* row = rows + std::size_t{r} * e.stride / 2;
    for (unsigned x = 0; x < e.width; ++x) {
      const std::uint8_t expected = fuzzing::PlanarPixel(row + 8 * (x / 16), x % 16);
      fuzzing::Require(block.pixels[std::size_t{r} * e.width + x] == expected,
                       "a block pixel differs from its stored row");
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzing::SetUpReaders();
  fuzzing::WriteDataFile(kName, std::span(data, size));
  const Expected expected = Expect(data, size);

  gfx::BlockHandle block;
  const int code = fuzzing::ExitCodeOf([&] { block = pictures::LoadSheet(kName); }).value_or(0);
  const std::string report = fuzzing::TakeStdout();
  fuzzing::Require(code == expected.code,
                   "the sheet ended with another code than its bytes call for");
  if (code == 0) {
    fuzzing::Require(report.empty() && block != nullptr, "a good sheet gave no block");
    CheckBlock(*block, expected, data);
    return 0;
  }
  fuzzing::Require(block == nullptr, "a refused sheet gave a block");
  fuzzing::CheckFailureReport(report, kName, code);
  if (code == platform::kInvalidData) {
    const std::string size =
        std::to_string(expected.width) + " x " + std::to_string(expected.height);
    fuzzing::Require(report.find(size) != std::string::npos, "the report does not give W x H");
  }
  return 0;
}
