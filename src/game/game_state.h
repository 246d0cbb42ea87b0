#pragma once
// The one record of the game: where the player is, the command just given,
// the answer to it and how far the story has come. All zero at start and
// never reset while the game runs.
#include <array>
#include <cstdint>
#include <string_view>

#include "gfx/blocks.h"

namespace game {

enum class RoomId : std::uint8_t {
  NoRoom = 0,
  JukeboxRoom = 1,
  HatchRoom = 2,
  CarRoom = 3,
  MouseHoleRoom = 4,
  StartRoom = 5,
  ClockRoom = 6,
  RopeRoom = 7,
};

enum class Verb : std::uint8_t { NoVerb = 0, Operate = 1, Take = 2, Use = 3 };

enum class ObjectId : std::uint8_t {
  NoObject = 0,
  Hotspot1 = 1,
  Hotspot2 = 2,
  Hotspot3 = 3,
  Hotspot4 = 4,
  ClockItem = 5,
  KeyItem = 6,
  RopeItem = 7,
  CoinItem = 8,
};

// A panel line of at most 40 characters; a longer text keeps its first 40.
class MessageLine {
 public:
  static constexpr std::size_t kCapacity = 40;

  MessageLine& operator=(std::string_view text);
  std::string_view Text() const { return {chars_.data(), length_}; }
  bool Empty() const { return length_ == 0; }
  void Clear() { length_ = 0; }

 private:
  std::array<char, kCapacity> chars_{};
  std::uint8_t length_ = 0;
};

inline constexpr int kMessageLines = 5;

struct GameState {
  RoomId room = RoomId::NoRoom;
  Verb verb = Verb::NoVerb;
  ObjectId firstObject = ObjectId::NoObject;
  ObjectId secondObject = ObjectId::NoObject;         // only for Use
  std::array<MessageLine, kMessageLines> messages{};  // line 1 at the top
  std::uint8_t progress = 0;                          // doors and hatch, 0..7
  std::uint8_t ropeState = 0;                         // 0 on the hook, 1 carried, 2 on the board
  std::uint8_t hasKey = 0;
  std::uint8_t hasClock = 0;
  std::uint8_t creatureStage = 0;  // 0..3, the GLOAMBEAST's story
  std::uint8_t hasCoin = 0;
  gfx::BlockHandle scratchBlock;  // the band of the animation running
  std::int16_t walkerX = 0;       // the title's walking figure
  std::int16_t walkerY = 0;
};

extern GameState gameState;

// Back to the zeroes of program start (tests play many games in one process).
void ResetGameState();

}  // namespace game
