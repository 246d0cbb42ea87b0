/*
 * Replaces mouse phrases in the spoken text with touch ones, one table entry at a time over the
 * whole text.
 */
#include "backends/common/touch_words.h"

#include <array>
#include <cctype>
#include <utility>

namespace platform {
namespace {

// Tried in this order, whole words only.
constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kTouchSaid = {{
    {"press mouse button", "tap"},
    {"mouse button", "tap"},
    {"left button", "tap"},
    {"right button", "long press"},
    {"click", "tap"},
}};

bool IsLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }

}  // namespace

std::string TouchWords(std::string_view spoken) {
  std::string text(spoken);
  // The longer phrase has to come first: with "mouse button" tried before it, "press mouse button"
  // would end as "press tap".
  for (const auto& [from, to] : kTouchSaid) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at)) {
      const std::size_t after = at + from.size();
      const bool whole =
          (at == 0 || !IsLetter(text[at - 1])) && (after == text.size() || !IsLetter(text[after]));
      // "clicks" is left alone, because a letter follows the match.
      if (!whole) {
        ++at;
        continue;
      }
      text.replace(at, from.size(), to);
      at += to.size();
    }
  }
  return text;
}

}  // namespace platform
