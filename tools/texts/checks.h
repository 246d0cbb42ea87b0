#pragma once
// What the build refuses in a translation, each problem as
// "file:line: what is wrong".
#include <string>
#include <vector>

#include "texts.h"

namespace texts {

// The .po file must hold exactly the template's texts, each translated, not
// fuzzy, within its place's lines and width, and those the game draws in
// characters its font has.
std::vector<std::string> CheckTranslation(const std::vector<SourceText>& templateTexts,
                                          const std::string& file,
                                          const std::vector<PoEntry>& entries);

// The committed template must be the one the sources make.
std::vector<std::string> CheckTemplate(const std::string& file, const std::string& committed,
                                       const std::string& made);

}  // namespace texts
