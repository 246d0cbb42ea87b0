/*
 * Checks the translation tables against the list of languages and the lookup against known words.
 * The chosen language is state shared by the whole program: SetLanguage changes it, and Translated
 * and TranslatedLines answer by it. A lookup goes by place as well as by text, so the same English
 * words can be translated in one place and stay as they are in another.
 */
#include "game/translations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "backends/common/languages.h"
#include "game/translation_table.h"

namespace gametest {
namespace {

class Translations : public testing::Test {
 protected:
  // Runs after a failed assertion too, so the next test starts in English.
  void TearDown() override { game::SetLanguage("en"); }
};

TEST_F(Translations, EveryLanguageButEnglishHasItsTable) {
  std::vector<std::string_view> tables;
  for (const game::TranslationTable& table : game::TranslationTables())
    tables.push_back(table.code);
  // English comes first in the list of codes and has no table, so it is skipped. Both lists are
  // sorted because their order does not matter; a missing, extra or doubled code still fails.
  std::vector<std::string_view> others(platform::kLanguageCodes.begin() + 1,
                                       platform::kLanguageCodes.end());
  std::sort(tables.begin(), tables.end());
  std::sort(others.begin(), others.end());
  EXPECT_EQ(tables, others);
  // Every table translates the same texts: the template's.
  for (const game::TranslationTable& table : game::TranslationTables())
    EXPECT_EQ(table.entries.size(), game::TranslationTables()[0].entries.size()) << table.code;
}

TEST_F(Translations, EnglishIsTheTextItselfAndAnotherLanguageItsOwnWords) {
  EXPECT_EQ(game::LanguageCode(), "en");
  EXPECT_EQ(game::Translated("", "NO WAY"), "NO WAY");
  game::SetLanguage("de");
  EXPECT_EQ(game::LanguageCode(), "de");
  EXPECT_EQ(game::Translated("", "NO WAY"), "GEHT NICHT");
  EXPECT_EQ(game::Translated("label", "RED DOOR"), "ROTE T\xC3\x9CR");
  EXPECT_EQ(game::Translated("", "RED DOOR"), "RED DOOR");  // the place matters
  EXPECT_EQ(game::TranslatedLines("", "A NEW ROOM AND\nNO MORE"),
            (std::vector<std::string_view>{"EIN NEUES ZIMMER UND", "SONST NICHTS"}));
  game::SetLanguage("nl");  // no table: English
  EXPECT_EQ(game::LanguageCode(), "en");
  EXPECT_EQ(game::Translated("", "NO WAY"), "NO WAY");
}

TEST_F(Translations, NoTranslationIsTheEnglishButTheGamesName) {
  for (const game::TranslationTable& table : game::TranslationTables()) {
    for (const game::Translation& entry : table.entries) {
      if (entry.english == "GLOAMBEAST") continue;
      EXPECT_NE(entry.text, entry.english) << table.code;
    }
  }
}

}  // namespace
}  // namespace gametest
