#pragma once
// The translations as the game's table, a C++ source.
#include <string>
#include <vector>

#include "texts.h"

namespace texts {

struct Language {
  std::string code;  // "de", "pt-BR"
  std::vector<PoEntry> entries;
};

// The language of a .po file, from its name as gettext names them:
// "po/pt_BR.po" -> "pt-BR".
std::string CodeOfFile(const std::string& file);

// The game's table: the texts of the game's own places.
std::string WriteTable(const std::vector<Language>& languages);

// The page's table, a script: kPageTranslations[code][context][english],
// the texts of the page's places.
std::string WritePageTable(const std::vector<Language>& languages);

}  // namespace texts
