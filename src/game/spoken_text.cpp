#include "game/spoken_text.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <span>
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

// The other languages' own words and lines, as for English: their drawn-out
// words, misspellings and bangs said as meant, and the lines that end a
// sentence with no stop of their own.
struct SpokenTable {
  std::string_view language;
  std::span<const std::pair<std::string_view, std::string_view>> saidAs;
  std::span<const std::string_view> sentenceEnds;
};

constexpr std::pair<std::string_view, std::string_view> kSpanishSaidAs[] = {
    {"SÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍÍ,", "¡SÍ!"},
    {"GLOAMBEAST", "GLOAM BEAST"},
    {"EL EL", "EL"},
    {"ESCURRRES", "ESCURRES"},
    {"DULSE", "DULCE"},
    {"PIEEEEEE", "PIE"},
    {"BOTOM", "BOTÓN"},
    {"[PUUUM]", "¡PUM!"},
    {"¡¡¡", "¡"},
    {"!!!", "!"},
    {"   - ", ", "},
    {" - ", ", "},
};
constexpr std::string_view kSpanishEnds[] = {"BOTÓN IZQUIERDO - SEGUIR", "Y EMPIEZA"};

constexpr std::pair<std::string_view, std::string_view> kFrenchSaidAs[] = {
    {"OUIIIIIIIIIIIIIIIII,", "OUI !"},
    {"GLOAMBEAST", "GLOAM BEAST"},
    {"LA LA", "LA"},
    {"FAUFFILES", "FAUFILES"},
    {"CHAIRE", "CHÈRE"},
    {"PIEEEEEED", "PIED"},
    {"BOUTTON", "BOUTON"},
    {"[BAAANG]", "BANG !"},
    {"!!!", "!"},
    {"  - ", ", "},
    {" - ", ", "},
};
constexpr std::string_view kFrenchEnds[] = {"BOUTON GAUCHE - CONTINUER", "ET JOUE"};

constexpr std::pair<std::string_view, std::string_view> kGermanSaidAs[] = {
    {"JAAAAAAAAAAAAAAAAAA,", "JA!"},
    {"GLOAMBEAST", "GLOAM BEAST"},
    {"DIE DIE", "DIE"},
    {"QUEDSCHT", "QUETSCHT"},
    {"SÜHSE", "SÜSSE"},
    {"FUUUUUSS", "FUSS"},
    {"MAUSTASDE", "MAUSTASTE"},
    {"[RUUUMS]", "RUMS!"},
    {"!!!", "!"},
    {"  - ", ", "},
    {" - ", ", "},
};
constexpr std::string_view kGermanEnds[] = {"LINKE TASTE  - WEITER", "ANFANGEN"};

constexpr std::pair<std::string_view, std::string_view> kItalianSaidAs[] = {
    {"SIIIIIIIIIIIIIIIIII,", "SÌ!"},
    {"GLOAMBEAST", "GLOAM BEAST"},
    {"IL IL", "IL"},
    {"INFFILI", "INFILI"},
    {"DOLCIE", "DOLCE"},
    {"PIEEEEEDE", "PIEDE"},
    {"PULZANTE", "PULSANTE"},
    {"[BAAANG]", "BANG!"},
    {"!!!", "!"},
    {"   - ", ", "},
    {" - ", ", "},
};
constexpr std::string_view kItalianEnds[] = {"TASTO SINISTRO - CONTINUA", "INIZIARE"};

constexpr std::pair<std::string_view, std::string_view> kPortugueseSaidAs[] = {
    {"SIIIIIIIIIIIIIIIIIM,", "SIM!"},
    {"GLOAMBEAST", "GLOAM BEAST"},
    {"O O", "O"},
    {"ESPREMME", "ESPREME"},
    {"DOSSE", "DOCE"},
    {"PÉÉÉÉÉÉ", "PÉ"},
    {"BOTÂO", "BOTÃO"},
    {"[BUUUM]", "BUM!"},
    {"!!!", "!"},
    {"  - ", ", "},
    {" - ", ", "},
};
constexpr std::string_view kPortugueseEnds[] = {"BOTÃO ESQUERDO - CONTINUAR", "E COMECE"};

constexpr SpokenTable kOtherLanguages[] = {
    {"es", kSpanishSaidAs, kSpanishEnds},
    {"fr", kFrenchSaidAs, kFrenchEnds},
    {"de", kGermanSaidAs, kGermanEnds},
    {"it", kItalianSaidAs, kItalianEnds},
    {"pt-BR", kPortugueseSaidAs, kPortugueseEnds},
};

SpokenTable TableOf(std::string_view language) {
  for (const SpokenTable& table : kOtherLanguages)
    if (table.language == language) return table;
  return {"en", kSaidAs, kSentenceEnds};
}

// Lower case for the voice, the marked capitals too: U+00C0-U+00DE (but
// U+00D7) are two bytes C3 80-9E, their small letters C3 A0-BE; Œ is C5 92.
void ToLower(std::string& text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    auto& c = reinterpret_cast<unsigned char&>(text[i]);
    if (c < 0x80) {
      c = static_cast<unsigned char>(std::tolower(c));
      continue;
    }
    if (i + 1 >= text.size()) break;
    auto& next = reinterpret_cast<unsigned char&>(text[i + 1]);
    if (c == 0xC3 && next >= 0x80 && next <= 0x9E && next != 0x97) next += 0x20;
    if (c == 0xC5 && next == 0x92) next = 0x93;
    ++i;
  }
}

bool IsLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }

bool EndsWithStop(std::string_view line) {
  return !line.empty() && (line.back() == '.' || line.back() == '!' || line.back() == '?');
}

bool EndsSentence(std::span<const std::string_view> lines, std::size_t i,
                  std::span<const std::string_view> sentenceEnds) {
  if (EndsWithStop(lines[i])) return true;
  if (i + 1 == lines.size() || lines[i + 1].empty()) return true;
  return std::find(sentenceEnds.begin(), sentenceEnds.end(), lines[i]) != sentenceEnds.end();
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

std::string SpokenWords(std::string_view text) {
  std::string said(text);
  ToLower(said);
  return said;
}

std::string SpokenText(std::span<const std::string_view> lines, std::string_view language) {
  const SpokenTable table = TableOf(language);
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].empty()) continue;
    std::string said(lines[i]);
    for (const auto& [from, to] : table.saidAs) Replace(said, from, to);
    if (EndsSentence(lines, i, table.sentenceEnds) && !EndsWithStop(said)) {
      if (said.back() == ',') said.pop_back();
      said += '.';
    }
    if (!text.empty()) text += ' ';
    text += said;
  }
  ToLower(text);
  return text;
}

}  // namespace game
