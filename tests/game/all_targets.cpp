/*
 * Sets all four item fields in the shared game state before asking TargetsOf for its targets, then
 * overwrites the whole state, so callers must set theirs up afterwards.
 */
#include "all_targets.h"

#include "game/game_state.h"
#include "game/targets.h"

namespace gloamtest {

AllTargets TargetsAsLaidOut() {
  using game::Choice;
  game::GameState& s = game::gameState;
  s.hasClock = s.hasKey = s.ropeState = s.hasCoin = 1;
  const std::vector<platform::Target> answers = game::TargetsOf(Choice::QuitAnswer);
  AllTargets all{game::TargetsOf(Choice::Verb), game::TargetsOf(Choice::Object),
                 game::TargetsOf(Choice::Begin).front(), answers.at(0), answers.at(1)};
  s = game::GameState{};
  return all;
}

}  // namespace gloamtest
