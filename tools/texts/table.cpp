#include "table.h"

#include <filesystem>

namespace texts {
namespace {

std::string Literal(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '\n')
      out += "\\n";
    else if (c == '"' || c == '\\')
      out += '\\', out += c;
    else
      out += c;
  }
  return out + "\"";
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

}  // namespace texts
