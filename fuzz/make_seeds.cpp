// Writes the seed corpora of the picture readers: good files made with our
// own encoder and the same files cut short at the places where a reader
// changes what it is reading. The replay seeds are small text files kept
// beside this program.
#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "pictures/picture_files.h"

namespace {

namespace fs = std::filesystem;

// Writes the first length bytes, which must not exceed bytes.size(); a smaller length makes a
// truncated seed.
void Write(const fs::path& file, const std::vector<std::uint8_t>& bytes, std::size_t length) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(length));
}

// Colour (3x + 5y) % 16, so neighbours differ both across and down: x = 6, y = 1 gives 23 % 16 =
// 7.
std::vector<std::uint8_t> Pattern(std::size_t width, std::size_t height) {
  std::vector<std::uint8_t> pixels(width * height);
  for (std::size_t i = 0; i < pixels.size(); ++i)
    pixels[i] = static_cast<std::uint8_t>((i % width * 3 + i / width * 5) % 16);
  return pixels;
}

void PictureSeeds(const fs::path& dir) {
  std::array<std::uint16_t, 16> palette{};
  // The multiplication comes before the mask, which keeps three bits of each channel. Entry 7 is
  // 0x777, while entry 9 is 0x999 & 0x777 = 0x111, so entries 8 to 15 repeat 0 to 7.
  for (unsigned i = 0; i < 16; ++i) palette[i] = static_cast<std::uint16_t>(i * 0x111u & 0x777u);
  const std::vector<std::uint8_t> picture = pictures::EncodePicture(Pattern(320, 200), palette);
  // The cuts leave nothing, a single byte, part of the palette (bytes 2 to 33), the palette
  // without pixels, about half the pixels, or all but the last byte; the full length makes the
  // good file.
  for (std::size_t length : {std::size_t{0}, std::size_t{1}, std::size_t{20}, std::size_t{34},
                             std::size_t{16000}, picture.size() - 1, picture.size()})
    Write(dir / ("pi1-" + std::to_string(length)), picture, length);
  std::vector<std::uint8_t> longer = picture;
  longer.insert(longer.end(), {1, 2, 3, 4});
  Write(dir / "pi1-longer", longer, longer.size());
}

void SheetSeeds(const fs::path& dir) {
  struct Size {
    std::uint16_t w, h;
  };
  // Widths just under, at and just over a multiple of 16: 15, 16, 33, 319 and 320.
  for (Size size : {Size{15, 2}, Size{16, 1}, Size{33, 3}, Size{319, 4}, Size{320, 2}}) {
    const std::vector<std::uint8_t> sheet =
        pictures::EncodeSheet(size.w, size.h, Pattern(size.w, size.h));
    const std::string name = "sheet-" + std::to_string(size.w) + "x" + std::to_string(size.h);
    Write(dir / name, sheet, sheet.size());
    Write(dir / (name + "-short"), sheet, sheet.size() - 1);
  }
  // The largest sheets the read area takes, and headers just past the limits.
  for (Size size : {Size{319, 200}, Size{320, 190}}) {
    const std::vector<std::uint8_t> sheet =
        pictures::EncodeSheet(size.w, size.h, Pattern(size.w, size.h));
    Write(dir / ("sheet-" + std::to_string(size.w) + "x" + std::to_string(size.h)), sheet,
          sheet.size());
  }
  // Read as big-endian words, width first, these are 0 x 1, 1 x 0, 321 x 1 (0x0141), 1 x 201, 320
  // x 191 and 65525 x 1, each without pixel data; the last stops after its width.
  const std::vector<std::vector<std::uint8_t>> headers = {{0, 0, 0, 1, 0, 0},
                                                          {0, 1, 0, 0, 0, 0},
                                                          {1, 0x41, 0, 1, 0, 0},
                                                          {0, 1, 0, 201, 0, 0},
                                                          {1, 0x40, 0, 191, 0, 0},
                                                          {0xFF, 0xF5, 0, 1, 0, 0},
                                                          {0, 16}};
  for (std::size_t i = 0; i < headers.size(); ++i)
    Write(dir / ("header-" + std::to_string(i)), headers[i], headers[i].size());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s PI1_DIR SHEET_DIR\n", argv[0]);
    return 64;
  }
  // An ofstream does not create directories, so both must exist before the first Write.
  fs::create_directories(argv[1]);
  fs::create_directories(argv[2]);
  PictureSeeds(argv[1]);
  SheetSeeds(argv[2]);
  return 0;
}
