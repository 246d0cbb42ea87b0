#include "sheets.h"

#include <stdexcept>
#include <vector>

#include "game/asset_table.h"

namespace art {
namespace {

const BlockSpec& SpecOf(const Manifest& manifest, const game::AssetRow& row) {
  const BlockSpec* found = nullptr;
  for (const BlockSpec& spec : manifest.blocks) {
    if (spec.asset != row.name) continue;
    if (found) throw std::runtime_error("block " + spec.asset + " is cut twice");
    found = &spec;
  }
  if (!found) throw std::runtime_error("no block line for " + std::string(row.name));
  return *found;
}

}  // namespace

ComposedSheets ComposeSheets(const Manifest& manifest, Renderer& renderer) {
  for (const BlockSpec& spec : manifest.blocks) {
    bool known = false;
    for (const game::AssetRow& row : game::kAssetTable)
      known = known || (row.name == spec.asset && row.source != game::AssetSource::TitlePicture);
    if (!known) throw std::runtime_error("block " + spec.asset + " is no sheet block of the asset table");
  }

  ComposedSheets result;
  std::array<std::vector<const game::AssetRow*>, 4> owners;
  for (std::size_t s = 0; s < 4; ++s) {
    result.sheets[s] = IndexImage(kSheetWidth, kSheetHeight, 0);
    owners[s].assign(static_cast<std::size_t>(kSheetWidth * kSheetHeight), nullptr);
  }

  for (const game::AssetRow& row : game::kAssetTable) {
    if (row.source == game::AssetSource::TitlePicture) continue;
    const BlockSpec& spec = SpecOf(manifest, row);
    const IndexImage& picture = renderer.State(spec.picture, spec.state);
    IndexImage block;
    try {
      block = Cut(picture, spec.x, spec.y, row.Width(), row.Height());
    } catch (const std::exception& e) {
      throw std::runtime_error("block " + spec.asset + ": " + e.what());
    }
    const auto s = static_cast<std::size_t>(row.source);
    IndexImage& sheet = result.sheets[s];
    if (!sheet.Contains(row.x1, row.y1) || !sheet.Contains(row.x2, row.y2))
      throw std::runtime_error("block " + spec.asset + " leaves its sheet");
    for (int j = 0; j < row.Height(); ++j) {
      for (int i = 0; i < row.Width(); ++i) {
        const int x = row.x1 + i, y = row.y1 + j;
        const std::uint8_t pixel = block.At(i, j);
        const game::AssetRow*& owner = owners[s][static_cast<std::size_t>(y * kSheetWidth + x)];
        if (owner && sheet.At(x, y) != pixel) {
          throw std::runtime_error(std::string(game::kSheetFiles[s]) + " (" + std::to_string(x) + "," +
                                   std::to_string(y) + "): " + std::string(owner->name) + " has colour " +
                                   std::to_string(sheet.At(x, y)) + ", " + spec.asset + " colour " +
                                   std::to_string(pixel));
        }
        owner = &row;
        sheet.At(x, y) = pixel;
      }
    }
    result.blocks.emplace(spec.asset, std::move(block));
  }
  return result;
}

}  // namespace art
