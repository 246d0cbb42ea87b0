#pragma once
// The English texts where they are written: the game's sources, the label
// list and the art's lettering.
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "texts.h"

namespace texts {

// Named constants of a C++ source, "kName = 3;" or "kName = \"...\";": name
// to value.
using Constants = std::map<std::string, std::string>;
Constants ConstantsOf(const std::string& file, const std::string& source);

// From one C++ source: the answers set with SetLine(N, "...") (the lines
// set one after another, up to ShowMessages() or the end of a block, are
// one answer; N and the text may be named constants), Announce("..."), and
// the texts marked N_("...") and NC_("context", "...").
std::vector<SourceText> TextsOfSource(const std::string& file, const std::string& source,
                                      const Constants& constants = {});

// Of each line the pattern matches whole, that group of it, as a text of
// the context.
std::vector<SourceText> TextsOfLines(const std::string& file, const std::string& text,
                                     const std::regex& pattern, const std::string& context,
                                     int group = 1);

// From assets/labels.txt: "LIST ROW WORDS" -> WORDS, context "label".
std::vector<SourceText> TextsOfLabels(const std::string& file, const std::string& labels);

// From assets/art.txt: each "layer NAME text X Y SYMBOL \"WORDS\"" -> WORDS,
// context "lettering".
std::vector<SourceText> TextsOfArt(const std::string& file, const std::string& art);

// Each text once, at its first appearance, in order.
std::vector<SourceText> WithoutRepeats(const std::vector<SourceText>& texts);

}  // namespace texts
