/*
 * Overwrites the English words in the label table and the manifest with those of a .po file. It
 * has to run before a Renderer draws from them, since that keeps what it has drawn. A missing
 * translation throws midway and leaves the tables partly changed.
 */
#include "translated_words.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "po_file.h"

namespace art {
namespace {

// The first filled entry wins; an empty msgstr counts as missing.
std::string Translation(const std::vector<texts::PoEntry>& entries, const std::string& file,
                        const std::string& context, const std::string& english) {
  for (const texts::PoEntry& entry : entries) {
    if (entry.context == context && entry.msgid == english && !entry.msgstr.empty())
      return entry.msgstr;
  }
  throw std::runtime_error(file + ": no " + context + " for \"" + english + "\"");
}

}  // namespace

void TranslateWords(const std::filesystem::path& poFile, LabelTable& labels, Manifest& manifest) {
  std::ifstream in(poFile, std::ios::binary);
  if (!in) throw std::runtime_error(poFile.string() + ": cannot be read");
  std::ostringstream text;
  text << in.rdbuf();
  const std::string file = poFile.string();
  const std::vector<texts::PoEntry> entries = texts::ReadPo(file, text.str());
  // The English is the lookup key and is lost here, so a second run would search for translated
  // words.
  for (auto& [list, rows] : labels)
    for (auto& [row, words] : rows) words = Translation(entries, file, "label", words);
  for (PictureEntry& picture : manifest.pictures)
    for (LayerEntry& layer : picture.layers)
      if (layer.kind == LayerKind::Text)
        layer.text = Translation(entries, file, "lettering", layer.text);
}

}  // namespace art
