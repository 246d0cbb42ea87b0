#pragma once
// The game's words in the language of this run. The English texts stay
// where the game writes them; the markers below name them for the text
// builder, which makes po/gloambeast.pot from them.
#include <string_view>
#include <vector>

namespace game {

// An English text to translate, in the panel; the text itself.
constexpr std::string_view N_(std::string_view english) { return english; }
// The same, shown at another place (its width): "closing", "prompt",
// "spoken", "credit".
constexpr std::string_view NC_(std::string_view /*context*/, std::string_view english) {
  return english;
}

// The language of this run, by code ("en", "de", "pt-BR"); English until
// set. A code without a table leaves every text English.
void SetLanguage(std::string_view code);
std::string_view LanguageCode();

// The text in the language of this run; the English itself in English or
// where no translation is known.
std::string_view Translated(std::string_view context, std::string_view english);

// An English text of lines joined by '\n', translated and cut at its line
// breaks.
std::vector<std::string_view> TranslatedLines(std::string_view context, std::string_view english);

}  // namespace game
