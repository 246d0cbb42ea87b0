/*
 * Parses the picture manifest and the label words line by line, throwing at the first line that
 * breaks the format. Manifest::Load splits a line with Words, checks its length with Expect,
 * converts fields with Number and SourcePath, and appends the result. Layer and state lines go to
 * the picture read last, so a picture must precede its layers, and a layer the states that show
 * it. Block and screen lines are stored without looking up the picture or state they name, so they
 * may stand anywhere.
 */
#include "manifest.h"

#include <sstream>
#include <stdexcept>

#include "text_lines.h"

namespace art {
namespace {

// Whitespace-separated words; "..." is one word, quotes removed.
std::vector<std::string> Words(const std::string& line, const std::string& where) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < line.size()) {
    if (line[i] == ' ' || line[i] == '\t' || line[i] == '\r') {
      ++i;
    } else if (line[i] == '#') {
      // A '#' starts a comment only where a word could begin; within a word, as in a#b, it is
      // kept.
      break;
    } else if (line[i] == '"') {
      // A quoted word may be empty or contain spaces and '#'. There is no escape, so it cannot
      // contain a quote.
      const std::size_t end = line.find('"', i + 1);
      if (end == std::string::npos) throw std::runtime_error(where + "unclosed quote");
      words.push_back(line.substr(i + 1, end - i - 1));
      i = end + 1;
    } else {
      std::size_t end = i;
      while (end < line.size() && line[end] != ' ' && line[end] != '\t' && line[end] != '\r') ++end;
      words.push_back(line.substr(i, end - i));
      i = end;
    }
  }
  return words;
}

// stoi stops at the first character that does not fit, so "12px" uses 2 of 4 characters and is
// refused. Text without a number and values too large for int throw inside, and end in the same
// error through used = 0. Negative numbers pass.
int Number(const std::string& word, const std::string& where) {
  std::size_t used = 0;
  int value = 0;
  try {
    value = std::stoi(word, &used);
  } catch (const std::exception&) {
    used = 0;
  }
  if (used != word.size() || word.empty())
    throw std::runtime_error(where + "'" + word + "' is no number");
  return value;
}

// Sources stay inside the assets directory.
std::filesystem::path SourcePath(const std::string& word, const std::string& where) {
  std::filesystem::path path(word);
  // The search for ".." looks at plain text, so a harmless name such as a..b is refused as well.
  if (path.is_absolute() || word.find("..") != std::string::npos || word.empty())
    throw std::runtime_error(where + "'" + word + "' must be a path inside assets/");
  return path;
}

void Expect(bool ok, const std::string& where, const char* form) {
  if (!ok) throw std::runtime_error(where + "expected: " + form);
}

}  // namespace

// Returns the first layer of that name or throws. The reference points into the layers vector, so
// adding a layer may invalidate it.
const LayerEntry& PictureEntry::Layer(const std::string& layerName) const {
  for (const LayerEntry& layer : layers)
    if (layer.name == layerName) return layer;
  throw std::runtime_error("picture " + name + " has no layer " + layerName);
}

const PictureEntry& Manifest::Picture(const std::string& name) const {
  for (const PictureEntry& picture : pictures)
    if (picture.name == name) return picture;
  throw std::runtime_error("no picture " + name);
}

Manifest Manifest::Load(const std::filesystem::path& file) {
  Manifest manifest;
  ForEachLine(file, [&](const std::string& where, const std::string& line) {
    const std::vector<std::string> w = Words(line, where);
    // Blank lines and pure comment lines give no words.
    if (w.empty()) return;
    const std::string& what = w[0];
    if (what == "picture") {
      Expect(w.size() == 4, where, "picture NAME WIDTH HEIGHT");
      manifest.pictures.push_back({w[1], Number(w[2], where), Number(w[3], where), {}, {}});
      return;
    }
    if (what == "block") {
      Expect(w.size() == 6, where, "block ASSET PICTURE STATE X Y");
      manifest.blocks.push_back({w[1], w[2], w[3], Number(w[4], where), Number(w[5], where)});
      return;
    }
    if (what == "screen") {
      Expect(w.size() == 4, where, "screen FILE PICTURE STATE");
      manifest.screens.push_back({w[1], w[2], w[3]});
      return;
    }
    if (manifest.pictures.empty())
      throw std::runtime_error(where + "'" + what + "' before any picture");
    // Taken anew for each line, since a later picture line may move the vector's elements.
    PictureEntry& picture = manifest.pictures.back();
    if (what == "state") {
      Expect(w.size() >= 3, where, "state NAME LAYER...");
      if (picture.states.count(w[1])) throw std::runtime_error(where + "state " + w[1] + " twice");
      // Called just for its exception: it refuses a state naming a layer that this picture does
      // not have yet.
      for (std::size_t i = 2; i < w.size(); ++i) picture.Layer(w[i]);
      picture.states[w[1]] = std::vector<std::string>(w.begin() + 2, w.end());
    } else if (what == "layer") {
      Expect(w.size() >= 3, where, "layer NAME KIND ...");
      LayerEntry layer;
      layer.name = w[1];
      const std::string& kind = w[2];
      if (kind == "svg") {
        Expect(w.size() == 4, where, "layer NAME svg FILE");
        layer.kind = LayerKind::Svg;
        layer.file = SourcePath(w[3], where);
      } else if (kind == "grid") {
        Expect(w.size() == 6, where, "layer NAME grid FILE X Y");
        layer.kind = LayerKind::Grid;
        layer.file = SourcePath(w[3], where);
        layer.x = Number(w[4], where);
        layer.y = Number(w[5], where);
      } else if (kind == "labels") {
        Expect(w.size() == 5, where, "layer NAME labels LIST BANDX");
        layer.kind = LayerKind::Labels;
        layer.list = w[3];
        layer.x = Number(w[4], where);
      } else if (kind == "text") {
        // The symbol must be a single character; whether the palette knows it is not checked here.
        // Quotes let TEXT contain spaces and still count as the seventh word.
        Expect(w.size() == 7 && w[5].size() == 1, where, "layer NAME text X Y SYMBOL \"TEXT\"");
        layer.kind = LayerKind::Text;
        layer.x = Number(w[3], where);
        layer.y = Number(w[4], where);
        layer.symbol = w[5][0];
        layer.text = w[6];
      } else {
        throw std::runtime_error(where + "unknown layer kind '" + kind + "'");
      }
      // Layer finds the first match by name, so a second layer of that name could never be
      // reached. Different pictures may share layer names.
      for (const LayerEntry& other : picture.layers)
        if (other.name == layer.name)
          throw std::runtime_error(where + "layer " + layer.name + " twice");
      picture.layers.push_back(layer);
    } else {
      throw std::runtime_error(where + "unknown line '" + what + "'");
    }
  });
  return manifest;
}

// Fills the table from lines of list, row and words. Rows may come in any order, and a list with
// fewer than four rows is accepted.
LabelTable LoadLabels(const std::filesystem::path& file) {
  LabelTable table;
  ForEachLine(file, [&](const std::string& where, const std::string& line) {
    // Here '#' marks a comment in the first column only; further along it belongs to the words.
    if (line.empty() || line[0] == '#') return;
    std::istringstream fields(line);
    std::string list;
    int row = 0;
    if (!(fields >> list >> row) || row < 1 || row > 4)
      throw std::runtime_error(where + "expected: LIST ROW(1-4) WORDS");
    std::string words;
    // Skips the blanks after the row number and takes the rest of the line, so "main 2 HIGH SCORE"
    // stores "HIGH SCORE" whole. With nothing after the number, words stays empty and is refused
    // below.
    std::getline(fields >> std::ws, words);
    if (words.empty()) throw std::runtime_error(where + "no words");
    if (table[list].count(row))
      throw std::runtime_error(where + list + " row " + std::to_string(row) + " twice");
    table[list][row] = words;
  });
  return table;
}

}  // namespace art
