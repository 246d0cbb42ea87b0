/*
 * Builds picture and sheet files in memory in the layout the loaders read: big-endian header
 * words, then bit planes from EncodeBitplanes. A wrong pixel count throws before any output is
 * built.
 */
#include <algorithm>
#include <stdexcept>

#include "pictures/bitplanes.h"
#include "pictures/picture_file_buffer.h"
#include "pictures/picture_files.h"

namespace pictures {
namespace {

void PutWord(std::vector<std::uint8_t>& bytes, unsigned word) {
  bytes.push_back(static_cast<std::uint8_t>(word >> 8));
  bytes.push_back(static_cast<std::uint8_t>(word));
}

}  // namespace

std::vector<std::uint8_t> EncodePicture(std::span<const std::uint8_t> chunky,
                                        const std::array<std::uint16_t, 16>& palette) {
  if (chunky.size() != kChunkyBytes) throw std::invalid_argument("a picture has 320 x 200 pixels");
  std::vector<std::uint8_t> bytes;
  bytes.reserve(kPictureFileBytes);
  PutWord(bytes, 0);  // low resolution
  for (std::uint16_t colour : palette) PutWord(bytes, colour);
  // Grows the 34 bytes written so far (2 + 16 x 2) to 32034, so the part from kPixelOffset on is
  // exactly the 32000 bytes that 64000 pixels need.
  bytes.resize(kPictureFileBytes);
  EncodeBitplanes(chunky, std::span(bytes).subspan(kPixelOffset));
  return bytes;
}

std::vector<std::uint8_t> EncodeSheet(std::uint16_t width, std::uint16_t height,
                                      std::span<const std::uint8_t> pixels) {
  const std::size_t w = width;
  if (pixels.size() != w * height) throw std::invalid_argument("a sheet has width x height pixels");
  // Rows are stored S pixels wide, S the next multiple of 16 above W; the
  // padding is colour 0.
  const std::size_t stride = w - w % 16 + 16;
  // One buffer serves every row: the copy below rewrites just the first w entries, so the padding
  // stays 0.
  std::vector<std::uint8_t> row(stride, 0);
  std::vector<std::uint8_t> bytes;
  PutWord(bytes, width);
  PutWord(bytes, height);
  PutWord(bytes, 0);
  const std::size_t header = bytes.size();
  // Two pixels to a byte: a 20 x 10 sheet has stride 32 and so 160 bytes after its 6-byte header.
  bytes.resize(header + stride * height / 2);
  for (std::size_t r = 0; r < height; ++r) {
    std::copy_n(pixels.begin() + static_cast<std::ptrdiff_t>(r * w), w, row.begin());
    EncodeBitplanes(row, std::span(bytes).subspan(header + r * stride / 2, stride / 2));
  }
  return bytes;
}

}  // namespace pictures
