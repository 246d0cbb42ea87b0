#pragma once
// Where things are on the play screen, in inclusive pixel coordinates: the
// room picture at the top left with the hotspot list as its right part, the
// inventory column beside it, the message panel below and the verb buttons
// right of the panel.
#include <cstdint>

#include "game/game_state.h"
#include "gfx/surface.h"

namespace game {

// The room picture, (0,0)-(210,90).
inline constexpr std::int16_t kRoomRight = 210;
inline constexpr std::int16_t kRoomBottom = 90;

// The hotspot list, x 120-210, and the inventory column, x 210-300, share
// column 210 and the rows y 0-80: four rows of 20 pixels, the object rows.
inline constexpr std::int16_t kListLeft = 120;
inline constexpr std::int16_t kListRight = kRoomRight;
inline constexpr std::int16_t kInventoryLeft = kRoomRight;
inline constexpr std::int16_t kInventoryRight = 300;
inline constexpr std::int16_t kObjectsBottom = 80;
inline constexpr std::int16_t kObjectRowHeight = 20;

// The top of object row 1..4: y 0, 20, 40, 60.
constexpr std::int16_t ObjectRowTop(int row) {
  return static_cast<std::int16_t>((row - 1) * kObjectRowHeight);
}

// A label moves as a band of 91 x 21 pixels, rows top..top+20 of the list
// or the inventory side; a slide across takes one step per column.
inline constexpr int kBandWidth = kListRight - kListLeft + 1;
inline constexpr int kBandHeight = kObjectRowHeight + 1;
static_assert(kBandWidth == kInventoryRight - kInventoryLeft + 1);

// From the inventory column's left edge to just past the screen's right
// edge, x 210 to 320: the steps of a label flying out or in.
inline constexpr int kStepsToScreenEdge = gfx::kScreenWidth - kInventoryLeft + 1;

// The verb buttons: frames of 30 pixels in the column x 270-300, from y 90
// down, in the order of the verbs; each shares its bottom row with the top
// row of the next.
inline constexpr std::int16_t kVerbLeft = 270;
inline constexpr std::int16_t kVerbRight = 300;
inline constexpr std::int16_t kVerbsTop = kRoomBottom;
inline constexpr std::int16_t kVerbHeight = 30;

struct Frame {
  std::int16_t x1, y1, x2, y2;
};

// The frame of Operate, Take or Use.
constexpr Frame VerbFrame(Verb verb) {
  const int top = kVerbsTop + (static_cast<int>(verb) - 1) * kVerbHeight;
  return {kVerbLeft, static_cast<std::int16_t>(top), kVerbRight,
          static_cast<std::int16_t>(top + kVerbHeight)};
}

// The message panel, (0,90)-(269,190), left of the verb buttons; its five
// lines start at x 10, y 100, 10 rows apart.
inline constexpr Frame kMessagePanel = {0, kRoomBottom, kVerbLeft - 1, 190};
inline constexpr std::int16_t kMessageX = 10;
inline constexpr std::int16_t kFirstMessageY = 100;
inline constexpr std::int16_t kMessageLineHeight = 10;

}  // namespace game
