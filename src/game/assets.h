#pragma once
// The picture blocks the game draws from, one global handle per row of the
// asset table. Start-up cuts the sheet blocks; the title grabs the last two.
#include "game/asset_table.h"
#include "gfx/blocks.h"

namespace game {

// SCREEN57.dat: the start room and the rope room
extern gfx::BlockHandle picStartRoom, picRopeRoom, patchStartDoor1Open, patchStartDoor3Open,
    patchStartDoor2Open, patchRopeHung, patchHookEmpty, patchBoardKeyNoRope, patchBoardRopeDown,
    patchKeyTaken, patchBoardBare;

// SCREEN26.dat: the hatch room and the clock room
extern gfx::BlockHandle picHatchRoom, patchHatchDoorAjar, patchHatchDoorOpen, patchHatchSmashed,
    patchSideDoorKicked, picClockRoom, patchClockTaken, patchClockBack;

// SCREEN34.dat: the car room and the mouse-hole room
extern gfx::BlockHandle picCarRoom, picMouseHoleRoom, patchDoorFixed, patchMouseHoleDoorOpen,
    patchFinaleInventory, labelCoin, patchBadGuyGone;

// SCREEN18.dat: the jukebox room and the ending
extern gfx::BlockHandle picJukeboxRoom, patchCreatureA, patchCreatureB, patchCreatureAbsent,
    jukeboxFrame1, jukeboxFrame2, jukeboxFrame3, jukeboxFrame4, picNight, picDay, reactionA,
    reactionB, reactionC, reactionD;

// grabbed from the title picture
extern gfx::BlockHandle picTitleLower, spriteWalker;

// The handle of an asset table row.
gfx::BlockHandle& HandleOf(Asset asset);

// Frees every block (tests start many games in one process).
void FreeAllAssets();

}  // namespace game
