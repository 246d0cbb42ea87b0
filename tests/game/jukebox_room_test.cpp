// The jukebox room's table: the coin that brings the GLOAMBEAST back.
#include "fixture_data.h"
#include "game/assets.h"
#include "turn_cases.h"

namespace gametest {
namespace {

// Shared by the first and the second coin, which must give the same three panel lines.
const std::vector<std::string> kCoin = {"YOU THROW THE COIN INTO THE", "JUKEBOX",
                                        "THERE IS THE GLOAMBEAST AGAIN"};

// clang-format off
const TurnCase kCases[] = {
    {"1 the jukebox wants a coin", {.creatureStage = 2}, Operate, Hotspot1, NoObject,
     {"YOU GOT TO PUT A COIN IN IT"}, {.creatureStage = 2}, JukeboxRoom},
    {"2 looking for it", {.creatureStage = 2}, Operate, Hotspot2, NoObject,
     {"YOU CAN NO LONGER SEE HIM"}, {.creatureStage = 2}, JukeboxRoom},
    {"3 back to the hatch room", {.creatureStage = 2}, Operate, Hotspot4, NoObject, {"YES"},
     {.creatureStage = 2}, HatchRoom, {{0, 0, picHatchRoom}}},
    {"4 nothing to take", {.creatureStage = 2}, Take, Hotspot2, NoObject,
     {"YOU CAN NO LONGER SEE HIM"}, {.creatureStage = 2}, JukeboxRoom},
    {"6 the coin", {.creatureStage = 2, .hasCoin = 1}, Use, CoinItem, Hotspot1, kCoin,
     {.creatureStage = 3}, JukeboxRoom, {{52, 40, patchCreatureB}}, 111 + 4 * 10 + 40 + 10,
     {{111, {38, 38, jukeboxFrame1}},
      {112, {38, 38, jukeboxFrame2}},
      {113, {38, 38, jukeboxFrame3}},
      {114, {38, 38, jukeboxFrame4}},
      {115, {0, 0, picJukeboxRoom}},
      {116, {52, 40, patchCreatureA}}}},
    {"6 a second coin", {.creatureStage = 3, .hasCoin = 1}, Use, CoinItem, Hotspot1, kCoin,
     {.creatureStage = 3}, JukeboxRoom, {{52, 40, patchCreatureB}}, 111 + 4 * 10 + 40 + 10},
    {"no row looking once it is back", {.creatureStage = 3}, Operate, Hotspot2, NoObject,
     {"NO WAY"}, {.creatureStage = 3}, JukeboxRoom},
    {"no row the coin on the GLOAMBEAST", {.creatureStage = 2, .hasCoin = 1}, Use, CoinItem,
     Hotspot2, {"NO WAY"}, {.creatureStage = 2, .hasCoin = 1}, JukeboxRoom,
     {{0, 0, picJukeboxRoom}}},
    {"no row the third row", {.creatureStage = 2}, Operate, Hotspot3, NoObject, {"NO WAY"},
     {.creatureStage = 2}, JukeboxRoom},
    {"no row taking the jukebox", {.creatureStage = 2}, Take, Hotspot1, NoObject, {"NO WAY"},
     {.creatureStage = 2}, JukeboxRoom},
    {"no row taking the way out", {.creatureStage = 3}, Take, Hotspot4, NoObject, {"NO WAY"},
     {.creatureStage = 3}, JukeboxRoom},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(JukeboxRoom, RoomTurn, testing::ValuesIn(InRoom(JukeboxRoom, kCases)),
                         CaseName);

using JukeboxRoomTest = GameTest;

TEST_F(JukeboxRoomTest, TheCoinLeavesToTheRightAndTheJukeboxPlaysFourFrames) {
  StartInRoom(JukeboxRoom);
  // Stage 2 with the coin in hand is the state in which the coin brings the story to stage 3.
  SetStory({.creatureStage = 2, .hasCoin = 1});
  // Taken before the turn, because the moving coin overwrites these pixels. The region is 91 wide,
  // so its column 0 is screen column 210, and 109 copies of it fill columns 211 to 319.
  const auto coinSlot = Region(210, 60, 300, 80);
  Give(Use, CoinItem, Hotspot1);
  // Column 210 belongs to the room picture, drawn again after the coin left.
  EXPECT_EQ(Region(211, 60, 319, 80), ColumnRepeated(coinSlot, 91, 0, 109));
  // One tick for each of the coin's 111 steps.
  std::vector<std::uint16_t> animation(111, 1);
  // Four jukebox frames of 10 ticks, then 40 on the redrawn room and 10 on the first pose. With
  // the coin's steps that makes 201 ticks, the total in the table.
  animation.insert(animation.end(), {10, 10, 10, 10, 40, 10});
  EXPECT_EQ(Backend().pauses, animation);
  // The room picture drawn again covers the last frame at (38,38), left of
  // where the GLOAMBEAST stands.
  EXPECT_EQ(Region(38, 38, 51, 74),
            fixture::Crop(fixture::BlockOf(picJukeboxRoom), 38, 38, 51, 74).pixels);
}

// The GLOAMBEAST stays in the saved picture.
TEST_F(JukeboxRoomTest, KeepsTheGloambeastBackForTheNextVisit) {
  // Starts from the plain room picture, so the pose checked at the end can only come from the coin
  // turn.
  StartInRoom(JukeboxRoom);
  SetStory({.progress = 2, .creatureStage = 2, .hasCoin = 1});
  Give(Use, CoinItem, Hotspot1);
  Give(Operate, Hotspot4);  // to the hatch room
  // The coin has moved the story to stage 3, so this door leads straight in. At stage 1 it would
  // play the glimpse, which draws over the same spot.
  Give(Operate, Hotspot3);  // and back
  // In any other room the pixel check below would say nothing about the saved picture.
  ASSERT_EQ(game::gameState.room, JukeboxRoom);
  // This is the pose the coin sequence ends on, so it must still be there after the room has been
  // left and entered again.
  EXPECT_TRUE(Holds(52, 40, patchCreatureB));
}

}  // namespace
}  // namespace gametest
