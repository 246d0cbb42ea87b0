/*
 * Reads a sheet's header, then all its pixel data at once into the shared picture buffer, and
 * decodes that row by row into a new block. The header is checked before the block is made or the
 * pixels are read, because both sizes come from it. The sheet's bytes replace those of the last
 * picture read.
 */
#include <string>

#include "gfx/surface.h"
#include "pictures/bitplanes.h"
#include "pictures/data_file.h"
#include "pictures/picture_file_buffer.h"
#include "pictures/picture_files.h"
#include "platform/data_file_errors.h"

namespace pictures {
namespace {

unsigned ReadWord(DataFile& file) {
  std::array<std::uint8_t, 2> bytes{};
  file.Read(bytes);
  return (unsigned{bytes[0]} << 8) | bytes[1];
}

// A sheet must make a valid block and fit the 32000-byte read area.
void CheckHeader(std::string_view fileName, unsigned width, unsigned height, unsigned stride) {
  const char* problem = nullptr;
  if (width == 0 || height == 0) {
    problem = "is empty";
  } else if (width > static_cast<unsigned>(gfx::kScreenWidth) ||
             height > static_cast<unsigned>(gfx::kScreenHeight)) {
    problem = "is too large";
  } else if (stride * height > kChunkyBytes) {
    // Sheets of full width can end here: 320 has stride 336, so 190 rows (63840) fit and 191
    // (64176) do not.
    problem = "does not fit the read area";
  }
  if (problem == nullptr) return;
  std::string what(fileName);
  what += ": sheet of " + std::to_string(width) + " x " + std::to_string(height) + " ";
  what += problem;
  platform::Fail(platform::kInvalidData, what);
}

}  // namespace

gfx::BlockHandle LoadSheet(std::string_view fileName) {
  DataFile file(fileName);
  const unsigned width = ReadWord(file);
  const unsigned height = ReadWord(file);
  file.Skip(2);  // the third header word is never read
  // 40 gives 48, but 48 gives 64: an exact multiple of 16 still gets one more group, just as
  // EncodeSheet stores it.
  const unsigned stride = (width - width % 16 + 16) & 0xFFFFu;
  CheckHeader(fileName, width, height, stride);

  gfx::BlockHandle block =
      gfx::NewBlock(static_cast<std::uint16_t>(width), static_cast<std::uint16_t>(height));
  const std::span<std::uint8_t, kPlanarBytes> area = PixelArea();
  // CheckHeader held stride x height to 64000, so this is at most the area's 32000 bytes.
  file.Read(area.first(stride * height / 2));
  file.Close();

  // Each row straight into the block, its padding to the stride left out.
  const std::span<std::uint8_t> pixels(block->pixels);
  for (unsigned row = 0; row < height; ++row) {
    DecodeBitplaneRow(area.subspan(row * stride / 2, stride / 2),
                      pixels.subspan(row * width, width));
  }
  return block;
}

}  // namespace pictures
