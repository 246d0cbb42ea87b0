/*
 * Finds the row that answers the command, calling a row's condition only once its verb and both
 * objects fit.
 */
#include "game/decision_table.h"

namespace game {

void RunFirstMatch(std::span<const TurnRow> rows) {
  for (const TurnRow& row : rows) {
    if (row.verb != gameState.verb || !row.first.Holds(gameState.firstObject) ||
        !row.second.Holds(gameState.secondObject) || (row.when != kAlways && !row.when())) {
      continue;
    }
    row.effects();
    return;
  }
}

}  // namespace game
