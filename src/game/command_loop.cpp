#include "game/command_loop.h"

#include <array>
#include <cstdint>

#include "game/game_state.h"
#include "game/message_panel.h"
#include "game/mouse_waits.h"
#include "game/rooms/rooms.h"
#include "game/title.h"
#include "gfx/surface.h"
#include "platform/platform.h"

namespace game {
namespace {

using enum Verb;
using enum ObjectId;
using platform::MouseButtons;
using platform::MouseX;
using platform::MouseY;

struct Frame {
  std::int16_t x1, y1, x2, y2;
};

// The verb buttons' outlines, indexed by verb.
constexpr std::array<Frame, 4> kVerbFrames = {{
    {0, 0, 0, 0},  // no verb: no frame
    {270, 90, 300, 120},
    {270, 120, 300, 150},
    {270, 150, 300, 180},
}};

void DrawVerbFrame(Verb verb, std::uint8_t colour) {
  const Frame& f = kVerbFrames[static_cast<std::size_t>(verb)];
  gfx::FrameRect(f.x1, f.y1, f.x2, f.y2, colour);
}

void ChooseVerb(Verb verb) {
  gameState.verb = verb;
  DrawVerbFrame(verb, 15);
}

// One look at the verb buttons. Every comparison asks the mouse afresh.
void TryVerb() {
  if (MouseButtons() == 0) return;
  if (MouseX() <= 270) return;
  if (MouseX() >= 300) return;
  if (MouseY() <= 90) return;
  if (MouseY() > 90 && MouseY() < 120) {
    ChooseVerb(Operate);
  } else if (MouseY() < 150) {
    ChooseVerb(Take);
  } else if (MouseY() < 180) {
    ChooseVerb(Use);
  }
}

// One look at the hotspot list and the inventory column. In the column the
// rows 20, 40 and 60 belong to no slot, and a slot counts only while its
// item is carried.
ObjectId TryObject() {
  if (MouseButtons() == 0) return NoObject;
  if (MouseX() <= 120) return NoObject;
  if (MouseY() >= 80) return NoObject;
  if (MouseX() >= 300) return NoObject;
  if (MouseX() < 210) {
    if (MouseY() < 20) return Hotspot1;
    if (MouseY() < 40) return Hotspot2;
    if (MouseY() < 60) return Hotspot3;
    return Hotspot4;
  }
  if (MouseY() < 20 && gameState.hasClock == 1) return ClockItem;
  if (MouseY() < 40 && MouseY() > 20 && gameState.hasKey == 1) return KeyItem;
  if (MouseY() < 60 && MouseY() > 40 && gameState.ropeState == 1) return RopeItem;
  if (MouseY() > 60 && gameState.hasCoin == 1) return CoinItem;
  return NoObject;
}

ObjectId PickObject() {
  ObjectId object = NoObject;
  while (object == NoObject) object = TryObject();
  return object;
}

}  // namespace

void DispatchTurn() {
  const std::span<const TurnRow>* rows = RowsOf(gameState.room);
  if (rows == nullptr) {
    EnterPlayScreen();
    return;
  }
  RunFirstMatch(*rows);
  ShowMessages();
}

void ReadCommand() {
  if (gameState.verb != NoVerb) DrawVerbFrame(gameState.verb, 0);
  gameState.verb = NoVerb;
  gameState.firstObject = NoObject;
  gameState.secondObject = NoObject;

  while (gameState.verb == NoVerb) TryVerb();
  platform::Click();
  // No wait for a release: a press held from the verb picks what it moves onto.
  gameState.firstObject = PickObject();
  if (gameState.verb == Use) {
    platform::Click();
    WaitUntilNoButton();  // one press never fills both objects
    gameState.secondObject = PickObject();
  }
  platform::Click();

  if (gameState.verb == Take && gameState.firstObject > Hotspot4) {
    SetLine(1, "YOU ALREADY HAVE IT");
  }
}

void RunCommandLoop() {
  for (;;) {
    DispatchTurn();
    ReadCommand();
  }
}

}  // namespace game
