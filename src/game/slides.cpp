/*
 * Animates labels by grabbing a strip of the screen and redrawing it a step further each tick,
 * with the inventory slides fixing side and direction.
 */
#include "game/slides.h"

#include "game/screen_layout.h"
#include "platform/platform.h"

namespace game {

void StepBlock(const gfx::PictureBlock& block, int x, int y, int dx, int dy, int steps) {
  for (int i = 0; i < steps; ++i) {
    platform::Pause(1);
    // The first draw is at the start itself: 91 steps from x 120 end at 210, the inventory's left
    // edge.
    gfx::DrawBlock(static_cast<std::int16_t>(x + i * dx), static_cast<std::int16_t>(y + i * dy),
                   block);
  }
}

void SlideBand(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2, int dx, int dy,
               int steps) {
  WithBand(x1, y1, x2, y2,
           [&](const gfx::PictureBlock& band) { StepBlock(band, x1, y1, dx, dy, steps); });
}

void SlideToInventory(std::int16_t top, std::int16_t bottom) {
  SlideBand(kListLeft, top, kListRight, bottom, +1, 0, kBandWidth);
}

void SlideFromInventory(std::int16_t top, std::int16_t bottom) {
  SlideBand(kInventoryLeft, top, kInventoryRight, bottom, -1, 0, kBandWidth);
}

}  // namespace game
