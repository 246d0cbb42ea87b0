#pragma once
// A small stand-in for the game's six picture files, written with our own
// encoder. Every asset rectangle is filled with a pattern of its own, so a
// test can tell which block landed where. Where rectangles overlap in a
// sheet, the later row of the asset table is painted over the earlier.
#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "game/asset_table.h"

namespace fixture {

struct Image {
  int width = 0, height = 0;
  std::vector<std::uint8_t> pixels;  // palette indices, rows from the top
  std::uint8_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

// The pictures as written. Sheets 0-3 in the order start-up reads them.
const Image& Sheet(int sheet);
const Image& TitlePicture();
const Image& PlayScreen();
// ST colour words: the two pictures have different palettes.
const std::array<std::uint16_t, 16>& TitlePalette();
const std::array<std::uint16_t, 16>& PlayPalette();

// The pixels a correctly cut asset holds: its rectangle of its source picture.
Image BlockOf(game::Asset asset);

// The rectangle (x1,y1)-(x2,y2) of an image.
Image Crop(const Image& image, int x1, int y1, int x2, int y2);

// Writes the six files into dir (created if missing).
void WriteFixtureData(const std::filesystem::path& dir);

// A directory holding the fixture files, written once per test process.
const std::filesystem::path& FixtureDir();

}  // namespace fixture
