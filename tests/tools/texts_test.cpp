#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "checks.h"
#include "po_file.h"
#include "source_texts.h"
#include "table.h"

namespace gloamtest {
namespace {

std::string Fixture(const std::string& name) {
  std::ifstream in(std::string(GLOAM_TEXT_FIXTURES) + "/" + name, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The texts the fixtures translate, as the template lists them.
const std::vector<texts::SourceText> kTemplate = {
    {"", "NO WAY", "src/game/message_panel.cpp:16"},
    {"label", "RED DOOR", "assets/labels.txt:6"},
    {"", "A NEW ROOM AND\nNO MORE", "src/game/rooms/hatch_room.cpp:69"},
};

std::vector<std::string> Problems(const std::string& name) {
  const std::string file = "po/" + name;
  return texts::CheckTranslation(kTemplate, file, texts::ReadPo(file, Fixture(name)));
}

TEST(TranslationChecks, AWholeTranslationPasses) {
  EXPECT_EQ(Problems("good.po"), std::vector<std::string>{});
  const std::vector<texts::PoEntry> entries = texts::ReadPo("good.po", Fixture("good.po"));
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[1].context, "label");
  EXPECT_EQ(entries[1].msgstr, "ROTE T\xC3\x9CR");
  EXPECT_EQ(entries[2].msgid, "A NEW ROOM AND\nNO MORE");
  EXPECT_EQ(entries[2].msgstr, "EIN NEUES ZIMMER UND\nSONST NICHTS");
  EXPECT_EQ(entries[2].line, 12);
}

TEST(TranslationChecks, EachFaultIsRefusedWithItsFileAndLine) {
  struct Case {
    std::string fixture;
    std::vector<std::string> problems;
  };
  const Case cases[] = {
      {"untranslated.po", {"po/untranslated.po:5: \"NO WAY\" is not translated"}},
      {"fuzzy.po", {"po/fuzzy.po:6: \"NO WAY\" is marked fuzzy"}},
      {"line_too_wide.po",
       {"po/line_too_wide.po:12: \"SONST NICHTS, GAR NICHTS, NICHTS, NIX\" is 37 characters "
        "wide, its place 32"}},
      {"label_too_wide.po",
       {"po/label_too_wide.po:9: \"ROTE ZIMMERT\xC3\x9CR\" is 14 characters wide, its place 10"}},
      {"no_glyph.po",
       {"po/no_glyph.po:5: \"GEHT NICHT, NIX, GRO\xE1\xBA\x9E\" has U+1E9E, which the font does "
        "not draw"}},
      {"too_many_lines.po",
       {"po/too_many_lines.po:12: \"EIN NEUES|ZIMMER|UND|DANN|NOCH|SONST NICHTS\" takes 6 "
        "lines, its place 5"}},
      {"out_of_date.po",
       {"po/out_of_date.po:5: \"NO WAY!\" is no text of the game (out of date with the "
        "template)",
        "po/out_of_date.po: no entry for \"NO WAY\" (src/game/message_panel.cpp:16; out of date "
        "with the template: msgmerge it)"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Problems(c.fixture), c.problems) << c.fixture;
}

TEST(TranslationChecks, AMalformedFileIsRefusedAtItsLine) {
  const std::pair<std::string, std::string> cases[] = {
      {"msgid \"A\"\nmsgstr \"B\n", "x.po:2: a string never ends"},
      {"msgid \"A\"\n\"B\"\nmsgid \"C\"\n", "x.po:3: msgid out of place"},
      {"msgstr \"B\"\n", "x.po:1: msgstr without a msgid"},
      {"msgid \"A\"\nmsgid_plural \"As\"\n", "x.po:2: plural forms are not used by this game"},
      {"#~ msgid \"A\"\n", "x.po:1: an obsolete entry: remove it"},
      {"msgid \"A\"\n", "x.po:1: an entry without msgstr"},
      {"msgid \"A\\q\"\n", "x.po:1: an unknown escape \\q"},
  };
  for (const auto& [text, problem] : cases) {
    try {
      texts::ReadPo("x.po", text);
      ADD_FAILURE() << "accepted: " << text;
    } catch (const std::runtime_error& error) {
      EXPECT_EQ(std::string(error.what()), problem) << text;
    }
  }
}

TEST(TranslationChecks, AStaleTemplateIsRefused) {
  EXPECT_TRUE(texts::CheckTemplate("po/gloambeast.pot", "same", "same").empty());
  EXPECT_EQ(
      texts::CheckTemplate("po/gloambeast.pot", "old", "new"),
      std::vector<std::string>{
          "po/gloambeast.pot: out of date with the sources: copy the built template over it"});
}

TEST(TemplateTexts, TheLinesOfOneAnswerAreOneTextAndMarkedTextsStandAlone) {
  const std::string source = R"(
    void Ask() {
      SetLine(1, "DO YOU REALLY WANT TO END");
      SetLine(kContinueLine, kContinueText);  // a comment with SetLine(2, "NOT THIS")
      SetLine(4, "RIGHT BUTTON - END");
      ShowMessages();
      SetLine(1, "CONTINUE PLAYING");
    }
    {Operate, Hotspot3, kAnyObject, kAlways, [] {
       SetLine(1, "THIS ROOM IS SOMETHING REALLY");
       gfx::DrawBlock(7, 34, patch);
       SetLine(2, "SPECIAL");
       SetLine(1, "A SECOND ANSWER");
     }},
    Announce("YOU HAVE THE GLOAMBEAST!");
    Reaction{N_("REALLY?"), &reactionC, 94, 21};
    const auto said = Translated("spoken", NC_("spoken", "OPERATE"));
    const auto closing = NC_("closing", "TWO\n"
                                        "LINES");
  )";
  const texts::Constants constants = texts::ConstantsOf(
      "question.h",
      "inline constexpr int kContinueLine = 3;\n"
      "inline constexpr std::string_view kContinueText = \"LEFT BUTTON  - CONTINUE\";\n");
  const std::vector<texts::SourceText> found = texts::TextsOfSource("room.cpp", source, constants);
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"", "DO YOU REALLY WANT TO END\n\nLEFT BUTTON  - CONTINUE\nRIGHT BUTTON - END"},
      {"", "CONTINUE PLAYING"},
      {"", "THIS ROOM IS SOMETHING REALLY\nSPECIAL"},
      {"", "A SECOND ANSWER"},
      {"", "YOU HAVE THE GLOAMBEAST!"},
      {"", "REALLY?"},
      {"spoken", "OPERATE"},
      {"closing", "TWO\nLINES"},
  };
  ASSERT_EQ(found.size(), expected.size());
  for (std::size_t i = 0; i < found.size(); ++i) {
    EXPECT_EQ(found[i].context, expected[i].first);
    EXPECT_EQ(found[i].english, expected[i].second);
  }
  EXPECT_EQ(found[0].where, "room.cpp:3");
  EXPECT_EQ(found[2].where, "room.cpp:10");
}

TEST(TemplateTexts, LabelsAndLetteringComeFromTheArtSources) {
  const auto labels =
      texts::TextsOfLabels("labels.txt", "# rows\nstartRoom     1  OLD DOOR\n\ncoin 1 COIN\n");
  ASSERT_EQ(labels.size(), 2u);
  EXPECT_EQ(labels[0].english, "OLD DOOR");
  EXPECT_EQ(labels[0].context, "label");
  EXPECT_EQ(labels[1].where, "labels.txt:4");
  const auto lettering =
      texts::TextsOfArt("art.txt",
                        "picture playScreen 320 200\nlayer begin1  text 130 34 w \"CLICK TO\"\n"
                        "layer operate grid sprites/verb-operate.px 271 91\n");
  ASSERT_EQ(lettering.size(), 1u);
  EXPECT_EQ(lettering[0].english, "CLICK TO");
  EXPECT_EQ(lettering[0].context, "lettering");
  // A text written twice is listed once, where it first appears.
  const auto once = texts::WithoutRepeats({labels[0], labels[0], lettering[0]});
  EXPECT_EQ(once.size(), 2u);
}

TEST(TemplateTexts, ThePagesWordsAreGatheredFromItsScript) {
  const std::string script = R"(
    // Its words: NC_("page", "NOT THIS ONE")
    var kPageWords = (function () {
      'use strict';
      function NC_(context, english) { return {context: context, english: english}; }
      return {
        newGame: NC_("page", "New game"),
        playAgain: NC_("button", "Play again"),
      };
    })();
  )";
  const auto found = texts::TextsOfSource("page_words.js", script);
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0].context, "page");
  EXPECT_EQ(found[0].english, "New game");
  EXPECT_EQ(found[0].where, "page_words.js:7");
  EXPECT_EQ(found[1].context, "button");
  EXPECT_EQ(found[1].english, "Play again");
}

// The page's and the desktop's texts are checked as the game's, but for
// the font: the browser and the desktop draw their own letters.
TEST(TranslationChecks, ThePagesWordsAreCheckedForTheirPlaceButNotTheGamesFont) {
  const std::vector<texts::SourceText> words = {
      {"page", "New game", "page_words.js:7"},
      {"button", "Play again", "page_words.js:8"},
      {"desktop", "Continue", "gloambeast.desktop:17"},
  };
  struct Case {
    std::string what;
    std::vector<texts::PoEntry> entries;
    std::vector<std::string> problems;
  };
  const auto entry = [](std::string context, std::string english, std::string text, int line) {
    return texts::PoEntry{std::move(context), std::move(english), std::move(text), false, line};
  };
  const Case cases[] = {
      {"letters the game's font lacks",
       {entry("page", "New game", "Começar de novo", 3),
        entry("button", "Play again", "Jouer ça", 7),
        entry("desktop", "Continue", "Continuação", 11)},
       {}},
      {"the button too wide",
       {entry("page", "New game", "Neues Spiel", 3),
        entry("button", "Play again", "Noch einmal ganz von vorn", 7),
        entry("desktop", "Continue", "Weiter", 11)},
       {"po/de.po:7: \"Noch einmal ganz von vorn\" is 25 characters wide, its place 16"}},
      {"untranslated",
       {entry("page", "New game", "", 3), entry("button", "Play again", "Nochmal", 7),
        entry("desktop", "Continue", "Weiter", 11)},
       {"po/de.po:3: \"New game\" is not translated"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(texts::CheckTranslation(words, "po/de.po", c.entries), c.problems) << c.what;
}

TEST(Tables, TheGameAndThePageEachHoldTheirOwnPlacesTexts) {
  const std::vector<texts::Language> languages = {
      {"pt-BR",
       {{"", "NO WAY", "NEM PENSAR", false, 1},
        {"page", "New game", "Novo jogo", false, 2},
        {"button", "Play again", "Jogar de novo", false, 3},
        {"page", "Say \"hi\"</script>", "Diga \"oi\"</script>", false, 4},
        {"desktop", "Continue", "Continuar", false, 5}}},
  };
  const std::string game = texts::WriteTable(languages);
  EXPECT_NE(game.find("{\"\", \"NO WAY\", \"NEM PENSAR\"}"), std::string::npos) << game;
  for (const char* notThere : {"Novo jogo", "Jogar de novo", "Continuar"})
    EXPECT_EQ(game.find(notThere), std::string::npos) << notThere;
  EXPECT_EQ(texts::WritePageTable(languages),
            "// Made by the text builder (tools/texts) from po/*.po: do not edit.\n"
            "var kPageTranslations = {\n"
            "  \"pt-BR\": {\n"
            "    \"page\": {\n"
            "      \"New game\": \"Novo jogo\",\n"
            "      \"Say \\\"hi\\\"\\u003c/script>\": \"Diga \\\"oi\\\"\\u003c/script>\",\n"
            "    },\n"
            "    \"button\": {\n"
            "      \"Play again\": \"Jogar de novo\",\n"
            "    },\n"
            "  },\n"
            "};\n");
}

}  // namespace
}  // namespace gloamtest
