#include "game/spoken_text.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace game {
namespace {

// Lines that end their sentence with no stop of their own.
constexpr std::array<std::string_view, 3> kSentenceEnds = {
    "JUKEBOX",                  // ... INTO THE / JUKEBOX / THERE IS THE GLOAMBEAST AGAIN
    "LEFT BUTTON  - CONTINUE",  // ... / RIGHT BUTTON - END
    "BEGIN",                    // CLICK TO / BEGIN, then the play screen's help
};

// The game's own words and marks, as the voice should say them, line by
// line. Tried in this order; a word matches only whole.
constexpr std::array<std::pair<std::string_view, std::string_view>, 14> kSaidAs = {{
    // a long happy yes: a voice spells the long one out, and drawn out as
    // "yeeees" it is heard as "you you"
    {"YYYYYYYEEEEEEEEEEEEEEES,", "YES!"},
    {"YYYYYYYEEEEEEEEEEEEEEES", "YES!"},
    {"GLOAMBEAST", "GLOAM BEAST"},  // one name, not spelled out
    {"THE THE", "THE"},
    {"SQUEASE", "SQUEEZE"},
    {"SWEAT", "SWEET"},
    {"FOOOOOOT", "FOOT"},
    {"BOTTON", "BUTTON"},
    {"MICRO-HATCH", "MICRO HATCH"},
    {"[BAAANG]", "BANG!"},
    {"!!!", "!"},
    {"  - ", ", "},
    {" - ", ", "},
    {" -", ","},
}};

bool IsLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }

bool EndsWithStop(std::string_view line) {
  return !line.empty() && (line.back() == '.' || line.back() == '!' || line.back() == '?');
}

bool EndsSentence(std::span<const std::string_view> lines, std::size_t i) {
  if (EndsWithStop(lines[i])) return true;
  if (i + 1 == lines.size() || lines[i + 1].empty()) return true;
  return std::find(kSentenceEnds.begin(), kSentenceEnds.end(), lines[i]) != kSentenceEnds.end();
}

void Replace(std::string& text, std::string_view from, std::string_view to) {
  const bool wordStart = IsLetter(from.front()), wordEnd = IsLetter(from.back());
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at)) {
    const std::size_t after = at + from.size();
    const bool whole = (!wordStart || at == 0 || !IsLetter(text[at - 1])) &&
                       (!wordEnd || after == text.size() || !IsLetter(text[after]));
    if (!whole) {
      ++at;
      continue;
    }
    text.replace(at, from.size(), to);
    at += to.size();
  }
}

}  // namespace

std::string ShownText(std::span<const std::string_view> lines) {
  std::string shown;
  for (std::string_view line : lines) {
    if (line.empty()) continue;
    if (!shown.empty()) shown += ' ';
    shown += line;
  }
  return shown;
}

std::string SpokenText(std::span<const std::string_view> lines) {
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].empty()) continue;
    std::string said(lines[i]);
    for (const auto& [from, to] : kSaidAs) Replace(said, from, to);
    if (EndsSentence(lines, i) && !EndsWithStop(said)) {
      if (said.back() == ',') said.pop_back();
      said += '.';
    }
    if (!text.empty()) text += ' ';
    text += said;
  }
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

}  // namespace game
