#include "backends/common/languages.h"

#include <cctype>

namespace platform {
namespace {

bool SameLetters(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto x = static_cast<unsigned char>(a[i] == '_' ? '-' : a[i]);
    const auto y = static_cast<unsigned char>(b[i] == '_' ? '-' : b[i]);
    if (std::tolower(x) != std::tolower(y)) return false;
  }
  return true;
}

// A locale name without its codeset and modifier: "de_DE.UTF-8@euro" ->
// "de_DE"; then the language with its country if the game has that, else
// the language alone.
std::optional<std::string_view> LanguageOfLocale(std::string_view locale) {
  locale = locale.substr(0, locale.find_first_of(".@"));
  if (const auto whole = KnownLanguage(locale)) return whole;
  const std::string_view language = locale.substr(0, locale.find_first_of("_-"));
  if (language == locale) return std::nullopt;
  // Portuguese is Brazil's: pt_PT is not taken for it.
  if (const auto known = KnownLanguage(language); known && known->find('-') == std::string::npos)
    return known;
  return std::nullopt;
}

}  // namespace

std::optional<std::string_view> KnownLanguage(std::string_view code) {
  for (std::string_view known : kLanguageCodes)
    if (SameLetters(known, code)) return known;
  return std::nullopt;
}

std::string LanguageList() {
  std::string list;
  for (std::string_view code : kLanguageCodes) (list += list.empty() ? "" : " ") += code;
  return list;
}

std::optional<std::string_view> LanguageOfEnvironment(
    const std::function<const char*(const char*)>& variable) {
  const auto set = [&](const char* name) -> std::string_view {
    const char* value = variable(name);
    return value != nullptr ? value : "";
  };
  std::string_view locale = set("LC_ALL");
  if (locale.empty()) locale = set("LC_MESSAGES");
  if (locale.empty()) locale = set("LANG");
  // gettext leaves LANGUAGE aside in the C locale.
  if (locale != "C" && locale != "POSIX" && !locale.empty()) {
    std::string_view list = set("LANGUAGE");
    while (!list.empty()) {
      const std::size_t colon = list.find(':');
      if (const auto known = LanguageOfLocale(list.substr(0, colon))) return known;
      list = colon == std::string_view::npos ? std::string_view{} : list.substr(colon + 1);
    }
  }
  return LanguageOfLocale(locale);
}

}  // namespace platform
