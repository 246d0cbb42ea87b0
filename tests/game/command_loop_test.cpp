// The command loop through the mouse: which press picks what, and what the
// loop itself answers.
#include "game/command_loop.h"

#include "game/message_panel.h"
#include "game_harness.h"

namespace gametest {
namespace {

using enum Verb;
using enum ObjectId;

// Tests the loop by itself: Read installs a mouse, enters the room, sets the story and reads one
// command, leaving the choice in game::gameState. No turn is dispatched, so a room's answer cannot
// get in the way, and input beyond the command stays queued for a later ReadCommand.
class CommandLoopTest : public GameTest {
 protected:
  // Reads one command in the start room from the given mouse.
  void Read(const Mouse& mouse, const Story& story = {}) {
    Install(mouse.Events());
    StartInRoom(RoomId::StartRoom);
    SetStory(story);
    game::ReadCommand();
  }
};

struct Spot {
  int x, y;
  Verb verb;  // NoVerb: the press picks nothing
};

class VerbButtons : public CommandLoopTest, public testing::WithParamInterface<Spot> {};

// A miss makes the later Take press the verb, so NoVerb expects Take. After a hit on Use at (285,
// 150) the Take press finds no object, Hotspot1 becomes the first object and Hotspot2 the second;
// without that last press Use would still be waiting.
TEST_P(VerbButtons, PickTheVerbUnderThePressOrNothing) {
  const Spot spot = GetParam();
  // After the press under test, a press on Take and then on two hotspots:
  // if the first press picked its verb, the Take press falls on no object.
  Read(Mouse().Click(spot.x, spot.y).Pick(Take).Pick(Hotspot1).Pick(Hotspot2));
  EXPECT_EQ(game::gameState.verb, spot.verb == NoVerb ? Take : spot.verb);
  EXPECT_EQ(game::gameState.firstObject, Hotspot1);
}

// The areas run from x 271 to 299. Row 119 is the last of Operate and row 150 the first of Use,
// while the border rows 90 and 180 and the columns 270 and 300 pick nothing.
INSTANTIATE_TEST_SUITE_P(Edges, VerbButtons,
                         testing::Values(Spot{270, 100, NoVerb}, Spot{271, 100, Operate},
                                         Spot{299, 100, Operate}, Spot{300, 100, NoVerb},
                                         Spot{285, 90, NoVerb}, Spot{285, 91, Operate},
                                         Spot{285, 119, Operate}, Spot{285, 120, Take},
                                         Spot{285, 149, Take}, Spot{285, 150, Use},
                                         Spot{285, 179, Use}, Spot{285, 180, NoVerb},
                                         Spot{285, 199, NoVerb}));

struct ObjectSpotCase {
  int x, y;
  Story carried;
  ObjectId object;  // NoObject: the press picks nothing
};

const Story kAllCarried = {.ropeState = 1, .hasKey = 1, .hasClock = 1, .hasCoin = 1};

class ObjectAreas : public CommandLoopTest, public testing::WithParamInterface<ObjectSpotCase> {};

TEST_P(ObjectAreas, PickTheObjectUnderThePressOrNothing) {
  const ObjectSpotCase c = GetParam();
  // The fallback must differ from the object under test, or a miss would look like a hit: (165,
  // 60) expects Hotspot4, so its fallback is Hotspot1, and a press that picked nothing would leave
  // Hotspot1 and fail the check.
  const ObjectId fallback = c.object == Hotspot4 ? Hotspot1 : Hotspot4;
  Read(Mouse().Pick(Operate).Click(c.x, c.y).Pick(fallback), c.carried);
  EXPECT_EQ(game::gameState.firstObject, c.object == NoObject ? fallback : c.object);
}

// Rows are 20 pixels high and touch: y 19 is still Hotspot1 and y 20 already Hotspot2. The columns
// go from 121 to 209, and nothing is carried here.
INSTANTIATE_TEST_SUITE_P(
    HotspotList, ObjectAreas,
    testing::Values(ObjectSpotCase{120, 10, {}, NoObject}, ObjectSpotCase{121, 10, {}, Hotspot1},
                    ObjectSpotCase{209, 10, {}, Hotspot1}, ObjectSpotCase{165, 0, {}, Hotspot1},
                    ObjectSpotCase{165, 19, {}, Hotspot1}, ObjectSpotCase{165, 20, {}, Hotspot2},
                    ObjectSpotCase{165, 39, {}, Hotspot2}, ObjectSpotCase{165, 40, {}, Hotspot3},
                    ObjectSpotCase{165, 59, {}, Hotspot3}, ObjectSpotCase{165, 60, {}, Hotspot4},
                    ObjectSpotCase{165, 79, {}, Hotspot4}, ObjectSpotCase{165, 80, {}, NoObject},
                    ObjectSpotCase{60, 30, {}, NoObject}));

// Unlike the hotspot rows, the slots leave a dead row between them: 19 is the clock, 20 nothing,
// 21 the key. The column starts at x 210, right after the hotspots' last column 209.
INSTANTIATE_TEST_SUITE_P(InventoryColumn, ObjectAreas,
                         testing::Values(ObjectSpotCase{210, 10, kAllCarried, ClockItem},
                                         ObjectSpotCase{299, 10, kAllCarried, ClockItem},
                                         ObjectSpotCase{300, 10, kAllCarried, NoObject},
                                         ObjectSpotCase{255, 19, kAllCarried, ClockItem},
                                         ObjectSpotCase{255, 20, kAllCarried, NoObject},
                                         ObjectSpotCase{255, 21, kAllCarried, KeyItem},
                                         ObjectSpotCase{255, 39, kAllCarried, KeyItem},
                                         ObjectSpotCase{255, 40, kAllCarried, NoObject},
                                         ObjectSpotCase{255, 41, kAllCarried, RopeItem},
                                         ObjectSpotCase{255, 59, kAllCarried, RopeItem},
                                         ObjectSpotCase{255, 60, kAllCarried, NoObject},
                                         ObjectSpotCase{255, 61, kAllCarried, CoinItem},
                                         ObjectSpotCase{255, 79, kAllCarried, CoinItem},
                                         ObjectSpotCase{255, 80, kAllCarried, NoObject}));

// A slot reacts only while its item is carried (the rope: while in hand).
INSTANTIATE_TEST_SUITE_P(
    ItemsNotCarried, ObjectAreas,
    testing::Values(
        ObjectSpotCase{255, 10, {.ropeState = 1, .hasKey = 1, .hasCoin = 1}, NoObject},
        ObjectSpotCase{255, 30, {.ropeState = 1, .hasClock = 1, .hasCoin = 1}, NoObject},
        ObjectSpotCase{255, 50, {.ropeState = 2, .hasKey = 1, .hasClock = 1}, NoObject},
        ObjectSpotCase{255, 50, {.ropeState = 0}, NoObject},
        ObjectSpotCase{255, 70, {.ropeState = 1, .hasKey = 1, .hasClock = 1}, NoObject}));

TEST_F(CommandLoopTest, UseCanNameTheSameObjectTwice) {
  Read(Mouse().Command(Use, Hotspot2, Hotspot2));
  EXPECT_EQ(game::gameState.verb, Use);
  EXPECT_EQ(game::gameState.firstObject, Hotspot2);
  EXPECT_EQ(game::gameState.secondObject, Hotspot2);
}

TEST_F(CommandLoopTest, APressHeldFromTheVerbPicksTheObjectItMovesOnto) {
  // The button goes down at (285, 105), within Operate, and is still down at (165, 30), within
  // Hotspot2's rows 20 to 39; no release is needed between verb and object.
  Read(Mouse().Hold(285, 105, 1, 50).Hold(165, 30, 1, 50).Hold(165, 30, 0, 50));
  EXPECT_EQ(game::gameState.verb, Operate);
  EXPECT_EQ(game::gameState.firstObject, Hotspot2);
}

TEST_F(CommandLoopTest, OnePressNeverFillsBothObjectsOfUse) {
  Read(Mouse()
           .Pick(Use)
           .Hold(165, 10, 1, 100)  // first object, and the button kept down
           .Hold(165, 30, 1, 100)  // onto another row
           .Hold(165, 30, 0, 100)
           .Pick(Hotspot3));
  // Had the held button counted again at (165, 30), Hotspot2 would have become the second object
  // before the press on Hotspot3.
  EXPECT_EQ(game::gameState.firstObject, Hotspot1);
  EXPECT_EQ(game::gameState.secondObject, Hotspot3);
}

TEST_F(CommandLoopTest, ClicksOncePerPick) {
  Read(Mouse().Command(Operate, Hotspot1));
  // One click for the verb and one for the object, and three for Use with its two objects. The
  // count starts over with the second Read, hence 3 there and not 5.
  EXPECT_EQ(Backend().clicks, 2);
  EXPECT_EQ(game::gameState.secondObject, NoObject);
  Read(Mouse().Command(Use, KeyItem, Hotspot3), {.hasKey = 1});
  EXPECT_EQ(Backend().clicks, 3);
  EXPECT_EQ(game::gameState.firstObject, KeyItem);
  EXPECT_EQ(game::gameState.secondObject, Hotspot3);
}

TEST_F(CommandLoopTest, FramesTheChosenVerbUntilTheNextCommand) {
  // Two commands are queued but Read takes in just the first, so Operate's frame is still there to
  // look at.
  Read(Mouse().Command(Operate, Hotspot1).Command(Use, Hotspot1, Hotspot2));
  for (auto [x, y] : {std::pair{270, 90}, {300, 90}, {285, 120}, {270, 105}, {300, 120}})
    EXPECT_EQ(Pixel(x, y), 15) << x << "," << y;
  // Called directly, since another Read would replace the queued mouse and enter the room again.
  game::ReadCommand();
  EXPECT_EQ(game::gameState.verb, Use);
  // The whole old outline goes, the row shared with Take included.
  for (auto [x, y] : {std::pair{270, 90}, {285, 90}, {285, 120}, {300, 105}})
    EXPECT_EQ(Pixel(x, y), 0) << x << "," << y;
  for (auto [x, y] : {std::pair{270, 150}, {285, 180}, {300, 165}})
    EXPECT_EQ(Pixel(x, y), 15) << x << "," << y;
}

// No room answers Take of a carried item: the loop's own words stand alone.
class TakingACarriedItem : public CommandLoopTest, public testing::WithParamInterface<RoomId> {};

TEST_P(TakingACarriedItem, AnswersYouAlreadyHaveIt) {
  Install(Mouse().Command(Take, KeyItem).Events());
  StartInRoom(GetParam());
  SetStory({.progress = 4, .ropeState = 1, .hasKey = 1, .creatureStage = 2});
  game::ReadCommand();
  // A room that also answered here would change one of the five lines compared below or add a
  // second panel.
  game::DispatchTurn();
  ASSERT_EQ(Backend().shown.size(), 1u);
  EXPECT_EQ(Backend().shown[0].lines,
            (std::array<std::string, 5>{"YOU ALREADY HAVE IT", "", "", "", ""}));
}

INSTANTIATE_TEST_SUITE_P(EveryRoom, TakingACarriedItem,
                         testing::Values(RoomId::JukeboxRoom, RoomId::HatchRoom, RoomId::CarRoom,
                                         RoomId::MouseHoleRoom, RoomId::StartRoom,
                                         RoomId::ClockRoom, RoomId::RopeRoom));

TEST_F(CommandLoopTest, OperatingACarriedItemIsNoCommandOfTheLoop) {
  Read(Mouse().Command(Operate, KeyItem), {.hasKey = 1});
  // Read stops before DispatchTurn, so an empty first message shows that the loop itself had no
  // words for this command.
  EXPECT_TRUE(game::gameState.messages[0].Empty());
}

}  // namespace
}  // namespace gametest
