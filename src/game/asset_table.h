#pragma once
// The asset table: every named picture block, where it is cut from and in
// which order, expanded from the asset list. Start-up cuts the blocks with it
// and the asset builder lays the sheets out with it, so the two can never
// disagree.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/asset_list.h"
#include "game/data_files.h"

namespace game {

enum class AssetSource : std::uint8_t { Screen57, Screen26, Screen34, Screen18, TitlePicture };

enum class Asset : std::uint8_t {
#define GLOAM_ASSET_ENUMERATOR(name, ...) name,
  GLOAM_ASSET_LIST(GLOAM_ASSET_ENUMERATOR)
#undef GLOAM_ASSET_ENUMERATOR
};

struct AssetRow {
  Asset asset;
  std::string_view name;
  AssetSource source;
  std::int16_t x1, y1, x2, y2;  // inclusive, in the sheet as drawn at (0,0)

  constexpr int Width() const { return x2 - x1 + 1; }
  constexpr int Height() const { return y2 - y1 + 1; }
};

// In grab order; the last two are grabbed from the title picture by the title.
inline constexpr std::array kAssetTable = std::to_array<AssetRow>({
#define GLOAM_ASSET_ROW(name, source, x1, y1, x2, y2) \
  {Asset::name, #name, AssetSource::source, x1, y1, x2, y2},
    GLOAM_ASSET_LIST(GLOAM_ASSET_ROW)
#undef GLOAM_ASSET_ROW
});

inline constexpr int kAssetCount = static_cast<int>(kAssetTable.size());

constexpr const AssetRow& RowOf(Asset asset) {
  return kAssetTable[static_cast<std::size_t>(asset)];
}

}  // namespace game
