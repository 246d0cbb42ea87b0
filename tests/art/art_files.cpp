/*
 * Reads the built picture files into memory and finds named areas in them for the tests. Files
 * loads a language's folder through LoadAll on first request and keeps it; LoadScreen and
 * LoadSheet check sizes, then share Decode for the pixels. ArtFiles::Whole turns a name into an
 * Area that points into the loaded pictures, so an Area is valid only while its ArtFiles stays in
 * place.
 */
#include "art_files.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <span>
#include <sstream>
#include <stdexcept>

#include "game/asset_table.h"
#include "pictures/bitplanes.h"

namespace arttest {
namespace {

// High byte first: 0x01, 0x40 reads as 320. A file too short for the word throws std::out_of_range
// from at().
int Word(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  return bytes.at(at) << 8 | bytes.at(at + 1);
}

// Decodes up to 32000 planar bytes into a 320-wide chunky area.
std::vector<std::uint8_t> Decode(const std::vector<std::uint8_t>& bytes, std::size_t offset) {
  // Starts zeroed, so a sheet shorter than the full buffer decodes with zero bytes after its end.
  std::array<std::uint8_t, pictures::kPlanarBytes> planar{};
  const std::size_t available = bytes.size() > offset ? bytes.size() - offset : 0;
  std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(offset),
              std::min(available, planar.size()), planar.begin());
  std::vector<std::uint8_t> chunky(pictures::kChunkyBytes);
  pictures::DecodeBitplanes(planar, std::span<std::uint8_t, pictures::kChunkyBytes>(chunky));
  return chunky;
}

Screen LoadScreen(const std::filesystem::path& folder, const std::string& name) {
  const auto bytes = ReadBytes(folder / name);
  if (bytes.size() < 32034) throw std::runtime_error(name + " is shorter than 32034 bytes");
  Screen screen;
  // The 16 palette words fill bytes 2 to 33, so the pixels start at 34, and 34 + 32000 gives the
  // minimum size above.
  for (std::size_t i = 0; i < 16; ++i)
    screen.palette[i] = static_cast<std::uint16_t>(Word(bytes, 2 + 2 * i));
  screen.picture = {320, 200, Decode(bytes, 34)};
  return screen;
}

void LoadSheet(const std::filesystem::path& folder, const std::string& name, Picture& picture,
               SheetHeader& header) {
  const auto bytes = ReadBytes(folder / name);
  header = {Word(bytes, 0), Word(bytes, 2)};
  // Rows are padded to the next multiple of 16 strictly above the width: 241 gives 256, but 320
  // gives 336. A 320-wide sheet can therefore be at most 190 rows high before it passes 64000.
  const int stride = header.width - header.width % 16 + 16;
  if (header.width < 1 || header.width > 320 || header.height < 1 || header.height > 200 ||
      stride * header.height > 64000)
    throw std::runtime_error(name + ": header outside the sheet limits");
  // Two pixels share a byte, so the pixel data takes half of stride * height, after a 6-byte
  // header.
  if (bytes.size() < 6 + static_cast<std::size_t>(stride * header.height / 2))
    throw std::runtime_error(name + " ends before its pixels");
  const auto chunky = Decode(bytes, 6);
  picture = {header.width, header.height, {}};
  // Decode knows nothing of the sheet's width: row r starts at r * stride in its flat result, and
  // the padding past the width is dropped here.
  for (int r = 0; r < header.height; ++r)
    picture.pixels.insert(picture.pixels.end(), chunky.begin() + r * stride,
                          chunky.begin() + r * stride + header.width);
}

ArtFiles LoadAll(const std::filesystem::path& folder) {
  ArtFiles files;
  files.title = LoadScreen(folder, std::string(game::kTitleFile));
  files.play = LoadScreen(folder, std::string(game::kPlayScreenFile));
  for (std::size_t s = 0; s < 4; ++s)
    LoadSheet(folder, std::string(game::kSheetFiles[s]), files.sheets[s], files.headers[s]);
  return files;
}

}  // namespace

std::filesystem::path DataDirectory() { return GLOAM_ART_DATA_DIR; }

// The reference stays valid as later languages are added, since std::map does not move its
// elements. If loading throws, nothing is stored and the next call tries again.
const ArtFiles& Files(const std::string& language) {
  static std::map<std::string, ArtFiles> files;
  auto found = files.find(language);
  if (found == files.end())
    found = files.emplace(language, LoadAll(DataDirectory() / language)).first;
  return found->second;
}

// Splits a comma-separated list and skips empty entries, so "a,,b" gives a and b.
std::vector<std::string> PictureLanguages() {
  std::vector<std::string> codes;
  std::istringstream list(GLOAM_ART_LANGUAGES);
  for (std::string code; std::getline(list, code, ',');)
    if (!code.empty()) codes.push_back(code);
  return codes;
}

Area ArtFiles::Whole(const std::string& name) const {
  if (name == game::kTitleFile) return {&title.picture, name, 0, 0, 320, 200};
  if (name == game::kPlayScreenFile) return {&play.picture, name, 0, 0, 320, 200};
  for (std::size_t s = 0; s < 4; ++s)
    if (name == game::kSheetFiles[s])
      return {&sheets[s], name, 0, 0, sheets[s].width, sheets[s].height};
  for (const game::AssetRow& row : game::kAssetTable) {
    if (row.name != name) continue;
    const Picture& from = row.source == game::AssetSource::TitlePicture
                              ? title.picture
                              : sheets[static_cast<std::size_t>(row.source)];
    // x2 and y2 are inclusive, so a block ending at x2 = 319 needs a picture at least 320 wide.
    if (row.x2 >= from.width || row.y2 >= from.height)
      throw std::runtime_error(name + " reaches outside its sheet");
    return {&from, name, row.x1, row.y1, row.Width(), row.Height()};
  }
  throw std::runtime_error("no picture or block called " + name);
}

}  // namespace arttest
