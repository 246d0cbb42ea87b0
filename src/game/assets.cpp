#include "game/assets.h"

#include <array>

namespace game {

gfx::BlockHandle picStartRoom, picRopeRoom, patchStartDoor1Open, patchStartDoor3Open,
    patchStartDoor2Open, patchRopeHung, patchHookEmpty, patchBoardKeyNoRope, patchBoardRopeDown,
    patchKeyTaken, patchBoardBare;
gfx::BlockHandle picHatchRoom, patchHatchDoorAjar, patchHatchDoorOpen, patchHatchSmashed,
    patchSideDoorKicked, picClockRoom, patchClockTaken, patchClockBack;
gfx::BlockHandle picCarRoom, picMouseHoleRoom, patchDoorFixed, patchMouseHoleDoorOpen,
    patchFinaleInventory, labelCoin, patchBadGuyGone;
gfx::BlockHandle picJukeboxRoom, patchCreatureA, patchCreatureB, patchCreatureAbsent, jukeboxFrame1,
    jukeboxFrame2, jukeboxFrame3, jukeboxFrame4, picNight, picDay, reactionA, reactionB, reactionC,
    reactionD;
gfx::BlockHandle picTitleLower, spriteWalker;

namespace {

// In the order of the Asset enumeration.
const std::array<gfx::BlockHandle*, kAssetCount> kHandles = {{
    &picStartRoom,
    &picRopeRoom,
    &patchStartDoor1Open,
    &patchStartDoor3Open,
    &patchStartDoor2Open,
    &patchRopeHung,
    &patchHookEmpty,
    &patchBoardKeyNoRope,
    &patchBoardRopeDown,
    &patchKeyTaken,
    &patchBoardBare,
    &picHatchRoom,
    &patchHatchDoorAjar,
    &patchHatchDoorOpen,
    &patchHatchSmashed,
    &patchSideDoorKicked,
    &picClockRoom,
    &patchClockTaken,
    &patchClockBack,
    &picCarRoom,
    &picMouseHoleRoom,
    &patchDoorFixed,
    &patchMouseHoleDoorOpen,
    &patchFinaleInventory,
    &labelCoin,
    &patchBadGuyGone,
    &picJukeboxRoom,
    &patchCreatureA,
    &patchCreatureB,
    &patchCreatureAbsent,
    &jukeboxFrame1,
    &jukeboxFrame2,
    &jukeboxFrame3,
    &jukeboxFrame4,
    &picNight,
    &picDay,
    &reactionA,
    &reactionB,
    &reactionC,
    &reactionD,
    &picTitleLower,
    &spriteWalker,
}};

}  // namespace

gfx::BlockHandle& HandleOf(Asset asset) { return *kHandles[static_cast<std::size_t>(asset)]; }

void FreeAllAssets() {
  for (gfx::BlockHandle* handle : kHandles) gfx::FreeBlock(*handle);
}

}  // namespace game
