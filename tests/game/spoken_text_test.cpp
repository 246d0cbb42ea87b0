// Text for the voice: sentences across lines, lower case, the odd words;
// and the label a row or pocket shows as the game stands.
#include "game/spoken_text.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/game_state.h"
#include "game/read_aloud.h"
#include "game/translations.h"
#include "null_platform.h"
#include "platform/platform.h"

namespace gametest {
namespace {

using game::ObjectId;
using game::RoomId;

// The panel lines going in, and the two texts they must give: one for the screen and one for the
// voice.
struct Case {
  std::vector<std::string_view> lines;
  std::string shown, spoken;
};

TEST(SpokenText, SentencesLowerCaseAndTheGamesOddWords) {
  // The shown text keeps capitals and spelling and puts one space between lines that are not
  // empty. The spoken text is in lower case and gets a full stop where a sentence ends without a
  // mark of its own, so "HEAVY" becomes "heavy." while "DOOR!" keeps its mark. Lines that are all
  // empty give an empty text, not a lone full stop.
  const std::vector<Case> cases = {
      // a capital "IT" or "A" would be spelled out
      {{"IT'S MUCH TOO HEAVY"}, "IT'S MUCH TOO HEAVY", "it's much too heavy."},
      {{"WHAT A DOOR!"}, "WHAT A DOOR!", "what a door!"},
      // a line that goes on in the next is one sentence with it
      {{"YOU HANG THE ROPE BACK ON THE", "HOOK"},
       "YOU HANG THE ROPE BACK ON THE HOOK",
       "you hang the rope back on the hook."},
      {{"YYYYYYYEEEEEEEEEEEEEEES,", "THAT'S THE WAY TO OPEN THE DOOR"},
       "YYYYYYYEEEEEEEEEEEEEEES, THAT'S THE WAY TO OPEN THE DOOR",
       "yes! that's the way to open the door."},
      {{"A NEW ROOM AND", "WHAT'S THAT...", "WASN'T IT THE GLOAMBEAST"},
       "A NEW ROOM AND WHAT'S THAT... WASN'T IT THE GLOAMBEAST",
       "a new room and what's that... wasn't it the gloam beast."},
      {{"YOU THROW THE COIN INTO THE", "JUKEBOX", "THERE IS THE GLOAMBEAST AGAIN"},
       "YOU THROW THE COIN INTO THE JUKEBOX THERE IS THE GLOAMBEAST AGAIN",
       "you throw the coin into the jukebox. there is the gloam beast again."},
      // an empty line ends a sentence and is not shown twice as a space
      {{"DO YOU REALLY WANT TO END", "", "LEFT BUTTON  - CONTINUE", "RIGHT BUTTON - END", ""},
       "DO YOU REALLY WANT TO END LEFT BUTTON  - CONTINUE RIGHT BUTTON - END",
       "do you really want to end. left button, continue. right button, end."},
      {{"YOU THROW YOUR CLOCK TO THE BAD", "GUY, BUT HE JUMPS INTO THE MOUSE", "HOLE", "",
        "A COIN FLIES INTO YOUR POCKET"},
       "YOU THROW YOUR CLOCK TO THE BAD GUY, BUT HE JUMPS INTO THE MOUSE HOLE A COIN FLIES INTO "
       "YOUR POCKET",
       "you throw your clock to the bad guy, but he jumps into the mouse hole. a coin flies into "
       "your pocket."},
      {{"MY FOOOOOOT!!!", "YOU KICK THE DAMN CLOCK BACK TO", "THE CORNER"},
       "MY FOOOOOOT!!! YOU KICK THE DAMN CLOCK BACK TO THE CORNER",
       "my foot! you kick the damn clock back to the corner."},
      {{"YOU SMASH THE HATCH [BAAANG]"},
       "YOU SMASH THE HATCH [BAAANG]",
       "you smash the hatch bang!"},
      {{"THE THE HEAVY CLOCK WON'T FIT"},
       "THE THE HEAVY CLOCK WON'T FIT",
       "the heavy clock won't fit."},
      {{"YOU SQUEASE BACK THROUGH THE", "HOLE"},
       "YOU SQUEASE BACK THROUGH THE HOLE",
       "you squeeze back through the hole."},
      {{"THE MICRO-HATCH IS EXTREMELY", "LOCKED"},
       "THE MICRO-HATCH IS EXTREMELY LOCKED",
       "the micro hatch is extremely locked."},
      {{"LEAVE THIS SWEAT OLD CLOCK?"},
       "LEAVE THIS SWEAT OLD CLOCK?",
       "leave this sweet old clock?"},
      {{"PRESS MOUSE BOTTON TO END"}, "PRESS MOUSE BOTTON TO END", "press mouse button to end."},
      {{"GO INTO THE MOUSE HOLE - NO"},
       "GO INTO THE MOUSE HOLE - NO",
       "go into the mouse hole, no."},
      // only whole words are said otherwise
      {{"GLOAMBEASTS SWEATY"}, "GLOAMBEASTS SWEATY", "gloambeasts sweaty."},
      {{"CLICK TO", "BEGIN", "PICK A BUTTON ON THE RIGHT,", "THEN A THING IN THE LIST."},
       "CLICK TO BEGIN PICK A BUTTON ON THE RIGHT, THEN A THING IN THE LIST.",
       "click to begin. pick a button on the right, then a thing in the list."},
      {{"", ""}, "", ""},
  };
  for (const Case& c : cases) {
    // Both functions get the same lines, so a change made for the voice cannot slip into the shown
    // text unnoticed.
    EXPECT_EQ(game::ShownText(c.lines), c.shown);
    EXPECT_EQ(game::SpokenText(c.lines), c.spoken) << c.shown;
  }
}

// The game state is global, so it is reset before and after each test; otherwise a key or coin
// left here would change labels in other tests.
class ShownLabelTest : public ::testing::Test {
 protected:
  void SetUp() override { game::ResetGameState(); }
  void TearDown() override { game::ResetGameState(); }
  // A reference, not a copy: what the test sets here is what ShownLabel reads.
  game::GameState& state = game::gameState;
};

// Marked letters take more than one byte in UTF-8, so lowering the case byte by byte would leave È
// or Ç as it is. These cases cover such letters at the start of a text and inside words.
TEST(SpokenText, EachLanguageSaysItsOwnOddWordsAndMarkedLettersInLowerCase) {
  struct LanguageCase {
    std::string_view language;
    std::vector<std::string_view> lines;
    std::string spoken;
  };
  // Marks follow the language: the bracketed noise in Spanish gets an opening and a closing
  // exclamation mark, and the French space before a question mark stays. A comma at the very end
  // of the lines turns into a full stop, as in "KNOPF,".
  const LanguageCase cases[] = {
      {"es", {"SÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍ,", "ASÍ SE ABRE LA PUERTA"}, "¡sí! así se abre la puerta."},
      {"es", {"ROMPES LA TRAMPILLA [PUUUM]"}, "rompes la trampilla ¡pum!"},
      {"es",
       {"¿DE VERDAD QUIERES TERMINAR?", "", "BOTÓN IZQUIERDO - SEGUIR",
        "BOTÓN DERECHO   - TERMINAR"},
       "¿de verdad quieres terminar? botón izquierdo, seguir. botón derecho, terminar."},
      {"fr", {"LAISSER CETTE CHAIRE HORLOGE ?"}, "laisser cette chère horloge ?"},
      {"fr", {"LA LA LOURDE HORLOGE NE", "PASSE PAS"}, "la lourde horloge ne passe pas."},
      {"fr", {"ÇA, TU NE PEUX PAS L'AVOIR"}, "ça, tu ne peux pas l'avoir."},
      {"de", {"MEIN FUUUUUSS!!!"}, "mein fuss!"},
      {"de", {"DU QUEDSCHT DICH DURCHS LOCH"}, "du quetscht dich durchs loch."},
      {"de",
       {"KLICK ZUM", "ANFANGEN", "WÄHLE RECHTS EINEN KNOPF,"},
       "klick zum anfangen. wähle rechts einen knopf."},
      {"it", {"IL IL GROSSO OROLOGIO NON CI STA"}, "il grosso orologio non ci sta."},
      {"it", {"È PROPRIO TROPPO PESANTE"}, "è proprio troppo pesante."},
      {"pt-BR", {"APERTE O BOTÂO PARA ACABAR"}, "aperte o botão para acabar."},
      {"pt-BR", {"VOCÊ PEGOU O GLOAMBEAST!"}, "você pegou o gloam beast!"},
      // another language's table is not English's
      {"de", {"THE THE"}, "the the."},
      {"en", {"THE THE"}, "the."},
  };
  for (const LanguageCase& c : cases) {
    // The language is an argument here, so the cases do not depend on the language the game is set
    // to. The failure text names it together with the first line.
    EXPECT_EQ(game::SpokenText(c.lines, c.language), c.spoken) << c.language << " " << c.lines[0];
  }
}

TEST(SpokenText, TurningReadingAloudOnAndOffSaysTheWordsOfTheGamesLanguage) {
  struct ToggleCase {
    std::string_view language;
    // Each holds a pair, the words for the screen and the words for the voice, and both halves are
    // checked.
    platform::Utterance on, off;
  };
  const ToggleCase cases[] = {
      {"en", {"READING ALOUD", "reading aloud"}, {"QUIET", "quiet"}},
      {"de", {"VORLESEN", "vorlesen"}, {"STILL", "still"}},
      {"fr", {"LECTURE \u00C0 VOIX HAUTE", "lecture \u00E0 voix haute"}, {"SILENCE", "silence"}},
      {"pt-BR", {"LEITURA EM VOZ ALTA", "leitura em voz alta"}, {"SIL\u00CANCIO", "sil\u00EAncio"}},
  };
  for (const ToggleCase& c : cases) {
    auto owned = std::make_unique<gloamtest::NullPlatform>();
    // Taken before ownership moves to the platform layer. The move hands over the pointer and
    // leaves the object where it is, so the reference still works, but only until Uninstall.
    const gloamtest::NullPlatform& null = *owned;
    platform::Install(std::move(owned));
    // The order matters: the platform must be installed to receive the words, and the language
    // must be set before they are offered, or the words of the previous case would arrive.
    game::SetLanguage(c.language);
    game::OfferToggleWords();
    EXPECT_EQ(null.toggleWords.on.shown, c.on.shown) << c.language;
    EXPECT_EQ(null.toggleWords.on.spoken, c.on.spoken) << c.language;
    EXPECT_EQ(null.toggleWords.off.shown, c.off.shown) << c.language;
    EXPECT_EQ(null.toggleWords.off.spoken, c.off.spoken) << c.language;
    // Each case installs a fresh platform, so the words checked cannot be left over from the case
    // before.
    platform::Uninstall();
  }
  // The language is global too and outlives this test, so it goes back to English for those that
  // run after it.
  game::SetLanguage("en");
}

// One state is carried through the whole test and changed step by step, so each expectation
// depends on the assignments before it, and moving a block changes its meaning.
TEST_F(ShownLabelTest, TheRowsAndPocketsShowTheirLabelsAsTheyTravel) {
  using enum ObjectId;
  state.room = RoomId::StartRoom;
  EXPECT_EQ(game::ShownLabel(Hotspot4), "GO TO BED");
  state.room = RoomId::RopeRoom;
  // Nothing has been taken yet, so both labels stand in their rows.
  EXPECT_EQ(game::ShownLabel(Hotspot2), "KEY");
  EXPECT_EQ(game::ShownLabel(Hotspot3), "ROPE");
  state.hasKey = 1;
  state.ropeState = 1;  // both labels are in the pockets now
  EXPECT_EQ(game::ShownLabel(Hotspot2), "");
  EXPECT_EQ(game::ShownLabel(Hotspot3), "");
  EXPECT_EQ(game::ShownLabel(KeyItem), "KEY");
  EXPECT_EQ(game::ShownLabel(RopeItem), "ROPE");
  state.ropeState = 2;  // laid on the board: the label is back in its row
  EXPECT_EQ(game::ShownLabel(Hotspot3), "ROPE");

  state.room = RoomId::ClockRoom;
  EXPECT_EQ(game::ShownLabel(Hotspot1), "CLOCK");
  state.hasClock = 1;
  // A label is in one place at a time: once the clock is carried its row is empty and the pocket
  // shows it.
  EXPECT_EQ(game::ShownLabel(Hotspot1), "");
  EXPECT_EQ(game::ShownLabel(ClockItem), "CLOCK");

  state.room = RoomId::MouseHoleRoom;
  // Having the clock is not enough to change this row; the bad guy's label stays until the clock
  // is thrown.
  EXPECT_EQ(game::ShownLabel(Hotspot1), "BAD GUY");
  state.hasClock = 0;
  state.hasCoin = 1;  // the throw: the clock's label takes the bad guy's row
  EXPECT_EQ(game::ShownLabel(Hotspot1), "CLOCK");
  EXPECT_EQ(game::ShownLabel(CoinItem), "COIN");
  state.hasCoin = 0;
  // With the clock and the coin both at 0, this stage is all that tells the state after the throw
  // from the one before it. Judged by the coin alone, the row would go back to "BAD GUY".
  state.creatureStage = 3;  // the coin spent, the label still there
  EXPECT_EQ(game::ShownLabel(Hotspot1), "CLOCK");
  // the clock's corner stays empty, and a clock taken again brings no label
  state.room = RoomId::ClockRoom;
  EXPECT_EQ(game::ShownLabel(Hotspot1), "");
  // The clock is carried again, yet its pocket stays blank, because its one label still stands in
  // the bad guy's row.
  state.hasClock = 1;
  EXPECT_EQ(game::ShownLabel(ClockItem), "");

  state.room = RoomId::JukeboxRoom;
  // The creature stage is still 3 from the steps above, and at that stage the second row names the
  // creature.
  EXPECT_EQ(game::ShownLabel(Hotspot2), "GLOAMBEAST");
  // NoObject has neither row nor pocket and gives an empty text, whatever the room.
  EXPECT_EQ(game::ShownLabel(NoObject), "");
}

}  // namespace
}  // namespace gametest
