#pragma once
// The picture blocks the game draws from: one global handle per row of the
// asset table, named as its asset. Start-up cuts the sheet blocks; the title
// grabs the last two.
#include "game/asset_table.h"
#include "gfx/blocks.h"

namespace game {

#define GLOAM_ASSET_HANDLE(name, ...) extern gfx::BlockHandle name;
GLOAM_ASSET_LIST(GLOAM_ASSET_HANDLE)
#undef GLOAM_ASSET_HANDLE

// The handle of an asset table row.
gfx::BlockHandle& HandleOf(Asset asset);

// Grabs the asset's rectangle of the draw target into its handle.
void GrabAsset(Asset asset);

// Frees every block (tests start many games in one process).
void FreeAllAssets();

}  // namespace game
