#pragma once
// The English texts where they are written: the game's sources, the label
// list and the art's lettering.
#include <string>
#include <vector>

#include "texts.h"

namespace texts {

// From one C++ source: the answers set with SetLine(N, "...") (the lines
// set one after another, up to ShowMessages() or the end of a block, are
// one answer), Announce("..."), and the texts marked N_("...") and
// NC_("context", "...").
std::vector<SourceText> TextsOfSource(const std::string& file, const std::string& source);

// From assets/labels.txt: "LIST ROW WORDS" -> WORDS, context "label".
std::vector<SourceText> TextsOfLabels(const std::string& file, const std::string& labels);

// From assets/art.txt: each "layer NAME text X Y SYMBOL \"WORDS\"" -> WORDS,
// context "lettering".
std::vector<SourceText> TextsOfArt(const std::string& file, const std::string& art);

// Each text once, at its first appearance, in order.
std::vector<SourceText> WithoutRepeats(const std::vector<SourceText>& texts);

}  // namespace texts
