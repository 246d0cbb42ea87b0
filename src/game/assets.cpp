/*
 * Expands the asset list into the global handles and a table of their addresses in enumeration
 * order, so an asset's value finds its own handle and its row.
 */
#include "game/assets.h"

#include <array>

namespace game {

#define GLOAM_ASSET_HANDLE(name, ...) gfx::BlockHandle name;
GLOAM_ASSET_LIST(GLOAM_ASSET_HANDLE)
#undef GLOAM_ASSET_HANDLE

namespace {

// In the order of the Asset enumeration.
const std::array<gfx::BlockHandle*, kAssetCount> kHandles = {{
#define GLOAM_ASSET_HANDLE_ADDRESS(name, ...) &name,
    GLOAM_ASSET_LIST(GLOAM_ASSET_HANDLE_ADDRESS)
#undef GLOAM_ASSET_HANDLE_ADDRESS
}};

}  // namespace

gfx::BlockHandle& HandleOf(Asset asset) { return *kHandles[static_cast<std::size_t>(asset)]; }

void GrabAsset(Asset asset) {
  const AssetRow& row = RowOf(asset);
  // The block is cut from whatever the draw target holds now, so the source picture must be drawn
  // there first.
  HandleOf(asset) = gfx::GrabBlock(row.x1, row.y1, row.x2, row.y2);
}

void FreeAllAssets() {
  for (gfx::BlockHandle* handle : kHandles) gfx::FreeBlock(*handle);
}

}  // namespace game
