#pragma once
// The built picture files, read back for the checks: the two screens with
// their palettes, the four sheets, and every block cut by the asset table.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "text_files.h"

namespace arttest {

struct Picture {
  int width = 0, height = 0;
  std::vector<std::uint8_t> pixels;
  int At(int x, int y) const { return pixels.at(static_cast<std::size_t>(y * width + x)); }
};

struct Screen {
  Picture picture;
  std::array<std::uint16_t, 16> palette{};
};

struct SheetHeader {
  int width = 0, height = 0;
};

// A rectangle of a picture, in that picture's own coordinates, with the
// name it goes by in messages.
struct Area {
  const Picture* picture = nullptr;
  std::string name;
  int x = 0, y = 0, width = 0, height = 0;
  int At(int i, int j) const { return picture->At(x + i, y + j); }
};

struct ArtFiles {
  Screen title, play;
  std::array<Picture, 4> sheets;
  std::array<SheetHeader, 4> headers;

  // A block (asset-table name), a sheet ("SCREEN18.dat") or a screen
  // ("gbtitles.pi1", "playscr.pi1"), whole.
  Area Whole(const std::string& name) const;
};

std::filesystem::path DataDirectory();
using gloamtest::ReadBytes;
// Read once, on first use; a missing or short file fails the calling test.
// language: "" for the English files, or a language's code for its own,
// drawn with its words (DataDirectory()/CODE/).
const ArtFiles& Files(const std::string& language = "");
// The languages drawn with their own words, by code.
std::vector<std::string> PictureLanguages();

}  // namespace arttest
