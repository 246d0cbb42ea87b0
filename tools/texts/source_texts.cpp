/*
 * Finds translatable English by matching token patterns in C++ sources, and by matching a regular
 * expression against each line of the label and art files. Tokens turns a source into a flat list;
 * ConstantsOf scans that list for named values, and TextsOfSource scans one for marked texts and
 * SetLine calls. The constants must be gathered first and passed in, since TextsOfSource does not
 * look them up itself. Answer holds the one state carried between calls, the lines of a panel
 * answer not yet closed. Results keep duplicates until WithoutRepeats is run over them.
 */
#include "source_texts.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <regex>
#include <sstream>
#include <stdexcept>

namespace texts {
namespace {

struct Token {
  enum class Kind { Word, Number, String, Mark } kind;
  std::string text;  // a string's value, unescaped; adjacent literals joined
  int line;
};

char Unescaped(char c) {
  switch (c) {
    case 'n': return '\n';
    case 't': return '\t';
    default: return c;
  }
}

// Enough of C++ to find calls with literal arguments: words, numbers,
// strings, single marks; comments, characters and preprocessor lines
// skipped.
std::vector<Token> Tokens(const std::string& file, const std::string& source) {
  std::vector<Token> tokens;
  int line = 1;
  for (std::size_t i = 0; i < source.size();) {
    const char c = source[i];
    if (c == '\n') {
      ++line, ++i;
    } else if (std::isspace(static_cast<unsigned char>(c))) {
      ++i;
    } else if (source.compare(i, 2, "//") == 0 || c == '#') {
      // Stops on the line break rather than past it, so the main loop still counts that line.
      i = source.find('\n', i);
      if (i == std::string::npos) i = source.size();
    } else if (source.compare(i, 2, "/*") == 0) {
      const std::size_t end = source.find("*/", i + 2);
      if (end == std::string::npos) throw std::runtime_error(file + ": a comment never ends");
      // The breaks inside the comment are counted here because i jumps over them; without this
      // every later token would report too small a line.
      line += static_cast<int>(std::count(source.begin() + static_cast<long>(i),
                                          source.begin() + static_cast<long>(end), '\n'));
      i = end + 2;
    } else if (c == '"' || c == '\'') {
      std::string value;
      const int start = line;
      for (++i; i < source.size() && source[i] != c; ++i) {
        if (source[i] == '\n')
          throw std::runtime_error(file + ":" + std::to_string(line) + ": a literal never ends");
        if (source[i] == '\\' && i + 1 < source.size())
          ++i, value += Unescaped(source[i]);
        else
          value += source[i];
      }
      ++i;
      // A character literal is read to its end before being dropped, so that '"' does not open a
      // string.
      if (c == '\'') continue;
      // Joining keeps a text split over several literals as one token, so the fixed offsets in
      // TextsOfSource still fit. The token keeps the line of its first piece.
      if (!tokens.empty() && tokens.back().kind == Token::Kind::String) {
        tokens.back().text += value;
      } else {
        tokens.push_back({Token::Kind::String, value, start});
      }
    } else if (std::isalnum(static_cast<unsigned char>(c)) || c == '_') {
      std::size_t end = i;
      while (end < source.size() &&
             (std::isalnum(static_cast<unsigned char>(source[end])) || source[end] == '_'))
        ++end;
      const bool number = std::isdigit(static_cast<unsigned char>(c)) != 0;
      tokens.push_back(
          {number ? Token::Kind::Number : Token::Kind::Word, source.substr(i, end - i), line});
      i = end;
    } else {
      tokens.push_back({Token::Kind::Mark, std::string(1, c), line});
      ++i;
    }
  }
  return tokens;
}

// An index past the end gives false, so callers may look ahead freely. An empty text accepts any
// token of the kind.
bool Is(const std::vector<Token>& t, std::size_t i, Token::Kind kind,
        const std::string& text = {}) {
  return i < t.size() && t[i].kind == kind && (text.empty() || t[i].text == text);
}

// An answer being gathered from SetLine calls.
class Answer {
 public:
  void Set(int number, const std::string& text, const std::string& where) {
    if (number <= last_) Close();
    if (lines_.empty()) where_ = where;
    lines_.resize(static_cast<std::size_t>(number));
    lines_.back() = text;
    last_ = number;
  }
  // Does nothing when no line is set, so closing at each brace adds no empty texts.
  void Close() {
    if (!lines_.empty()) {
      std::string english;
      for (std::size_t k = 0; k < lines_.size(); ++k) english += (k ? "\n" : "") + lines_[k];
      done_.push_back({"", english, where_});
    }
    lines_.clear();
    last_ = 0;
  }
  // Holds closed answers only; call Close first to include the one being gathered.
  std::vector<SourceText>& Done() { return done_; }

 private:
  std::vector<std::string> lines_;
  int last_ = 0;
  std::string where_;
  std::vector<SourceText> done_;
};

}  // namespace

Constants ConstantsOf(const std::string& file, const std::string& source) {
  using Kind = Token::Kind;
  const std::vector<Token> t = Tokens(file, source);
  Constants found;
  for (std::size_t i = 0; i + 3 < t.size(); ++i) {
    // Matches four tokens in a row: name, "=", one literal, ";". A computed or negative value is
    // not recorded, and a later constant of the same name replaces the earlier.
    if (Is(t, i, Kind::Word) && t[i].text.size() > 1 && t[i].text[0] == 'k' &&
        std::isupper(static_cast<unsigned char>(t[i].text[1])) && Is(t, i + 1, Kind::Mark, "=") &&
        (Is(t, i + 2, Kind::Number) || Is(t, i + 2, Kind::String)) && Is(t, i + 3, Kind::Mark, ";"))
      found[t[i].text] = t[i + 2].text;
  }
  return found;
}

std::vector<SourceText> TextsOfSource(const std::string& file, const std::string& source,
                                      const Constants& constants) {
  using Kind = Token::Kind;
  const std::vector<Token> t = Tokens(file, source);
  // A named constant stands for its value where SetLine takes it.
  const auto value = [&](std::size_t i, Kind kind) -> std::optional<std::string> {
    if (Is(t, i, kind)) return t[i].text;
    if (!Is(t, i, Kind::Word)) return std::nullopt;
    const auto named = constants.find(t[i].text);
    if (named == constants.end()) return std::nullopt;
    // Constants keeps only the text of a value, not its kind, so digits alone mean a number and
    // anything else, even an empty value, a string. A mismatch gives nullopt and the SetLine call
    // is passed over.
    const bool number = !named->second.empty() &&
                        std::all_of(named->second.begin(), named->second.end(), [](char c) {
                          return std::isdigit(static_cast<unsigned char>(c));
                        });
    if (number != (kind == Kind::Number)) return std::nullopt;
    return named->second;
  };
  Answer answer;
  for (std::size_t i = 0; i < t.size(); ++i) {
    const std::string where = file + ":" + std::to_string(t[i].line);
    if (Is(t, i, Kind::Mark, "}") || Is(t, i, Kind::Word, "ShowMessages")) {
      answer.Close();
    } else if (Is(t, i, Kind::Word, "SetLine") && Is(t, i + 1, Kind::Mark, "(") &&
               value(i + 2, Kind::Number) && Is(t, i + 3, Kind::Mark, ",") &&
               value(i + 4, Kind::String) && Is(t, i + 5, Kind::Mark, ")")) {
      const int number = std::stoi(*value(i + 2, Kind::Number));
      if (number < 1 || number > 5) throw std::runtime_error(where + ": SetLine of no panel line");
      answer.Set(number, *value(i + 4, Kind::String), where);
    } else if ((Is(t, i, Kind::Word, "N_") || Is(t, i, Kind::Word, "Announce")) &&
               Is(t, i + 1, Kind::Mark, "(") && Is(t, i + 2, Kind::String) &&
               Is(t, i + 3, Kind::Mark, ")")) {
      // Goes straight to the finished list without closing the answer being gathered, so it comes
      // before that answer in the result.
      answer.Done().push_back({"", t[i + 2].text, where});
    } else if (Is(t, i, Kind::Word, "NC_") && Is(t, i + 1, Kind::Mark, "(") &&
               Is(t, i + 2, Kind::String) && Is(t, i + 3, Kind::Mark, ",") &&
               Is(t, i + 4, Kind::String) && Is(t, i + 5, Kind::Mark, ")")) {
      answer.Done().push_back({t[i + 2].text, t[i + 4].text, where});
    }
  }
  // Without this, an answer still open when the tokens run out would be lost.
  answer.Close();
  return std::move(answer.Done());
}

std::vector<SourceText> TextsOfLines(const std::string& file, const std::string& text,
                                     const std::regex& pattern, const std::string& context,
                                     int group) {
  std::vector<SourceText> found;
  std::istringstream in(text);
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    std::smatch match;
    // Lines that don't match are skipped but still counted, so the place reported is the real line
    // in the file.
    if (std::regex_match(line, match, pattern))
      found.push_back({context, match[group], file + ":" + std::to_string(number)});
  }
  return found;
}

std::vector<SourceText> TextsOfLabels(const std::string& file, const std::string& labels) {
  // The captured words must end in a non-blank, which leaves trailing blanks outside: "doors 2
  // oak door  " gives "oak door".
  static const std::regex kRow(R"(^[A-Za-z][A-Za-z0-9]*[ \t]+[1-4][ \t]+(\S(.*\S)?)[ \t]*$)");
  return TextsOfLines(file, labels, kRow, "label");
}

std::vector<SourceText> TextsOfArt(const std::string& file, const std::string& art) {
  // The raw string needs its own delimiter because the pattern itself contains )". The greedy
  // group runs to the last quote of the line, so quotes within the words are kept.
  static const std::regex kLettering(R"re(^layer\s+\w+\s+text\s+\d+\s+\d+\s+\S\s+"(.*)"\s*$)re");
  return TextsOfLines(file, art, kLettering, "lettering");
}

std::vector<SourceText> WithoutRepeats(const std::vector<SourceText>& texts) {
  std::vector<SourceText> once;
  for (const SourceText& text : texts) {
    // The place is not compared, but the context is: the same English under two contexts stays as
    // two texts, each translated on its own.
    const bool seen = std::any_of(once.begin(), once.end(), [&](const SourceText& o) {
      return o.context == text.context && o.english == text.english;
    });
    if (!seen) once.push_back(text);
  }
  return once;
}

}  // namespace texts
