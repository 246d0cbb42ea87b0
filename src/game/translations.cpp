/*
 * Holds the language of the run and looks its texts up in the built-in tables. SetLanguage selects
 * a table, Translated scans it and falls back to the English, and TranslatedLines cuts that result
 * into lines. The views handed out point into the table or into the caller's English, which must
 * outlive them.
 */
#include "game/translations.h"

#include "game/translation_table.h"
#include "pictures/picture_files.h"

namespace game {
namespace {

const TranslationTable* current = nullptr;
std::string_view currentCode = "en";

}  // namespace

void SetLanguage(std::string_view code) {
  current = nullptr;
  currentCode = "en";
  pictures::SetPictureLanguage("");
  for (const TranslationTable& table : TranslationTables()) {
    if (table.code == code) {
      current = &table;
      currentCode = table.code;
      pictures::SetPictureLanguage(table.code);
    }
  }
}

std::string_view LanguageCode() { return currentCode; }

std::string_view Translated(std::string_view context, std::string_view english) {
  if (current == nullptr) return english;
  for (const Translation& entry : current->entries) {
    if (entry.context == context && entry.english == english) return entry.text;
  }
  return english;
}

std::vector<std::string_view> TranslatedLines(std::string_view context, std::string_view english) {
  const std::string_view text = Translated(context, english);
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string_view::npos; start = end + 1)
    lines.push_back(text.substr(start, end - start));
  // The rest after the last break is added even when empty: "A\n" gives "A" and "", so positions
  // match lines.
  lines.push_back(text.substr(start));
  return lines;
}

}  // namespace game
