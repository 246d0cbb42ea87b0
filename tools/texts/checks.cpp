/*
 * Compares a translation with the template in both directions and collects each problem as a line
 * of text, so that one run shows them together. The first pass takes the .po entries, matches them
 * to the template by context and English, and measures the translation against the limits of its
 * place. The second pass looks for template texts that have no entry. An empty result means that
 * nothing was found wrong.
 */
#include "checks.h"

#include <algorithm>
#include <cstdio>

#include "gfx/text.h"

namespace texts {
namespace {

// Text after the last newline is always a line, even when empty: "a\nb\n" gives three lines, and
// an empty text gives one. A trailing newline therefore counts towards the place's limit.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(text.substr(start, end - start));
  lines.push_back(text.substr(start));
  return lines;
}

// A newline is shown as "|" to keep each problem on one line.
std::string Shown(const std::string& text) {
  std::string out;
  for (char c : text) out += c == '\n' ? std::string("|") : std::string(1, c);
  return "\"" + out + "\"";
}

// Pads to four hex digits: 233 becomes U+00E9. Eight digits would still fit the buffer.
std::string CodeName(char32_t code) {
  char name[16];
  std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(code));
  return name;
}

}  // namespace

std::vector<std::string> CheckTranslation(const std::vector<SourceText>& templateTexts,
                                          const std::string& file,
                                          const std::vector<PoEntry>& entries) {
  std::vector<std::string> problems;
  auto problem = [&](int line, const std::string& what) {
    problems.push_back(file + ":" + std::to_string(line) + ": " + what);
  };
  for (const PoEntry& entry : entries) {
    const auto known =
        std::find_if(templateTexts.begin(), templateTexts.end(), [&](const SourceText& t) {
          return t.context == entry.context && t.english == entry.msgid;
        });
    if (known == templateTexts.end()) {
      problem(entry.line,
              Shown(entry.msgid) + " is no text of the game (out of date with the template)");
      continue;
    }
    // No continue here: a fuzzy entry is still measured, so it can bring several problems.
    if (entry.fuzzy) problem(entry.line, Shown(entry.msgid) + " is marked fuzzy");
    if (entry.msgstr.empty()) {
      problem(entry.line, Shown(entry.msgid) + " is not translated");
      continue;
    }
    const Place* place = PlaceOf(entry.context);
    if (place == nullptr) {
      problem(entry.line, "no place is called \"" + entry.context + "\"");
      continue;
    }
    const std::vector<std::string> lines = Lines(entry.msgstr);
    if (static_cast<int>(lines.size()) > place->maxLines)
      problem(entry.line, Shown(entry.msgstr) + " takes " + std::to_string(lines.size()) +
                              " lines, its place " + std::to_string(place->maxLines));
    for (const std::string& line : lines) {
      // Width is counted in decoded characters, not bytes: "Zoë" is 3 wide though it takes 4
      // bytes. A limit of 0 means none.
      const std::u32string codes = gfx::DecodeUtf8(line);
      if (place->maxCharacters > 0 && static_cast<int>(codes.size()) > place->maxCharacters)
        problem(entry.line, "\"" + line + "\" is " + std::to_string(codes.size()) +
                                " characters wide, its place " +
                                std::to_string(place->maxCharacters));
      // The page and the desktop write with their own fonts.
      if (place->holder != Place::Holder::Game) continue;
      for (char32_t code : codes) {
        if (!gfx::HasGlyph(code)) {
          problem(entry.line,
                  "\"" + line + "\" has " + CodeName(code) + ", which the font does not draw");
          // One missing character is reported per line, so a line in a foreign script does not
          // flood the output.
          break;
        }
      }
    }
  }
  for (const SourceText& text : templateTexts) {
    // An entry with an empty msgstr counts as present, since the first pass has already reported
    // it.
    const bool there = std::any_of(entries.begin(), entries.end(), [&](const PoEntry& e) {
      return e.context == text.context && e.msgid == text.english;
    });
    if (!there)
      problems.push_back(file + ": no entry for " + Shown(text.english) + " (" + text.where +
                         "; out of date with the template: msgmerge it)");
  }
  return problems;
}

std::vector<std::string> CheckTemplate(const std::string& file, const std::string& committed,
                                       const std::string& made) {
  // Compared byte for byte, so a difference in spacing or line ends also counts.
  if (committed == made) return {};
  return {file + ": out of date with the sources: copy the built template over it"};
}

}  // namespace texts
