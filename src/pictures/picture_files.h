#pragma once
// The full-screen ".pi1" pictures and the ".dat" sheets, read by name from
// the run's data source (platform/data_source.h). A failed open or read
// ends the program with the failure report.
#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "gfx/blocks.h"

namespace pictures {

inline constexpr std::size_t kPictureFileBytes = 32034;

// A language's own pictures (its words in them), read in place of the
// English ones where the data source has them; "" for English.
void SetPictureLanguage(std::string_view code);
std::string_view PictureLanguage();

// Decodes the picture's pixels into the draw target (no cursor guard).
void LoadPicture(std::string_view fileName);
// Loads the DAC from the picture's palette.
void LoadPicturePalette(std::string_view fileName);
// A new W x H block from a sheet file. A header outside 1..320 x 1..200 or
// with S x H over 64000 ends the program with error 13.
gfx::BlockHandle LoadSheet(std::string_view fileName);

// The writers, for fixtures and for the asset builder.
// chunky: 320 x 200 indices; palette: 16 ST colour words.
std::vector<std::uint8_t> EncodePicture(std::span<const std::uint8_t> chunky,
                                        const std::array<std::uint16_t, 16>& palette);
// pixels: width x height indices; the skipped header word is written as 0.
std::vector<std::uint8_t> EncodeSheet(std::uint16_t width, std::uint16_t height,
                                      std::span<const std::uint8_t> pixels);

}  // namespace pictures
