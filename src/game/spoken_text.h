#pragma once
// Text for the voice, not for the eye. The game's texts are capitals, which
// a synthesizer spells out ("IT" as "I T", "A" as a letter); the voice gets
// them in lower case, in sentences, with the game's odd words said as meant.
#include <span>
#include <string>
#include <string_view>

namespace game {

// The lines of one answer or one piece of lettering, top first, as the
// screen shows them -> the words to speak. A line that goes on in the next
// is one sentence with it; an empty line ends a sentence.
// language: the code of the words' language ("en", "de", ...), whose own
// table of odd words and sentence ends applies.
std::string SpokenText(std::span<const std::string_view> lines, std::string_view language = "en");

// A short word or two said as a name, not a sentence: in lower case, with
// no stop ("READING ALOUD" -> "reading aloud").
std::string SpokenWords(std::string_view text);

// The lines as the screen shows them, the empty ones left out, joined by
// single spaces.
std::string ShownText(std::span<const std::string_view> lines);

}  // namespace game
