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

std::string WriteTable(const std::vector<Language>& languages);

}  // namespace texts
