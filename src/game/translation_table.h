#pragma once
// The translations, built into the program from po/*.po by the text
// builder (tools/texts): nothing is read at run time.
#include <span>
#include <string_view>

namespace game {

// One text: its place (the .po's msgctxt), the English as the game writes
// it and the translation, lines joined by '\n'.
struct Translation {
  std::string_view context;
  std::string_view english;
  std::string_view text;
};

struct TranslationTable {
  std::string_view code;  // "de", "pt-BR"
  std::span<const Translation> entries;
};

// Every language but English, in the order of the .po files.
std::span<const TranslationTable> TranslationTables();

}  // namespace game
