#pragma once
// Writing what the builder made: the game's picture files and the review
// and test pictures beside them.
#include <filesystem>

#include "art_image.h"
#include "palette_file.h"

namespace art {

void WriteBytes(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes);
// A 320 x 200 picture file with the palette.
void WritePictureFile(const std::filesystem::path& file, const IndexImage& image,
                      const ArtPalette& palette);
// A sheet file of the image's own width and height.
void WriteSheetFile(const std::filesystem::path& file, const IndexImage& image);
// The palette indices as a binary PGM (maxval 15): what a picture file must decode to.
void WriteIndexPgm(const std::filesystem::path& file, const IndexImage& image);

}  // namespace art
