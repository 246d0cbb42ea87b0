#pragma once
// The GLOAMBEAST at its spot in the jukebox room.
#include "gfx/blocks.h"

namespace game {

// One of its pictures at its spot, (52,40): patchCreatureA, patchCreatureB
// or patchCreatureAbsent.
void DrawCreature(const gfx::BlockHandle& picture);

// 40 ticks, then it peeks out (its first pose); 10 ticks later `then` is
// drawn at its spot.
void CreaturePeeks(const gfx::BlockHandle& then);

}  // namespace game
