/*
 * Stands between the game and the replayed mouse input: each override tests the global gameState
 * first and then hands the call to ReplayBackend. Mouse queries and answers go through
 * CheckNoAnimation, which itself runs CheckStory; pauses and the end run CheckStory alone. The
 * first broken rule reaches Break, which does not return, so the base call is skipped. One object
 * serves one game, as the remembered progress and key start at zero and may only rise.
 */
#include "invariant_backend.h"

#include <utility>

#include "game/game_state.h"
#include "platform/program_exit.h"

namespace soak {
namespace {

using game::gameState;
using game::ObjectId;
using game::RoomId;
using game::Verb;

bool IsFlag(std::uint8_t value) { return value == 0 || value == 1; }

}  // namespace

InvariantBackend::InvariantBackend(std::vector<platform::ReplayEvent> events)
    : ReplayBackend(std::move(events)) {}

std::uint16_t InvariantBackend::MouseX() {
  CheckNoAnimation("a mouse query");
  return ReplayBackend::MouseX();
}

std::uint16_t InvariantBackend::MouseY() {
  CheckNoAnimation("a mouse query");
  return ReplayBackend::MouseY();
}

std::uint16_t InvariantBackend::MouseButtons() {
  CheckNoAnimation("a mouse query");
  return ReplayBackend::MouseButtons();
}

// The scratch block may be in use during a pause, so only the story fields are tested.
void InvariantBackend::Pause(std::uint16_t ticks) {
  CheckStory("a pause");
  ReplayBackend::Pause(ticks);
}

void InvariantBackend::MessagesShown() {
  // Counted before the checks, so an answer that breaks a rule is in the total too.
  ++answers_;
  CheckNoAnimation("an answer");
  for (const game::MessageLine& line : gameState.messages)
    if (!line.Empty())
      Break("a message line still holds \"" + std::string(line.Text()) + "\" after ShowMessages");
  // Only a room's handler answers (the winning sequence runs inside the
  // jukebox room's), with a whole command in hand.
  const auto room = static_cast<unsigned>(gameState.room);
  if (room < 1 || room > 7) Break("an answer outside the seven rooms");
  const auto verb = static_cast<unsigned>(gameState.verb);
  const auto first = static_cast<unsigned>(gameState.firstObject);
  const auto second = static_cast<unsigned>(gameState.secondObject);
  if (verb < 1 || verb > 3 || first < 1 || first > 8) Break("an answer without a whole command");
  // Use with second 0 breaks, and so does another verb with second 3; Use with 3 passes.
  if ((gameState.verb == Verb::Use) != (second != 0) || second > 8)
    Break("a second object without Use, or Use without one");
  ReplayBackend::MessagesShown();
}

void InvariantBackend::QuitBegins() {
  CheckStory("the end");
  won_ = gameState.room == RoomId::JukeboxRoom && gameState.creatureStage == 3;
  if (!won_ && gameState.room != RoomId::StartRoom)
    Break("the game ended outside the start room and the jukebox room");
  ReplayBackend::QuitBegins();
}

void InvariantBackend::CheckNoAnimation(const char* where) {
  CheckStory(where);
  if (gameState.scratchBlock) Break(std::string("the scratch block holds a block at ") + where);
}

void InvariantBackend::CheckStory(const char* where) {
  const game::GameState& s = gameState;
  if (!IsFlag(s.hasKey) || !IsFlag(s.hasClock) || !IsFlag(s.hasCoin))
    Break(std::string("a flag is neither 0 nor 1 at ") + where);
  if (s.progress > 7 || s.ropeState > 2 || s.creatureStage > 3)
    Break(std::string("a story field out of range at ") + where);
  // Equal values pass: progress 3 after 3 is fine, 2 after 3 breaks.
  if (s.progress < lastProgress_) Break(std::string("progress went down at ") + where);
  if (s.hasKey < lastHasKey_) Break(std::string("hasKey went back to 0 at ") + where);
  lastProgress_ = s.progress;
  lastHasKey_ = s.hasKey;
}

void InvariantBackend::Break(const std::string& what) {
  // Stored before the program ends, since the soak reads it through Broken() afterwards.
  broken_ = what + " (game clock " + std::to_string(Clock().Now()) + " ms)";
  platform::EndProgram(kBroken);
}

}  // namespace soak
