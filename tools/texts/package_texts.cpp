/*
 * Finds the translatable texts of a menu entry and a metainfo file, and writes copies with each
 * language's version directly after the English. Collecting and inserting use the same search,
 * kDesktopKey for the one and MetainfoTexts for the other, so the English looked up is the English
 * that was collected. The metainfo is handled by plain string search and byte offsets, not by an
 * XML parser, which is why its tags must be written exactly as searched for.
 */
#include "package_texts.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <regex>
#include <sstream>

#include "source_texts.h"

namespace texts {
namespace {

// The keys of a menu entry a translation is given for.
const std::regex kDesktopKey(R"(^(Name|GenericName|Comment)=(.+)$)");

// A text of the metainfo where it stands: from the '<' of its element to
// the end of its closing tag.
struct MetainfoText {
  std::string tag;
  std::string english;
  std::size_t begin = 0, end = 0;
  std::string indent;  // before the element on its line
};

// Turns each run of white space into one space and drops it at both ends, so rewrapping a
// paragraph does not change its lookup key: "\n  A house\n  at night\n" becomes "A house at
// night". A space is only noted when seen and written before the next character, so a trailing one
// never appears.
std::string RunTogether(const std::string& text) {
  std::string out;
  bool space = false;
  for (char c : text) {
    if (std::isspace(static_cast<unsigned char>(c))) {
      space = !out.empty();
    } else {
      if (space) out += ' ';
      space = false;
      out += c;
    }
  }
  return out;
}

// Takes whatever stands before the element on its line, so the element should open its line for
// this to be pure indentation.
std::string IndentBefore(const std::string& text, std::size_t at) {
  const std::size_t lineStart = text.rfind('\n', at) + 1;  // npos + 1 is 0
  return text.substr(lineStart, at - lineStart);
}

// Matches the bare tag only, so an element with attributes, such as one with xml:lang, is passed
// over. The limit applies to where the element begins; an unclosed element gives nothing.
std::optional<MetainfoText> Element(const std::string& text, const std::string& tag,
                                    std::size_t from, std::size_t before) {
  const std::string open = "<" + tag + ">", close = "</" + tag + ">";
  const std::size_t begin = text.find(open, from);
  if (begin == std::string::npos || begin >= before) return std::nullopt;
  const std::size_t inner = begin + open.size(), stop = text.find(close, inner);
  if (stop == std::string::npos) return std::nullopt;
  return MetainfoText{tag, RunTogether(text.substr(inner, stop - inner)), begin,
                      stop + close.size(), IndentBefore(text, begin)};
}

// The component's own summary and description; a release's description
// is left as it is.
std::vector<MetainfoText> MetainfoTexts(const std::string& metainfo) {
  std::vector<MetainfoText> found;
  if (auto summary = Element(metainfo, "summary", 0, std::string::npos)) found.push_back(*summary);
  const std::size_t description = metainfo.find("<description>"),
                    releases = metainfo.find("<releases>");
  // npos is the largest value, so a file without releases passes this test. A description found
  // after the releases tag belongs to a release and is left out.
  if (description == std::string::npos || description > releases) return found;
  const std::size_t end = metainfo.find("</description>", description);
  std::size_t at = description;
  while (const auto p = Element(metainfo, "p", at, end)) {
    found.push_back(*p);
    // Going on from behind the closing tag keeps the texts in file order and ends the loop.
    at = p->end;
  }
  return found;
}

// "pt-BR" -> "pt_BR", as locales are named in both files.
std::string Locale(const std::string& code) {
  std::string locale = code;
  std::replace(locale.begin(), locale.end(), '-', '_');
  return locale;
}

// The translation of a text, if any; one that is the English itself (the
// game's name) adds no field.
const PoEntry* TranslationOf(const Language& language, const std::string& context,
                             const std::string& english) {
  for (const PoEntry& entry : language.entries)
    if (entry.context == context && entry.msgid == english && !entry.msgstr.empty() &&
        entry.msgstr != english)
      return &entry;
  return nullptr;
}

// Quotes need no escape, as the result stands between tags and not in an attribute.
std::string EscapedXml(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      default: out += c;
    }
  }
  return out;
}

std::string LineOf(const std::string& file, const std::string& text, std::size_t at) {
  // Counts the newlines before the offset, so a text on the first line gives 1.
  const auto before = text.begin() + static_cast<std::ptrdiff_t>(at);
  return file + ":" + std::to_string(1 + std::count(text.begin(), before, '\n'));
}

}  // namespace

std::vector<SourceText> TextsOfDesktop(const std::string& file, const std::string& entry) {
  return TextsOfLines(file, entry, kDesktopKey, "desktop", 2);
}

std::vector<SourceText> TextsOfMetainfo(const std::string& file, const std::string& metainfo) {
  std::vector<SourceText> found;
  for (const MetainfoText& text : MetainfoTexts(metainfo))
    found.push_back({"metainfo", text.english, LineOf(file, metainfo, text.begin)});
  return found;
}

std::string TranslatedDesktop(const std::string& entry, const std::vector<Language>& languages) {
  std::string out;
  std::istringstream in(entry);
  for (std::string line; std::getline(in, line);) {
    // Each line is written with a newline, so a last line without one gains it.
    out += line + '\n';
    std::smatch match;
    // The whole line must match and "=" must follow the key at once, so a field already carrying a
    // language, like Name[de]=, is copied but not translated again.
    if (!std::regex_match(line, match, kDesktopKey)) continue;
    for (const Language& language : languages) {
      if (const PoEntry* translation = TranslationOf(language, "desktop", match[2]))
        out += match[1].str() + "[" + Locale(language.code) + "]=" + translation->msgstr + '\n';
    }
  }
  return out;
}

std::string TranslatedMetainfo(const std::string& metainfo,
                               const std::vector<Language>& languages) {
  std::string out;
  std::size_t copied = 0;
  for (const MetainfoText& text : MetainfoTexts(metainfo)) {
    // Copies up to and including the English element, then adds the translations. This needs the
    // texts in ascending order, so the summary must stand before the description.
    out += metainfo.substr(copied, text.end - copied);
    copied = text.end;
    for (const Language& language : languages) {
      if (const PoEntry* translation = TranslationOf(language, "metainfo", text.english))
        out += "\n" + text.indent + "<" + text.tag + " xml:lang=\"" + Locale(language.code) +
               "\">" + EscapedXml(translation->msgstr) + "</" + text.tag + ">";
    }
  }
  // The rest after the last text; with no texts found this is the whole input, unchanged.
  return out + metainfo.substr(copied);
}

}  // namespace texts
