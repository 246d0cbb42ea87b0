/*
 * Builds six patterned pictures in memory and writes them, encoded, into a folder the game can
 * load. Filled lays a background, PaintAssets puts the asset rectangles over it, and
 * function-local statics keep each finished picture for the life of the process. WriteFixtureData
 * encodes those same cached pictures and BlockOf cuts from them, so the pixels a test expects and
 * the pixels on disk come from one source.
 */
#include "fixture_data.h"

#include <fstream>
#include <stdexcept>
#include <string>

#include "pictures/picture_files.h"
#include "temp_dir.h"

namespace fixture {
namespace {

using game::AssetRow;
using game::AssetSource;

// Sizes chosen to hold every rectangle and to give odd row strides.
constexpr std::array<std::array<int, 2>, 4> kSheetSizes = {
    {{294, 181}, {285, 181}, {301, 181}, {294, 181}}};

// A colour 0-15 that depends on every bit of the seed and the position.
std::uint8_t PatternColour(unsigned seed, int x, int y) {
  // The arithmetic is unsigned and wraps, so the same arguments give the same colour on each run.
  std::uint32_t h = seed * 0x9E3779B1u ^ static_cast<std::uint32_t>(x) * 0x85EBCA77u ^
                    static_cast<std::uint32_t>(y) * 0xC2B2AE3Du;
  // Multiplying carries bits only upwards, so the shifts bring high bits down to the four that are
  // kept. Without them the pattern would repeat every 16 pixels.
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  return static_cast<std::uint8_t>(h & 15u);
}

Image Filled(int width, int height, unsigned seed) {
  Image image{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width * height))};
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      image.pixels[static_cast<std::size_t>(y * width + x)] = PatternColour(seed, x, y);
  return image;
}

// Each rectangle gets its asset's pattern, in rectangle coordinates.
void PaintAssets(Image& image, AssetSource source) {
  for (const AssetRow& row : game::kAssetTable) {
    if (row.source != source) continue;
    // x2 and y2 are inclusive: in a picture 320 wide, x2 = 319 fits and 320 throws.
    if (row.x2 >= image.width || row.y2 >= image.height)
      throw std::logic_error(std::string(row.name) + " lies outside its fixture picture");
    // For asset numbers from zero up, this stays clear of the background seeds 10 to 13, 20 and
    // 30.
    const unsigned seed = 100 + static_cast<unsigned>(row.asset);
    for (int y = row.y1; y <= row.y2; ++y)
      for (int x = row.x1; x <= row.x2; ++x)
        image.pixels[static_cast<std::size_t>(y * image.width + x)] =
            PatternColour(seed, x - row.x1, y - row.y1);
  }
}

// The index doubles as the AssetSource value, so the sheets must keep the values 0 to 3 in that
// enum.
std::array<Image, 4> MakeSheets() {
  std::array<Image, 4> sheets;
  for (int s = 0; s < 4; ++s) {
    sheets[s] = Filled(kSheetSizes[s][0], kSheetSizes[s][1], 10 + static_cast<unsigned>(s));
    PaintAssets(sheets[s], static_cast<AssetSource>(s));
  }
  return sheets;
}

Image MakeTitle() {
  Image image = Filled(320, 200, 20);
  PaintAssets(image, AssetSource::TitlePicture);
  return image;
}

void WriteBytes(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(file, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  // A failed open makes the write do nothing and leaves the stream failed, so one check covers
  // both.
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace

// The sheets are built on the first call, and the reference stays valid until the process ends. An
// index of 4 or more throws, and so does a negative one, which the cast turns into a huge number.
const Image& Sheet(int sheet) {
  static const std::array<Image, 4> sheets = MakeSheets();
  return sheets.at(static_cast<std::size_t>(sheet));
}

const Image& TitlePicture() {
  static const Image title = MakeTitle();
  return title;
}

// Background only: no asset is painted here.
const Image& PlayScreen() {
  static const Image play = Filled(320, 200, 30);
  return play;
}

// Sixteen different colours each, and no colour of one palette in the other.
const std::array<std::uint16_t, 16>& TitlePalette() {
  // No word here has more than one non-zero digit, while each word of PlayPalette has three, which
  // keeps the two apart.
  static const std::array<std::uint16_t, 16> palette = {0x000, 0x100, 0x200, 0x300, 0x400, 0x500,
                                                        0x600, 0x700, 0x010, 0x020, 0x030, 0x040,
                                                        0x050, 0x060, 0x070, 0x001};
  return palette;
}

const std::array<std::uint16_t, 16>& PlayPalette() {
  static const std::array<std::uint16_t, 16> palette = {0x111, 0x222, 0x333, 0x444, 0x555, 0x666,
                                                        0x112, 0x113, 0x114, 0x115, 0x116, 0x117,
                                                        0x121, 0x131, 0x141, 0x777};
  return palette;
}

// Both corners belong to the crop, so (38,38)-(51,74) gives 14 by 37 pixels. The rectangle must
// lie inside the image, as At does not check.
Image Crop(const Image& image, int x1, int y1, int x2, int y2) {
  Image part{x2 - x1 + 1, y2 - y1 + 1, {}};
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) part.pixels.push_back(image.At(x, y));
  return part;
}

// Cutting from the painted picture, not recomputing the pattern, gives the right pixels where a
// later asset covers part of this one.
Image BlockOf(game::Asset asset) {
  const AssetRow& row = game::RowOf(asset);
  const Image& source = row.source == AssetSource::TitlePicture
                            ? TitlePicture()
                            : Sheet(static_cast<int>(row.source));
  return Crop(source, row.x1, row.y1, row.x2, row.y2);
}

void WriteFixtureData(const std::filesystem::path& dir) {
  std::filesystem::create_directories(dir);
  for (int s = 0; s < 4; ++s) {
    const Image& sheet = Sheet(s);
    WriteBytes(dir / game::kSheetFiles[static_cast<std::size_t>(s)],
               pictures::EncodeSheet(static_cast<std::uint16_t>(sheet.width),
                                     static_cast<std::uint16_t>(sheet.height), sheet.pixels));
  }
  WriteBytes(dir / game::kTitleFile,
             pictures::EncodePicture(TitlePicture().pixels, TitlePalette()));
  WriteBytes(dir / game::kPlayScreenFile,
             pictures::EncodePicture(PlayScreen().pixels, PlayPalette()));
}

const std::filesystem::path& FixtureDir() {
  // Written once; removed again when the test process ends.
  struct WrittenDir {
    // Members are constructed before the constructor body runs, so the directory is there when the
    // files are written.
    gloamtest::TempDir dir;
    WrittenDir() { WriteFixtureData(dir.Path()); }
  };
  static const WrittenDir fixture;
  return fixture.dir.Path();
}

}  // namespace fixture
