#include "game/command_loop.h"

#include <cstdint>

#include "game/game_state.h"
#include "game/message_panel.h"
#include "game/mouse_waits.h"
#include "game/read_aloud.h"
#include "game/rooms/rooms.h"
#include "game/screen_layout.h"
#include "game/targets.h"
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

void DrawVerbFrame(Verb verb, std::uint8_t colour) {
  const Frame f = VerbFrame(verb);
  gfx::FrameRect(f.x1, f.y1, f.x2, f.y2, colour);
}

void ChooseVerb(Verb verb) {
  gameState.verb = verb;
  DrawVerbFrame(verb, 15);
  SayVerb(verb);
}

// One look at the verb buttons. Every comparison asks the mouse afresh.
void TryVerb() {
  constexpr Frame kOperate = VerbFrame(Operate), kTake = VerbFrame(Take), kUse = VerbFrame(Use);
  if (MouseButtons() == 0) return;
  if (MouseX() <= kVerbLeft) return;
  if (MouseX() >= kVerbRight) return;
  if (MouseY() <= kOperate.y1) return;
  if (MouseY() > kOperate.y1 && MouseY() < kOperate.y2) {
    ChooseVerb(Operate);
  } else if (MouseY() < kTake.y2) {
    ChooseVerb(Take);
  } else if (MouseY() < kUse.y2) {
    ChooseVerb(Use);
  }
}

// One look at the hotspot list and the inventory column. In the column the
// rows 20, 40 and 60 belong to no slot, and a slot counts only while its
// item is carried.
ObjectId TryObject() {
  constexpr std::int16_t kRow2 = ObjectRowTop(2), kRow3 = ObjectRowTop(3), kRow4 = ObjectRowTop(4);
  if (MouseButtons() == 0) return NoObject;
  if (MouseX() <= kListLeft) return NoObject;
  if (MouseY() >= kObjectsBottom) return NoObject;
  if (MouseX() >= kInventoryRight) return NoObject;
  if (MouseX() < kInventoryLeft) {
    if (MouseY() < kRow2) return Hotspot1;
    if (MouseY() < kRow3) return Hotspot2;
    if (MouseY() < kRow4) return Hotspot3;
    return Hotspot4;
  }
  if (MouseY() < kRow2 && gameState.hasClock == 1) return ClockItem;
  if (MouseY() < kRow3 && MouseY() > kRow2 && gameState.hasKey == 1) return KeyItem;
  if (MouseY() < kRow4 && MouseY() > kRow3 && gameState.ropeState == 1) return RopeItem;
  if (MouseY() > kRow4 && gameState.hasCoin == 1) return CoinItem;
  return NoObject;
}

ObjectId PickObject() {
  ObjectId object = NoObject;
  while (object == NoObject) object = TryObject();
  SayObject(object);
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

  Offer(Choice::Verb);
  while (gameState.verb == NoVerb) TryVerb();
  platform::Click();
  // No wait for a release: a press held from the verb picks what it moves onto.
  Offer(Choice::Object);
  gameState.firstObject = PickObject();
  if (gameState.verb == Use) {
    platform::Click();
    WaitUntilNoButton();  // one press never fills both objects
    Offer(Choice::Object);
    gameState.secondObject = PickObject();
  }
  OfferNothing();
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
