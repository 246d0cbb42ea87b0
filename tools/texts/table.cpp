#include "table.h"

#include <algorithm>
#include <filesystem>

namespace texts {
namespace {

// A string as C++ reads it; for a script also safe inside the page's
// <script>.
std::string Literal(const std::string& text, bool forScript = false) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '\n')
      out += "\\n";
    else if (c == '<' && forScript)
      out += "\\u003c";
    else if (c == '"' || c == '\\')
      out += '\\', out += c;
    else
      out += c;
  }
  return out + "\"";
}

bool HeldBy(const PoEntry& entry, Place::Holder holder) {
  const Place* place = PlaceOf(entry.context);
  return place != nullptr && place->holder == holder;
}

std::string Identifier(const std::string& code) {
  std::string name = "k";
  for (char c : code) name += c == '-' ? '_' : c;
  return name;
}

}  // namespace

std::string CodeOfFile(const std::string& file) {
  std::string code = std::filesystem::path(file).stem().string();
  for (char& c : code)
    if (c == '_') c = '-';
  return code;
}

std::string WriteTable(const std::vector<Language>& languages) {
  std::string out =
      "// Made by the text builder (tools/texts) from po/*.po: do not edit.\n"
      "#include \"game/translation_table.h\"\n\n"
      "namespace game {\nnamespace {\n\n";
  for (const Language& language : languages) {
    out += "constexpr Translation " + Identifier(language.code) + "[] = {\n";
    for (const PoEntry& entry : language.entries)
      if (HeldBy(entry, Place::Holder::Game))
        out += "    {" + Literal(entry.context) + ", " + Literal(entry.msgid) + ", " +
               Literal(entry.msgstr) + "},\n";
    out += "};\n\n";
  }
  out += "constexpr TranslationTable kTables[] = {\n";
  for (const Language& language : languages)
    out += "    {" + Literal(language.code) + ", " + Identifier(language.code) + "},\n";
  out +=
      "};\n\n}  // namespace\n\n"
      "std::span<const TranslationTable> TranslationTables() { return kTables; }\n\n"
      "}  // namespace game\n";
  return out;
}

std::string WritePageTable(const std::vector<Language>& languages) {
  std::string out =
      "// Made by the text builder (tools/texts) from po/*.po: do not edit.\n"
      "var kPageTranslations = {\n";
  for (const Language& language : languages) {
    out += "  " + Literal(language.code, true) + ": {\n";
    std::vector<std::string> contexts;
    for (const PoEntry& entry : language.entries)
      if (HeldBy(entry, Place::Holder::Page) &&
          std::find(contexts.begin(), contexts.end(), entry.context) == contexts.end())
        contexts.push_back(entry.context);
    for (const std::string& context : contexts) {
      out += "    " + Literal(context, true) + ": {\n";
      for (const PoEntry& entry : language.entries)
        if (entry.context == context)
          out += "      " + Literal(entry.msgid, true) + ": " + Literal(entry.msgstr, true) + ",\n";
      out += "    },\n";
    }
    out += "  },\n";
  }
  return out + "};\n";
}

}  // namespace texts
