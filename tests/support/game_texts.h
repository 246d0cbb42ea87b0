#pragma once
// Every text the game shows and reads aloud, as panel lines: the template
// the build makes from the game's own sources (build/po/gloambeast.pot),
// read by the text builder that writes it, each text cut at its line
// breaks; the page's words and the desktop's are left out. For the voice's
// test and its measurements.
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "po_file.h"
#include "texts.h"

namespace gloamtest {

inline std::vector<std::vector<std::string>> ReadGameTexts(const std::string& templateFile) {
  std::ifstream in(templateFile, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  std::vector<std::vector<std::string>> texts;
  for (const texts::PoEntry& entry : texts::ReadPo(templateFile, text.str())) {
    const texts::Place* place = texts::PlaceOf(entry.context);
    if (place == nullptr || place->holder != texts::Place::Holder::Game) continue;
    std::vector<std::string> lines;
    std::istringstream parts(entry.msgid);
    for (std::string part; std::getline(parts, part);) lines.push_back(part);
    texts.push_back(lines);
  }
  return texts;
}

}  // namespace gloamtest
