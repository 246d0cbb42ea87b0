/*
 * Draws each pose as a block over one fixed spot, so a new pose covers the last.
 */
#include "game/creature.h"

#include "game/assets.h"
#include "platform/platform.h"

namespace game {

void DrawCreature(const gfx::BlockHandle& picture) { gfx::DrawBlock(52, 40, picture); }

void CreaturePeeks(const gfx::BlockHandle& then) {
  platform::Pause(40);
  DrawCreature(patchCreatureA);
  platform::Pause(10);
  DrawCreature(then);
}

}  // namespace game
