#pragma once
// Every text the game reads aloud, as panel lines: the answers and
// lettering of game_texts.txt, then the labels and the screens' lettering
// from the game's tables. For the voice's test and its measurements.
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game/label_texts.h"

namespace gloamtest {

inline std::vector<std::vector<std::string>> ReadGameTexts(const std::string& file) {
  std::vector<std::vector<std::string>> texts;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> lines;
    std::istringstream parts(line);
    for (std::string part; std::getline(parts, part, '|');) lines.push_back(part);
    texts.push_back(lines);
  }
  for (const game::LabelText& label : game::LabelTexts())
    texts.push_back({std::string(label.text)});
  for (const game::ScreenText& text : game::ScreenTexts())
    texts.push_back({std::string(text.text)});
  return texts;
}

}  // namespace gloamtest
