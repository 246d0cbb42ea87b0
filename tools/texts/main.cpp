// The text builder:
//   gloam_texts template OUT.pot --labels labels.txt --art art.txt
//               --desktop ENTRY --metainfo METAINFO SOURCE...
//     the template of the English texts, from where they are written (the
//     page's words among the sources);
//   gloam_texts table OUT.cpp OUT.js TEMPLATE COMMITTED.pot PO...
//     checks the committed template and each translation against the built
//     template and writes the translations as the game's table and the
//     page's;
//   gloam_texts desktop|metainfo OUT IN PO...
//     the menu entry or the metainfo with each language's fields.
// Every problem is one line "file:line: what is wrong" on stderr; any makes
// the exit code 1 and writes nothing.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "checks.h"
#include "package_texts.h"
#include "po_file.h"
#include "source_texts.h"
#include "table.h"

namespace {

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error(path + ": cannot be read");
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteIfChanged(const std::string& path, const std::string& text) {
  {
    std::ifstream in(path, std::ios::binary);
    if (in) {
      std::ostringstream old;
      old << in.rdbuf();
      if (old.str() == text) return;
    }
  }
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  if (!out.flush()) throw std::runtime_error(path + ": cannot be written");
}

std::vector<texts::SourceText> TemplateTexts(const std::vector<std::string>& args) {
  // The sources' named constants first: one file's SetLine may take another's.
  // A name with two values stands for neither.
  texts::Constants constants;
  std::set<std::string> twice;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i].starts_with("--")) {
      ++i;
      continue;
    }
    for (const auto& [name, value] : texts::ConstantsOf(args[i], ReadAll(args[i]))) {
      const auto [at, added] = constants.emplace(name, value);
      if (!added && at->second != value) twice.insert(name);
    }
  }
  for (const std::string& name : twice) constants.erase(name);
  // The files that are not sources, by the option naming each.
  using Reader = std::vector<texts::SourceText> (*)(const std::string&, const std::string&);
  const std::map<std::string, Reader> kOthers = {{"--labels", texts::TextsOfLabels},
                                                 {"--art", texts::TextsOfArt},
                                                 {"--desktop", texts::TextsOfDesktop},
                                                 {"--metainfo", texts::TextsOfMetainfo}};
  std::vector<texts::SourceText> found;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const auto other = kOthers.find(args[i]);
    const auto more = other == kOthers.end()
                          ? texts::TextsOfSource(args[i], ReadAll(args[i]), constants)
                      : i + 1 < args.size() ? other->second(args[i + 1], ReadAll(args[i + 1]))
                                            : std::vector<texts::SourceText>{};
    if (other != kOthers.end()) ++i;
    found.insert(found.end(), more.begin(), more.end());
  }
  return texts::WithoutRepeats(found);
}

std::vector<texts::Language> Languages(const std::vector<std::string>& poFiles) {
  std::vector<texts::Language> languages;
  languages.reserve(poFiles.size());
  for (const std::string& file : poFiles)
    languages.push_back({texts::CodeOfFile(file), texts::ReadPo(file, ReadAll(file))});
  return languages;
}

int Table(const std::string& out, const std::string& pageOut, const std::string& madeFile,
          const std::string& committedFile, const std::vector<std::string>& poFiles) {
  const std::string made = ReadAll(madeFile);
  std::vector<std::string> problems =
      texts::CheckTemplate(committedFile, ReadAll(committedFile), made);
  std::vector<texts::SourceText> templateTexts;
  for (const texts::PoEntry& entry : texts::ReadPo(madeFile, made))
    templateTexts.push_back(
        {entry.context, entry.msgid, madeFile + ":" + std::to_string(entry.line)});
  const std::vector<texts::Language> languages = Languages(poFiles);
  for (std::size_t i = 0; i < poFiles.size(); ++i) {
    const auto more = texts::CheckTranslation(templateTexts, poFiles[i], languages[i].entries);
    problems.insert(problems.end(), more.begin(), more.end());
  }
  for (const std::string& problem : problems) std::cerr << problem << '\n';
  if (!problems.empty()) return 1;
  WriteIfChanged(out, texts::WriteTable(languages));
  WriteIfChanged(pageOut, texts::WritePageTable(languages));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  try {
    if (args.size() >= 2 && args[0] == "template") {
      WriteIfChanged(args[1], texts::WriteTemplate(TemplateTexts({args.begin() + 2, args.end()})));
      return 0;
    }
    if (args.size() >= 5 && args[0] == "table")
      return Table(args[1], args[2], args[3], args[4], {args.begin() + 5, args.end()});
    if (args.size() >= 3 && (args[0] == "desktop" || args[0] == "metainfo")) {
      const std::string in = ReadAll(args[2]);
      const auto languages = Languages({args.begin() + 3, args.end()});
      WriteIfChanged(args[1], args[0] == "desktop" ? texts::TranslatedDesktop(in, languages)
                                                   : texts::TranslatedMetainfo(in, languages));
      return 0;
    }
    std::cerr << "usage: gloam_texts template OUT.pot [--labels FILE] [--art FILE]\n"
                 "                   [--desktop FILE] [--metainfo FILE] SOURCE...\n"
                 "       gloam_texts table OUT.cpp OUT.js TEMPLATE COMMITTED.pot PO...\n"
                 "       gloam_texts desktop|metainfo OUT IN PO...\n";
    return 64;
  } catch (const std::exception& failure) {
    std::cerr << failure.what() << '\n';
    return 1;
  }
}
