// The menu entry and the metainfo: their English texts for the template, and
// each language's fields written beside the English ones.
#include "package_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gloamtest {
namespace {

// Each entry holds context, English, translation, fuzzy mark and line. The data carries the edge
// cases: a name translated as itself, an ampersand that XML must escape, and a second language
// with a single desktop text and nothing for the metainfo.
const std::vector<texts::Language> kLanguages = {
    {"de",
     {{"desktop", "Adventure Game", "Abenteuerspiel", false, 1},
      {"desktop", "Gloambeast", "Gloambeast", false, 2},
      {"desktop", "Continue", "Weiterspielen", false, 3},
      {"metainfo", "A night adventure", "Ein Abenteuer bei Nacht", false, 4},
      {"metainfo", "It is night, and something rustles.", "Es ist Nacht & es raschelt.", false,
       5}}},
    {"pt-BR", {{"desktop", "Continue", "Continuar", false, 1}}},
};

// A language without a text for a field adds no line, so GenericName gets German only. The
// language tag pt-BR has to become pt_BR inside a desktop key.
TEST(PackageTexts, TheMenuEntryGetsEachLanguagesFieldsAfterTheEnglish) {
  const std::string entry =
      "[Desktop Entry]\n"
      "Name=Gloambeast\n"
      "GenericName=Adventure Game\n"
      "Exec=gloambeast\n"
      "\n"
      "[Desktop Action continue]\n"
      "Name=Continue\n";
  // Three texts are found, the two Name fields and GenericName, in file order; Exec is not one of
  // them.
  const auto found = texts::TextsOfDesktop("game.desktop", entry);
  ASSERT_EQ(found.size(), 3u);
  EXPECT_EQ(found[1].context, "desktop");
  EXPECT_EQ(found[1].english, "Adventure Game");
  EXPECT_EQ(found[2].where, "game.desktop:7");
  // The game's name is the same in every language: no field says so again.
  EXPECT_EQ(texts::TranslatedDesktop(entry, kLanguages),
            "[Desktop Entry]\n"
            "Name=Gloambeast\n"
            "GenericName=Adventure Game\n"
            "GenericName[de]=Abenteuerspiel\n"
            "Exec=gloambeast\n"
            "\n"
            "[Desktop Action continue]\n"
            "Name=Continue\n"
            "Name[de]=Weiterspielen\n"
            "Name[pt_BR]=Continuar\n");
}

// Text inside the releases is neither gathered nor translated, although it sits in the same
// description and p tags.
TEST(PackageTexts, TheMetainfoGetsTranslatedSummaryAndParagraphsButNotTheReleases) {
  const std::string metainfo =
      "<component>\n"
      "  <summary>A night adventure</summary>\n"
      "  <description>\n"
      "    <p>\n"
      "      It is night, and\n"
      "      something rustles.\n"
      "    </p>\n"
      "  </description>\n"
      "  <releases>\n"
      "    <release><description><p>The first release.</p></description></release>\n"
      "  </releases>\n"
      "</component>\n";
  // The summary and one paragraph; the release's paragraph would make a third.
  const auto found = texts::TextsOfMetainfo("game.metainfo.xml", metainfo);
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0].english, "A night adventure");
  EXPECT_EQ(found[1].context, "metainfo");
  // The line break and indentation inside the paragraph shrink to one space, so the text matches
  // its translation's English however the XML is wrapped.
  EXPECT_EQ(found[1].english, "It is night, and something rustles.");
  EXPECT_EQ(found[1].where, "game.metainfo.xml:4");
  // The translation follows the closing tag of the English element at the same indentation, on one
  // line, with & written as &amp;amp;. The English keeps its own wrapping.
  EXPECT_EQ(texts::TranslatedMetainfo(metainfo, kLanguages),
            "<component>\n"
            "  <summary>A night adventure</summary>\n"
            "  <summary xml:lang=\"de\">Ein Abenteuer bei Nacht</summary>\n"
            "  <description>\n"
            "    <p>\n"
            "      It is night, and\n"
            "      something rustles.\n"
            "    </p>\n"
            "    <p xml:lang=\"de\">Es ist Nacht &amp; es raschelt.</p>\n"
            "  </description>\n"
            "  <releases>\n"
            "    <release><description><p>The first release.</p></description></release>\n"
            "  </releases>\n"
            "</component>\n");
}

}  // namespace
}  // namespace gloamtest
