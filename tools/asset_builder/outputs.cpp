/*
 * Encodes indexed images as picture, sheet or PGM files. Each format's writer builds the complete
 * bytes in memory and leaves the file to WriteBytes, so a picture refused for its size does not
 * touch an existing file.
 */
#include "outputs.h"

#include <fstream>
#include <stdexcept>
#include <string>

#include "pictures/picture_files.h"

namespace art {

void WriteBytes(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  // A failed open or write leaves the stream in a failed state that flush reports too, so this one
  // test covers all three.
  if (!out.flush()) throw std::runtime_error(file.string() + ": cannot write");
}

void WritePictureFile(const std::filesystem::path& file, const IndexImage& image,
                      const ArtPalette& palette) {
  if (image.width != 320 || image.height != 200)
    throw std::runtime_error(file.string() + ": a picture file is 320 x 200");
  WriteBytes(file, pictures::EncodePicture(image.pixels, palette.StWords()));
}

void WriteSheetFile(const std::filesystem::path& file, const IndexImage& image) {
  // The casts keep the low 16 bits, so neither side may exceed 65535.
  WriteBytes(file, pictures::EncodeSheet(static_cast<std::uint16_t>(image.width),
                                         static_cast<std::uint16_t>(image.height), image.pixels));
}

void WriteIndexPgm(const std::filesystem::path& file, const IndexImage& image) {
  const std::string header =
      "P5\n" + std::to_string(image.width) + " " + std::to_string(image.height) + "\n15\n";
  // With a maxval below 256, PGM takes one byte per pixel, so the indices follow the header
  // unchanged.
  std::vector<std::uint8_t> bytes(header.begin(), header.end());
  bytes.insert(bytes.end(), image.pixels.begin(), image.pixels.end());
  WriteBytes(file, bytes);
}

}  // namespace art
