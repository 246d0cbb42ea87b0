#pragma once
// gettext's .po and .pot files, as much of them as a translator's tool
// writes: comments, the fuzzy flag, msgctxt, msgid and msgstr with their
// continued strings. Plural forms and obsolete entries are refused.
#include <string>
#include <vector>

#include "texts.h"

namespace texts {

// Throws std::runtime_error "file:line: what is wrong" on a malformed file.
// The header (the entry with the empty msgid) is left out.
std::vector<PoEntry> ReadPo(const std::string& file, const std::string& text);

// The template of the texts: a header and one entry per text, with its
// place in the sources as a reference comment.
std::string WriteTemplate(const std::vector<SourceText>& texts);

}  // namespace texts
