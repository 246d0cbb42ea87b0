#pragma once
// The game's English texts and their translations, as the text builder
// reads and writes them: what the template lists, what a .po file says.
#include <string>
#include <vector>

namespace texts {

// Where an English text is shown, named by its msgctxt; each place has its
// own width.
struct Place {
  // Who shows the texts of a place, and so whose table holds them.
  enum class Holder { Game, Page, Package };
  std::string context;
  int maxLines;       // lines one text may take
  int maxCharacters;  // characters one line may take; 0: no limit
  Holder holder = Holder::Game;
};

// The place of a context, or nullptr for one the game does not know.
const Place* PlaceOf(const std::string& context);

// One text of the template: the English as the game shows it, its lines
// joined by '\n'.
struct SourceText {
  std::string context;
  std::string english;
  std::string where;  // "file:line" of its first appearance
};

// One entry of a .po file.
struct PoEntry {
  std::string context;
  std::string msgid;
  std::string msgstr;
  bool fuzzy = false;
  int line = 0;  // the line of its msgid
};

}  // namespace texts
