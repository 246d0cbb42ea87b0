#pragma once
// The languages the game speaks, by the codes a person gives them, and the
// one a run takes: the command line's, else the environment's as gettext
// reads it, else English.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// English first; each of the others has its po/CODE.po (pt_BR.po).
inline constexpr std::array<std::string_view, 6> kLanguageCodes = {"en", "es", "fr",
                                                                   "de", "it", "pt-BR"};

// "de" -> "de"; "pt_BR" and "pt-br" -> "pt-BR"; an unknown code -> nothing.
std::optional<std::string_view> KnownLanguage(std::string_view code);

// "en es fr de it pt-BR", for the line that refuses an unknown code.
std::string LanguageList();

// The first language of the environment the game speaks, as gettext picks
// the messages' language: LANGUAGE's colon-separated list (unless the
// locale is C or POSIX), then the first set of LC_ALL, LC_MESSAGES and
// LANG; "de_DE.UTF-8@euro" is German. Nothing when none is spoken.
std::optional<std::string_view> LanguageOfEnvironment(
    const std::function<const char*(const char*)>& variable);

}  // namespace platform
