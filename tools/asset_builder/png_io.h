#pragma once
// PNG in and out through libpng's simplified interface.
#include <filesystem>

#include "art_image.h"

namespace art {

RgbaImage ReadPng(const std::filesystem::path& file);
void WritePng(const std::filesystem::path& file, const RgbaImage& image);

}  // namespace art
