/*
 * Fills the four sheets by walking the game's asset table, cutting each row's block out of a
 * rendered picture state and copying it to the row's rectangle. Manifest and table are checked in
 * both directions: each cut must name a sheet row, and each sheet row must have exactly one cut.
 * Beside each sheet runs a map of which row last wrote each pixel, used to compare overlapping
 * blocks. The first mismatch throws, so no partly filled result is returned.
 */
#include "sheets.h"

#include <stdexcept>
#include <vector>

#include "game/asset_table.h"

namespace art {
namespace {

// The search goes on after a hit, so that a second line for the same block is an error and does
// not silently lose to the first.
const BlockCut& CutOf(const Manifest& manifest, const game::AssetRow& row) {
  const BlockCut* found = nullptr;
  for (const BlockCut& cut : manifest.blocks) {
    if (cut.asset != row.name) continue;
    if (found) throw std::runtime_error("block " + cut.asset + " is cut twice");
    found = &cut;
  }
  if (!found) throw std::runtime_error("no block line for " + std::string(row.name));
  return *found;
}

}  // namespace

ComposedSheets ComposeSheets(const Manifest& manifest, Renderer& renderer) {
  // The main loop walks only the table and would never notice a cut with a misspelt name, so those
  // are caught here.
  for (const BlockCut& cut : manifest.blocks) {
    bool known = false;
    for (const game::AssetRow& row : game::kAssetTable)
      known = known || (row.name == cut.asset && row.source != game::AssetSource::TitlePicture);
    if (!known)
      throw std::runtime_error("block " + cut.asset + " is no sheet block of the asset table");
  }

  ComposedSheets result;
  std::array<std::vector<const game::AssetRow*>, 4> owners;
  for (std::size_t s = 0; s < 4; ++s) {
    result.sheets[s] = IndexImage(kSheetWidth, kSheetHeight, 0);
    // Index 0 is a real colour, so the sheet alone cannot tell an unwritten pixel from a written
    // one; a null owner can.
    owners[s].assign(static_cast<std::size_t>(kSheetWidth * kSheetHeight), nullptr);
  }

  for (const game::AssetRow& row : game::kAssetTable) {
    if (row.source == game::AssetSource::TitlePicture) continue;
    const BlockCut& cut = CutOf(manifest, row);
    const IndexImage& picture = renderer.State(cut.picture, cut.state);
    IndexImage block;
    try {
      block = Cut(picture, cut.x, cut.y, row.Width(), row.Height());
    } catch (const std::exception& e) {
      throw std::runtime_error("block " + cut.asset + ": " + e.what());
    }
    // The source serves as the sheet index, so the sheet sources must have the values 0 to 3.
    const auto s = static_cast<std::size_t>(row.source);
    IndexImage& sheet = result.sheets[s];
    if (!sheet.Contains(row.x1, row.y1) || !sheet.Contains(row.x2, row.y2))
      throw std::runtime_error("block " + cut.asset + " leaves its sheet");
    for (int j = 0; j < row.Height(); ++j) {
      for (int i = 0; i < row.Width(); ++i) {
        const int x = row.x1 + i, y = row.y1 + j;
        const std::uint8_t pixel = block.At(i, j);
        // Owners are packed 319 to a row: pixel (5, 2) is entry 2 * 319 + 5 = 643.
        const game::AssetRow*& owner = owners[s][static_cast<std::size_t>(y * kSheetWidth + x)];
        if (owner && sheet.At(x, y) != pixel) {
          throw std::runtime_error(std::string(game::kSheetFiles[s]) + " (" + std::to_string(x) +
                                   "," + std::to_string(y) + "): " + std::string(owner->name) +
                                   " has colour " + std::to_string(sheet.At(x, y)) + ", " +
                                   cut.asset + " colour " + std::to_string(pixel));
        }
        owner = &row;
        sheet.At(x, y) = pixel;
      }
    }
    result.blocks.emplace(cut.asset, std::move(block));
  }
  return result;
}

}  // namespace art
