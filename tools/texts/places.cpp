#include <array>

#include "game/screen_layout.h"
#include "gfx/surface.h"
#include "texts.h"

namespace texts {
namespace {

// A line of k characters drawn at x ends in column x + 8k.
constexpr int CellsFrom(int x, int right) { return (right - x) / 8; }

using enum Place::Holder;

const std::array<Place, 11> kPlaces = {{
    // an answer in the panel, left of the verbs
    {"", game::kMessageLines, CellsFrom(game::kMessageX, game::kMessagePanel.x2 - 2)},
    // the closing text of the winning end, across the screen
    {"closing", 4, CellsFrom(10, gfx::kScreenWidth - 1)},
    {"prompt", 1, CellsFrom(10, gfx::kScreenWidth - 1)},
    // a row of a hotspot list or a pocket's label
    {"label", 1, 10},
    // a line of the play screen's lettering: the help stands where the panel
    // will, left of the verbs (the asset builder checks the rest stays in
    // its picture)
    {"lettering", 1, CellsFrom(game::kMessageX, game::kMessagePanel.x2 - 2)},
    // said, not drawn: the verbs, reading aloud on and off
    {"spoken", 1, 0},
    // printed and shown in the page at the end
    {"credit", 1, 0},
    // the page's own words around the game: its buttons' names, its lines
    {"page", 1, 0, Page},
    // the page's big button at the end, which must fit across a phone held
    // upright
    {"button", 1, 16, Page},
    // the menu entry and the software centre's page
    {"desktop", 1, 0, Package},
    {"metainfo", 1, 0, Package},
}};

}  // namespace

const Place* PlaceOf(const std::string& context) {
  for (const Place& place : kPlaces)
    if (place.context == context) return &place;
  return nullptr;
}

}  // namespace texts
