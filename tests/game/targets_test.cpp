// The targets of play without a pointer against the game's own tests of the
// mouse: every point of a target picks what it stands for, a press at its
// centre most of all, and each wait offers what it waits for.
#include "game/targets.h"

#include <algorithm>
#include <string>

#include "game/command_loop.h"
#include "game/message_panel.h"
#include "game/quit_question.h"
#include "game/screen_layout.h"
#include "game/translations.h"
#include "game_harness.h"

namespace gametest {
namespace {

using enum Verb;
using enum ObjectId;
using game::Choice;
using platform::Target;

// A ropeState of 1 puts the rope in its pocket; with 2 it is no longer offered, as a case below
// shows.
const Story kAllCarried = {.ropeState = 1, .hasKey = 1, .hasClock = 1, .hasCoin = 1};

// The centre, where a choice presses, and the four corners of the area.
std::vector<std::array<int, 2>> PointsOf(const Target& t) {
  // The corners count as points of the target, so x2 and y2 are the last column and row that must
  // still pick it.
  return {{t.CentreX(), t.CentreY()}, {t.x1, t.y1}, {t.x2, t.y1}, {t.x1, t.y2}, {t.x2, t.y2}};
}

class TargetsTest : public GameTest {
 protected:
  // Runs one whole command from its own mouse script. The script must hold enough picks to
  // complete the command, and the story must be set before ReadCommand, because it decides which
  // pockets can be picked.
  void Read(const Mouse& mouse, const Story& story) {
    Install(mouse.Events());
    StartInRoom(RoomId::StartRoom);
    SetStory(story);
    game::ReadCommand();
  }
};

TEST_F(TargetsTest, EveryPointOfAVerbTargetPicksThatVerb) {
  Install();
  const std::vector<Target> verbs = game::TargetsOf(Choice::Verb);
  ASSERT_EQ(verbs.size(), 3u);
  for (std::size_t v = 0; v < verbs.size(); ++v) {
    for (const auto& [x, y] : PointsOf(verbs[v])) {
      // Two objects follow the click because Use needs a second one; Operate and Take are complete
      // after the first.
      Read(Mouse().Click(x, y).Pick(Hotspot1).Pick(Hotspot2), {});
      // Targets count from 0 and verbs from 1, so target 0 must give the verb with value 1.
      EXPECT_EQ(game::gameState.verb, static_cast<Verb>(v + 1)) << x << "," << y;
    }
  }
}

TEST_F(TargetsTest, EveryPointOfAnObjectTargetPicksItsRowOrPocket) {
  Install();
  // With everything carried no pocket is left out, so a target's index plus 1 is its object's
  // value.
  SetStory(kAllCarried);
  const std::vector<Target> objects = game::TargetsOf(Choice::Object);
  ASSERT_EQ(objects.size(), 8u);
  for (std::size_t o = 0; o < objects.size(); ++o) {
    for (const auto& [x, y] : PointsOf(objects[o])) {
      // Operate needs one object only, so this single click completes the command.
      Read(Mouse().Pick(Operate).Click(x, y), kAllCarried);
      EXPECT_EQ(game::gameState.firstObject, static_cast<ObjectId>(o + 1)) << x << "," << y;
    }
  }
}

TEST_F(TargetsTest, OnlyThePocketsThatHoldSomethingAreOffered) {
  struct Case {
    Story story;
    std::vector<ObjectId> pockets;
  };
  const Case cases[] = {
      {{}, {}},
      {{.hasKey = 1}, {KeyItem}},
      {{.ropeState = 2, .hasClock = 1, .hasCoin = 1}, {ClockItem, CoinItem}},
      {kAllCarried, {ClockItem, KeyItem, RopeItem, CoinItem}},
  };
  Install();
  // The full layout serves as the reference: all[id - 1] is the target of that object, which holds
  // only while nothing is missing from it.
  const std::vector<Target> all = [] {
    SetStory(kAllCarried);
    return game::TargetsOf(Choice::Object);
  }();
  for (const Case& c : cases) {
    SetStory(c.story);
    const std::vector<Target> offered = game::TargetsOf(Choice::Object);
    // The four rows are offered whatever is carried, and the filled pockets follow them from index
    // 4.
    ASSERT_EQ(offered.size(), 4 + c.pockets.size());
    for (std::size_t i = 0; i < c.pockets.size(); ++i) {
      // A pocket keeps its own height when those before it are empty. With only the key carried,
      // offered[4] must lie where all[KeyItem - 1] lies, not move up into the clock's place.
      const Target& expected = all[static_cast<std::size_t>(c.pockets[i]) - 1];
      EXPECT_EQ(offered[4 + i].y1, expected.y1);
    }
  }
}

TEST_F(TargetsTest, NamesAreTheWordsShownAndASlidAwayLabelIsSilent) {
  Install();
  StartInRoom(RoomId::StartRoom);
  std::vector<std::string> names;
  for (const Target& t : game::TargetsOf(Choice::Verb)) names.push_back(t.name.shown);
  EXPECT_EQ(names, (std::vector<std::string>{"OPERATE", "TAKE", "USE"}));
  EXPECT_EQ(game::TargetsOf(Choice::Object)[1].name.shown, "RED DOOR");
  EXPECT_EQ(game::TargetsOf(Choice::Object)[1].name.spoken, "red door.");  // as a pick is said
  // Only the state changes here and nothing is drawn, so the names must follow from the room and
  // the story. The second row keeps its target, but with the key taken its name is empty.
  game::gameState.room = RoomId::RopeRoom;
  SetStory({.hasKey = 1});
  EXPECT_EQ(game::TargetsOf(Choice::Object)[1].name.shown, "") << "the key has left its row";
  EXPECT_EQ(game::TargetsOf(Choice::Begin).front().name.shown, "");
}

TEST_F(TargetsTest, TheQuitAnswersFrameTheirLinesOfThePanelInEachLanguage) {
  struct Case {
    const char* language;
    const char* left;
    const char* right;
  };
  for (const Case& c : {Case{"en", "CONTINUE", "END"}, Case{"de", "WEITER", "ENDE"},
                        Case{"es", "SEGUIR", "TERMINAR"}, Case{"fr", "CONTINUER", "ARR\u00caTER"},
                        Case{"it", "CONTINUA", "FINE"}, Case{"pt-BR", "CONTINUAR", "PARAR"}}) {
    // The language must be set before the lines are, so that the panel and the target names are in
    // the same one.
    game::SetLanguage(c.language);
    Install();
    StartInRoom(RoomId::StartRoom);
    game::SetLine(game::kQuestionLine, game::kQuestionText);
    game::SetLine(game::kContinueLine, game::kContinueText);
    game::SetLine(game::kEndLine, game::kEndText);
    game::ShowMessages();
    const std::vector<Target> answers = game::TargetsOf(Choice::QuitAnswer);
    // Goes back to English before the first assertion that can leave the test, so a failure does
    // not carry this language into later tests.
    game::SetLanguage("en");
    ASSERT_EQ(answers.size(), 2u);
    // The two answers differ in the button they press: 1 goes on, 2 ends.
    EXPECT_EQ(answers[0].buttons, 1);
    EXPECT_EQ(answers[1].buttons, 2);
    EXPECT_EQ(answers[0].name.shown, c.left) << c.language;
    EXPECT_EQ(answers[1].name.shown, c.right) << c.language;
    // Each line's letters lie inside its target, clear of the highlight's
    // three rings, and reach its last column; below the question on line 1
    // the rest of the panel is dark.
    int rightmost = 0;
    for (int y = 104; y < 190; ++y) {
      for (int x = 0; x < game::kMessagePanel.x2; ++x) {
        if (Pixel(x, y) == 0) continue;
        // The inset of 3 on each side is the room for the highlight. A target from column 10 to 60
        // accepts lit pixels from 13 to 57 only.
        const bool inside = std::ranges::any_of(answers, [&](const Target& t) {
          return x >= t.x1 + 3 && x <= t.x2 - 3 && y >= t.y1 + 3 && y <= t.y2 - 3;
        });
        EXPECT_TRUE(inside) << c.language << ": lit pixel at " << x << "," << y;
        rightmost = std::max(rightmost, x);
      }
    }
    // The last column open to letters in the wider of the two targets. The last lit pixel may fall
    // up to 8 columns short of it: with 100 here, 92 passes and 91 fails.
    const int widest = std::max(answers[0].x2, answers[1].x2) - 3;
    EXPECT_GE(rightmost + 8, widest) << c.language << ": a target wider than its letters";
    // Counted for each answer by itself, since the check above would also pass if one of the two
    // lines were blank.
    for (const Target& t : answers) {
      int lit = 0;
      for (int y = t.y1 + 3; y <= t.y2 - 3; ++y) {
        for (int x = t.x1 + 3; x <= t.x2 - 3; ++x) lit += Pixel(x, y) != 0 ? 1 : 0;
      }
      EXPECT_GT(lit, 0) << c.language << ": no letters in the answer at y " << t.y1;
    }
  }
}

TEST_F(TargetsTest, ACommandOffersTheVerbsThenTheObjectsThenNothing) {
  // Use with two objects takes the longest path: verbs, first object, second object, then an empty
  // offer that withdraws the targets.
  Read(Mouse().Command(Use, KeyItem, Hotspot3), {.progress = 1, .hasKey = 1});
  const auto& offers = Backend().offers;
  ASSERT_EQ(offers.size(), 4u);
  EXPECT_EQ(offers[0].size(), 3u);
  EXPECT_EQ(offers[1].size(), 5u) << "four rows and the key";
  EXPECT_EQ(offers[2].size(), 5u) << "again for the second object";
  EXPECT_TRUE(offers[3].empty()) << "the command runs";
}

}  // namespace
}  // namespace gametest
