#include "po_file.h"

#include <sstream>
#include <stdexcept>

namespace texts {
namespace {

class Reader {
 public:
  Reader(const std::string& file, int line) : file_(file), line_(line) {}
  [[noreturn]] void Fail(const std::string& what) const {
    throw std::runtime_error(file_ + ":" + std::to_string(line_) + ": " + what);
  }
  // The value of a "..." string at the start of rest.
  std::string Quoted(const std::string& rest) const {
    std::size_t i = rest.find_first_not_of(" \t");
    if (i == std::string::npos || rest[i] != '"') Fail("expected a string in quotes");
    std::string value;
    for (++i; i < rest.size() && rest[i] != '"'; ++i) {
      if (rest[i] != '\\') {
        value += rest[i];
        continue;
      }
      if (++i == rest.size()) Fail("a string ends in a backslash");
      switch (rest[i]) {
        case 'n': value += '\n'; break;
        case 't': value += '\t'; break;
        case '"': value += '"'; break;
        case '\\': value += '\\'; break;
        default: Fail(std::string("an unknown escape \\") + rest[i]);
      }
    }
    if (i == rest.size()) Fail("a string never ends");
    if (rest.find_first_not_of(" \t", i + 1) != std::string::npos) Fail("text after a string");
    return value;
  }

 private:
  const std::string& file_;
  int line_;
};

std::string Escaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\n')
      out += "\\n";
    else if (c == '"' || c == '\\')
      out += '\\', out += c;
    else
      out += c;
  }
  return out;
}

// A value as msgmerge writes it: one line, or "" and a line per text line.
std::string Field(const std::string& keyword, const std::string& value) {
  const std::size_t breaks = value.find('\n');
  if (breaks == std::string::npos || breaks + 1 == value.size())
    return keyword + " \"" + Escaped(value) + "\"\n";
  std::string out = keyword + " \"\"\n";
  for (std::size_t start = 0; start < value.size();) {
    std::size_t end = value.find('\n', start);
    end = end == std::string::npos ? value.size() : end + 1;
    out += "\"" + Escaped(value.substr(start, end - start)) + "\"\n";
    start = end;
  }
  return out;
}

}  // namespace

std::vector<PoEntry> ReadPo(const std::string& file, const std::string& text) {
  std::vector<PoEntry> entries;
  PoEntry entry;
  bool pendingFuzzy = false;
  std::string* open = nullptr;  // the field continued strings add to
  enum class Last { None, Context, Id, Str } last = Last::None;
  auto finish = [&] {
    if (last == Last::Str && !entry.msgid.empty()) entries.push_back(entry);
    entry = PoEntry{};
    last = Last::None;
    open = nullptr;
  };
  std::istringstream in(text);
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    const Reader reader(file, number);
    if (!line.empty() && line.back() == '\r') reader.Fail("a line ends in a carriage return");
    const std::size_t first = line.find_first_not_of(" \t");
    if (first == std::string::npos) continue;
    const std::string rest = line.substr(first);
    if (rest.starts_with("#~")) reader.Fail("an obsolete entry: remove it");
    if (rest.starts_with("#,")) {
      if (last == Last::Str) finish();
      if (rest.find("fuzzy") != std::string::npos) pendingFuzzy = true;
      continue;
    }
    if (rest[0] == '#') {
      if (last == Last::Str) finish();
      continue;
    }
    auto start = [&](Last field, std::string& value, std::size_t keyword) {
      value = reader.Quoted(rest.substr(keyword));
      open = &value;
      last = field;
    };
    if (rest.starts_with("msgctxt ")) {
      if (last == Last::Str) finish();
      if (last != Last::None) reader.Fail("msgctxt out of place");
      entry.fuzzy = pendingFuzzy, pendingFuzzy = false;
      start(Last::Context, entry.context, 7);
    } else if (rest.starts_with("msgid_plural")) {
      reader.Fail("plural forms are not used by this game");
    } else if (rest.starts_with("msgid ")) {
      if (last == Last::Str) finish();
      if (last == Last::Id || last == Last::Str) reader.Fail("msgid out of place");
      if (last == Last::None) entry.fuzzy = pendingFuzzy, pendingFuzzy = false;
      entry.line = number;
      start(Last::Id, entry.msgid, 5);
    } else if (rest.starts_with("msgstr ")) {
      if (last != Last::Id) reader.Fail("msgstr without a msgid");
      start(Last::Str, entry.msgstr, 6);
    } else if (rest[0] == '"') {
      if (open == nullptr) reader.Fail("a string that continues nothing");
      *open += reader.Quoted(rest);
    } else {
      reader.Fail("expected msgctxt, msgid, msgstr, a string or a comment");
    }
  }
  if (last == Last::Context || last == Last::Id)
    Reader(file, number).Fail("an entry without msgstr");
  finish();
  return entries;
}

std::string WriteTemplate(const std::vector<SourceText>& texts) {
  std::string out =
      "# The game's English texts, for translators. Made by the build from the\n"
      "# sources: do not edit; copy it to po/CODE.po and translate that.\n"
      "msgid \"\"\n"
      "msgstr \"\"\n"
      "\"Project-Id-Version: gloambeast\\n\"\n"
      "\"MIME-Version: 1.0\\n\"\n"
      "\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
      "\"Content-Transfer-Encoding: 8bit\\n\"\n";
  for (const SourceText& text : texts) {
    // The file alone: a line moved in a source leaves the template as it is.
    out += "\n#: " + text.where.substr(0, text.where.rfind(':')) + "\n";
    if (!text.context.empty()) out += Field("msgctxt", text.context);
    out += Field("msgid", text.english);
    out += "msgstr \"\"\n";
  }
  return out;
}

}  // namespace texts
